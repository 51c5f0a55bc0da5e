# The standard and library headers that nearly every file includes.
set(QUORBLE_PRECOMPILED_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <nlohmann/json_fwd.hpp>)

# Gathers the .cpp files below some folders.
function(quorble_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# quorble_layer(<name> [FOLDERS <folder>...] [ABOVE <layer>] [LIBRARIES <library>...])
#
# One layer of the game, built on the layer that it stands above. Its files may include headers of its own
# folders and of the layers beneath; any other include fails the build. Link a layer as quorble::<name>,
# which takes it whole, because components that only templates name must not be dropped by the linker.
function(quorble_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "ABOVE" "FOLDERS;LIBRARIES")
    if(NOT layer_FOLDERS)
        set(layer_FOLDERS ${name})
    endif()

    quorble_sources(sources ${layer_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt glm::glm nlohmann_json::nlohmann_json PRIVATE ${layer_LIBRARIES})
    target_precompile_headers(${name} PRIVATE ${QUORBLE_PRECOMPILED_HEADERS})

    add_library(${name}_whole INTERFACE)
    add_library(quorble::${name} ALIAS ${name}_whole)
    target_link_libraries(${name}_whole INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>)

    set(visible ${layer_FOLDERS})
    if(layer_ABOVE)
        target_link_libraries(${name}_whole INTERFACE quorble::${layer_ABOVE})
        get_target_property(beneath ${layer_ABOVE} VISIBLE_FOLDERS)
        list(APPEND visible ${beneath})
    endif()
    set_target_properties(${name} PROPERTIES VISIBLE_FOLDERS "${visible}")

    add_custom_command(TARGET ${name} PRE_LINK VERBATIM
        COMMAND ${CMAKE_COMMAND} "-DFOLDERS=${layer_FOLDERS}" "-DVISIBLE=${visible}"
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/src)
endfunction()
