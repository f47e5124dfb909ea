# Shared build helpers: warning flags, sanitizers, and one static library per subsystem whose
# sources are the .cpp files in its folder src/NAME/ (its tests in tests/NAME/).

set(VELBROOK_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)
set(VELBROOK_TEST_ROOT ${PROJECT_SOURCE_DIR}/tests)

# The protocol records are generated from their descriptions into one folder, below which each
# library's records have their library's folder, as in src/.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(VELBROOK_RECORDS_GENERATOR ${PROJECT_SOURCE_DIR}/tools/recordgen/recordgen.py)
set(VELBROOK_GENERATED ${CMAKE_BINARY_DIR}/generated)

add_library(velbrook_options INTERFACE)
target_compile_options(velbrook_options INTERFACE -Wall -Wextra -Wpedantic)
if(VELBROOK_WERROR)
    target_compile_options(velbrook_options INTERFACE -Werror)
endif()
if(VELBROOK_SANITIZE)
    target_compile_options(velbrook_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                      -fno-sanitize-recover=undefined)
    target_link_options(velbrook_options INTERFACE -fsanitize=address,undefined)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # clang 14 cannot emit the function-type check's prologue for a coroutine (the back end
        # stops with "Cannot represent a difference across sections").
        target_compile_options(velbrook_options INTERFACE -fno-sanitize=function)
    endif()
