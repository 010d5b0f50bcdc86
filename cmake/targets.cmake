include(GoogleTest)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# The library headers that nearly every file includes are compiled once for the whole project.
set(precompiled <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <variant> <vector> <fmt/core.h>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${precompiled})
add_library(precompiled_tests OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled_tests PRIVATE ${precompiled} <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(precompiled_tests PRIVATE GTest::gmock)

# The compiler's precompiled output differs from run to run, so the cache goes by what it was made from.
foreach(target precompiled precompiled_tests)
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
         CONTENT "${target} ${precompiled} ${CMAKE_CXX_COMPILER_VERSION}")
endforeach()

# Every source file below the folders, apart from those of subfolders that have a CMakeLists.txt of their own.
function(kelvrim_sources result)
    set(folders ${ARGN})
    if(NOT folders)
        set(folders ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    list(TRANSFORM folders APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folders})
    file(GLOB_RECURSE nested */CMakeLists.txt)
    foreach(list ${nested})
        cmake_path(GET list PARENT_PATH folder)
        file(GLOB_RECURSE theirs ${folder}/*.cpp)
        list(REMOVE_ITEM sources ${theirs})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# kelvrim_library(name [FOLDERS folder...] [PUBLIC target...] [PRIVATE target...])
# A static library of every source file below the folders, or below the current one.
function(kelvrim_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    kelvrim_sources(sources ${ARG_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# kelvrim_tests(name [FOLDERS folder...] LINK target...)
function(kelvrim_tests name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINK" ${ARGN})
    kelvrim_sources(sources ${ARG_FOLDERS})
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_LINK} test_support GTest::gmock_main)
    target_precompile_headers(${name} REUSE_FROM precompiled_tests)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
