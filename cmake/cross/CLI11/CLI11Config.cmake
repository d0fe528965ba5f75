include(${CMAKE_CURRENT_LIST_DIR}/../host_headers.cmake)
kestrum_host_headers(CLI11::CLI11 CLI/CLI.hpp CLI)
set(CLI11_FOUND TRUE)