endif()
# Boost 1.74 detects C++20 coroutines only on g++ (on clang it looks for the coroutines TS);
# clang 14 has the standard ones, so tell Asio to use them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_definitions(velbrook_options INTERFACE BOOST_ASIO_HAS_CO_AWAIT=1 BOOST_ASIO_HAS_STD_COROUTINE=1)
endif()
if(VELBROOK_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "VELBROOK_FUZZ needs clang's libFuzzer")
    endif()
    # Coverage for the fuzzer in every library; only the fuzz programs link its main.
    target_compile_options(velbrook_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(VELBROOK_DEVELOPER_MODE)
    target_compile_definitions(velbrook_options INTERFACE VELBROOK_DEVELOPER_MODE=1)
endif()
target_compile_definitions(velbrook_options INTERFACE VELBROOK_VERSION="${PROJECT_VERSION}")

# Every test runs with a data folder of this build's own, so that no test reads or overwrites
# what the user's app keeps (a remembered login, the store's key); a test that stores makes a
# folder of its own below it or elsewhere.
set(VELBROOK_TEST_DATA_HOME ${CMAKE_BINARY_DIR}/test-data-home)
set(VELBROOK_TEST_ENVIRONMENT XDG_DATA_HOME=${VELBROOK_TEST_DATA_HOME})
file(MAKE_DIRECTORY ${VELBROOK_TEST_DATA_HOME})

# velbrook_discover_tests(PROGRAM [TIMEOUT seconds])
#   Registers each test of the Google Test program with CTest, in the test environment.
function(velbrook_discover_tests program)
    cmake_parse_arguments(ARG "" "TIMEOUT" "" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${VELBROOK_TEST_ENVIRONMENT}")
endfunction()

# Gives the plain tests (add_test) of the current folder the test environment; called at the end
# of each folder that adds some.
function(velbrook_set_test_environment)
    get_property(tests DIRECTORY PROPERTY TESTS)
    if(tests)
        set_tests_properties(${tests} PROPERTIES ENVIRONMENT "${VELBROOK_TEST_ENVIRONMENT}")
    endif()
endfunction()

# velbrook_library(NAME [DEPS lib...] [TEST_DEPS lib...] [PACKAGES pkg-config-module...])
#   Creates the static library NAME from every .cpp below src/NAME/, and, when tests are built,
#   the test program NAME_tests from every *Test.cpp and *Support.cpp below tests/NAME/. Called
#   from src/NAME/CMakeLists.txt.
function(velbrook_library name)
    cmake_parse_arguments(ARG "" "" "DEPS;PACKAGES;TEST_DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${VELBROOK_SOURCE_ROOT}/${name}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_library(${name} STATIC ${sources})
    velbrook_layer(${name} ${name})
    # The header check (HeaderCheck.cmake) finds each library's headers in its folder.
    set_property(GLOBAL APPEND PROPERTY VELBROOK_LIBRARIES ${name})
    target_include_directories(${name} PUBLIC ${VELBROOK_SOURCE_ROOT})
    target_link_libraries(${name} PUBLIC velbrook_options ${ARG_DEPS})
    foreach(pkg IN LISTS ARG_PACKAGES)
        string(MAKE_C_IDENTIFIER ${pkg} id)
        if(NOT TARGET PkgConfig::${id})
            pkg_check_modules(${id} REQUIRED IMPORTED_TARGET GLOBAL ${pkg})
        endif()
        target_link_libraries(${name} PUBLIC PkgConfig::${id})
    endforeach()

    if(VELBROOK_TESTS)
        file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${VELBROOK_TEST_ROOT}/${name}/*Test.cpp)
        file(GLOB_RECURSE support CONFIGURE_DEPENDS ${VELBROOK_TEST_ROOT}/${name}/*Support.cpp)
        if(tests)
            add_executable(${name}_tests ${tests} ${support})
            set_property(GLOBAL PROPERTY VELBROOK_LAYER_${name}_TESTS ${name}_tests)
            target_include_directories(${name}_tests PRIVATE ${VELBROOK_TEST_ROOT})
            target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gmock GTest::gtest_main)
            target_compile_definitions(${name}_tests PRIVATE
                VELBROOK_TEST_DATA="${VELBROOK_TEST_ROOT}" VELBROOK_ASSETS="${PROJECT_SOURCE_DIR}/assets")
            velbrook_discover_tests(${name}_tests)
        endif()
    endif()
endfunction()

# velbrook_layer(TARGET folder...)
#   Records that the listed folders (or files) belong to TARGET, for the layering test. A folder
#   without a root (src/, tests/, tools/) is a library's: its sources in src/ and its tests in
#   tests/. What a target may include follows from what it links, read at the end of the
#   configuration, so the link graph stays the single description of the layers.
function(velbrook_layer target)
    set_property(GLOBAL APPEND PROPERTY VELBROOK_LAYERS ${target})
    set_property(GLOBAL PROPERTY VELBROOK_LAYER_${target}_DIRS ${ARGN})
endfunction()

# The targets of the layers that target links, and the imported targets of packages it links.
function(_velbrook_layer_links out packages_out target layers)
    set(links)
    set(packages)
    if(TARGET ${target})
        get_target_property(linked ${target} LINK_LIBRARIES)
        foreach(lib IN LISTS linked)
            if(lib IN_LIST layers AND NOT lib STREQUAL target)
                list(APPEND links \"${lib}\")
            elseif(lib MATCHES "::")
                list(APPEND packages \"${lib}\")
            endif()
        endforeach()
    endif()
    list(JOIN links ", " links)
    list(JOIN packages ", " packages)
    set(${out} "[${links}]" PARENT_SCOPE)
    set(${packages_out} "[${packages}]" PARENT_SCOPE)
endfunction()

# Writes the folder-to-target table with each target's links and packages (and its test program's)
# as JSON.
function(velbrook_write_layers file)
    get_property(layers GLOBAL PROPERTY VELBROOK_LAYERS)
    set(entries)
    foreach(layer IN LISTS layers)
        get_property(dirs GLOBAL PROPERTY VELBROOK_LAYER_${layer}_DIRS)
        get_property(tests GLOBAL PROPERTY VELBROOK_LAYER_${layer}_TESTS)
        _velbrook_layer_links(links packages ${layer} "${layers}")
        _velbrook_layer_links(test_links test_packages "${tests}" "${layers}")
        list(TRANSFORM dirs REPLACE "(.+)" "\"\\1\"")
        list(JOIN dirs ", " dirs)
        string(CONCAT entry "  \"${layer}\": {\"dirs\": [${dirs}], \"links\": ${links}, \"test_links\": ${test_links}, "
                            "\"packages\": ${packages}, \"test_packages\": ${test_packages}}")
        list(APPEND entries "${entry}")
    endforeach()
    list(JOIN entries ",\n" entries)
    file(WRITE ${file} "{\n${entries}\n}\n")
endfunction()
