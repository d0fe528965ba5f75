include(${CMAKE_CURRENT_LIST_DIR}/../host_headers.cmake)
kestrum_host_headers(nlohmann_json::nlohmann_json nlohmann/json.hpp nlohmann)
set(nlohmann_json_FOUND TRUE)
