# googletest built from its sources (Debian's googletest package) for the
# target, since the host's libraries are of no use to it.
if(NOT TARGET GTest::gtest_main)
  find_path(KESTRUM_GTEST_SOURCE googletest/CMakeLists.txt PATHS /usr/src/googletest NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH)
  if(NOT KESTRUM_GTEST_SOURCE)
    message(FATAL_ERROR "googletest's sources not found in /usr/src/googletest (scripts/install-deps installs them)")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${KESTRUM_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # googletest names its targets GTest::gtest and GTest::gtest_main itself.
endif()
set(GTest_FOUND TRUE)
