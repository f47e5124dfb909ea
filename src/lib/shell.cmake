velbrook_library(shell
    DIRS mobile util model
    DEPS host slotgame gui foundation platform
    # Usage tracking is checked against the local game server's page-view sink.
    TEST_DEPS devserver_core comm)

if(TARGET shell_tests)
    # The free-spin panels are compared with golden pictures.
    target_sources(shell_tests PRIVATE ${VELBROOK_TEST_ROOT}/devserver/TestPeersSupport.cpp
                                       ${VELBROOK_TEST_ROOT}/devserver/ClientSideSupport.cpp
                                       ${VELBROOK_TEST_ROOT}/platform/display/GoldenImageSupport.cpp)
endif()

# The developer build's changes, tested in a program of their own built with the switch on: the
# few sources that read it are compiled again into it, ahead of the libraries' copies.
if(TARGET shell_tests AND NOT VELBROOK_DEVELOPER_MODE)
    add_executable(shell_developer_mode_tests ${VELBROOK_TEST_ROOT}/mobile/DeveloperModeTests.cpp
                   ${VELBROOK_SOURCE_ROOT}/params/MobileParameter.cpp
                   ${VELBROOK_SOURCE_ROOT}/mobile/view/StartMenuMediator.cpp)
    target_compile_definitions(shell_developer_mode_tests PRIVATE VELBROOK_DEVELOPER_MODE=1
        VELBROOK_TEST_DATA="${VELBROOK_TEST_ROOT}" VELBROOK_ASSETS="${PROJECT_SOURCE_DIR}/assets")
    target_include_directories(shell_developer_mode_tests PRIVATE ${VELBROOK_TEST_ROOT})
    target_link_libraries(shell_developer_mode_tests PRIVATE shell GTest::gmock GTest::gtest_main)
    velbrook_layer(shell_developer_mode_tests tests/mobile/DeveloperModeTests.cpp)
    velbrook_discover_tests(shell_developer_mode_tests)
endif()
