velbrook_library(shell
    DIRS mobile util model
    DEPS host slotgame gui foundation platform
    # Usage tracking is checked against the local game server's page-view sink.
    TEST_DEPS devserver_core comm)

if(TARGET shell_tests)
    target_sources(shell_tests PRIVATE ${VELBROOK_TEST_ROOT}/devserver/TestPeersSupport.cpp
                                       ${VELBROOK_TEST_ROOT}/devserver/ClientSideSupport.cpp)
endif()
