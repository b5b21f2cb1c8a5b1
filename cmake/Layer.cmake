# The headers that nearly every file needs, compiled once and reused by all targets.
# The JSON library is left out on purpose: its pending templates would cost every file more than a second.
add_library(precompiled OBJECT cmake/Precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt)
target_include_directories(precompiled PUBLIC src)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional> <ranges>
    <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <unordered_set> <utility> <variant>
    <vector> <fmt/format.h> <glm/glm.hpp>)

function(trevalon_use_precompiled target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PRIVATE fmt::fmt)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# A folder of src/ as an object library: a static library would drop the files that only register a reflected type.
function(trevalon_layer name)
    cmake_parse_arguments(LAYER "" "" USES ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    add_library(${name} OBJECT ${sources} cmake/Precompiled.cpp)
    target_link_libraries(${name} PRIVATE ${LAYER_USES})
    trevalon_use_precompiled(${name})
endfunction()
