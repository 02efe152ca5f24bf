# One static library per subsystem folder, its sources found by glob, so that adding a
# file needs no edit here and a subsystem builds and tests on its own.
function(quillane_subsystem_library target dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    if(NOT sources)
        add_library(${target} INTERFACE)
        return()
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${QUILLANE_SOURCE_DIR}/src")
    if(ARGN)
        target_link_libraries(${target} PUBLIC ${ARGN})
    endif()
endfunction()

# One GoogleTest executable per test folder; a folder with its own main() names no gtest_main.
function(quillane_test_suite target dir main)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest ${main} GTest::gmock)
    target_include_directories(${target} PRIVATE "${QUILLANE_SOURCE_DIR}/src" "${QUILLANE_SOURCE_DIR}/tests")
    target_compile_definitions(${target} PRIVATE
        QUILLANE_TEST_DATA="${QUILLANE_SOURCE_DIR}/tests/data"
        QUILLANE_DATA_DIR="${QUILLANE_DATA_DIR}"
        QUILLANE_TEST_BIN="${CMAKE_BINARY_DIR}/tests")
    # Parameterised cases keep the names their generators give; pretty values would add the
    # printed parameter, often a byte dump, to each of them.
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
