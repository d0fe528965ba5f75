# Makes a folder holding only one header-only library's headers from the build
# machine (a link to its folder under /usr/include), and an imported target
# using it, for a cross build.
function(kestrum_host_headers target header folder)
  if(TARGET ${target})
    return()
  endif()
  find_path(found_${folder} ${header} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT found_${folder})
    message(FATAL_ERROR "${header} not found under /usr/include (scripts/install-deps installs it)")
  endif()
  set(headers ${CMAKE_BINARY_DIR}/host-headers/${folder})
  file(MAKE_DIRECTORY ${headers})
  file(CREATE_LINK ${found_${folder}}/${folder} ${headers}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  # -isystem: their warnings are not ours.
  set_target_properties(${target} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${headers}
                                             INTERFACE_INCLUDE_DIRECTORIES ${headers})
endfunction()
