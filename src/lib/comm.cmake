velbrook_library(comm
    DIRS client/interfaces/transport client/interfaces/util/protocol client/transport client/queue client/protocol
         client/compression client/cryptography client/keyexchange
    DEPS foundation)

# The HTTP transport is tested against the loopback HTTP and HTTPS servers of the network tests.
if(TARGET comm_tests)
    target_sources(comm_tests PRIVATE ${VELBROOK_TEST_ROOT}/platform/net/HttpPeerSupport.cpp
                                      ${VELBROOK_TEST_ROOT}/platform/net/HttpsPeerSupport.cpp
                                      ${VELBROOK_TEST_ROOT}/platform/net/IoWaitSupport.cpp)
endif()
