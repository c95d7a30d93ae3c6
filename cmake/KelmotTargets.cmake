# Helpers that give every module the same shape: a library of its own,
# a test program that links it, and the project's warning flags.

function(kelmot_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra)
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
            # GCC 12 reports std::string concatenation at -O3 as overlapping memcpy
            # (GCC bug 105329), a false alarm inside libstdc++.
            target_compile_options(${target} PRIVATE -Wno-restrict)
        endif()
        if(KELMOT_WERROR)
            target_compile_options(${target} PRIVATE -Werror)
        endif()
    endif()
endfunction()

# kelmot_add_library(<name> SOURCES ... [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
function(kelmot_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    kelmot_warnings(${name})
endfunction()

# kelmot_add_test(<name> SOURCES ... DEPS ... [ENVIRONMENT ...])
# Builds a GoogleTest program and registers each of its tests with CTest.
function(kelmot_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE KELMOT_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    kelmot_warnings(${name})
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}"
        DISCOVERY_TIMEOUT 60)
endfunction()

# kelmot_add_program(<name> SOURCES ... DEPS ...)
# A program the player gets: built into the dist folder beside the data.
function(kelmot_add_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KELMOT_DIST_DIR})
    kelmot_warnings(${name})
endfunction()
