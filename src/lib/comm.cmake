# The typed protocol records are generated, at configure time, from their description; the
# schema file that ships in assets/ is generated from the same description and checked by a test.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(VELBROOK_RECORDS_DESCRIPTION ${VELBROOK_SOURCE_ROOT}/client/interfaces/models/protocol.records)
set(VELBROOK_RECORDS_GENERATOR ${PROJECT_SOURCE_DIR}/tools/recordgen/recordgen.py)
set(VELBROOK_GENERATED ${CMAKE_BINARY_DIR}/generated)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${VELBROOK_RECORDS_DESCRIPTION} ${VELBROOK_RECORDS_GENERATOR})
execute_process(
    COMMAND ${Python3_EXECUTABLE} ${VELBROOK_RECORDS_GENERATOR} ${VELBROOK_RECORDS_DESCRIPTION}
            --cpp ${VELBROOK_GENERATED} --direct-reader
    RESULT_VARIABLE recordgen_result)
if(NOT recordgen_result EQUAL 0)
    message(FATAL_ERROR "The protocol records could not be generated")
endif()

velbrook_library(comm
    DIRS client/interfaces/transport client/interfaces/util/protocol client/transport client/queue client/protocol
         client/compression client/cryptography client/keyexchange
         client/interfaces/serialization client/interfaces/models client/interfaces/bonus client/serialization
    DEPS foundation
    # The HTTP fallback is tested through a session opening with the general service.
    TEST_DEPS session)
target_sources(comm PRIVATE ${VELBROOK_GENERATED}/client/interfaces/models/ProtocolRecords.cpp
                            ${VELBROOK_GENERATED}/client/interfaces/models/ProtocolRecordsReader.cpp)
target_include_directories(comm PUBLIC ${VELBROOK_GENERATED})

if(VELBROOK_TESTS)
    add_test(NAME ProtocolSchemaFile.IsGeneratedFromTheRecordDescription
             COMMAND ${Python3_EXECUTABLE} ${VELBROOK_RECORDS_GENERATOR} ${VELBROOK_RECORDS_DESCRIPTION}
                     --check-xsd ${PROJECT_SOURCE_DIR}/assets/dorazoduvere.xsd)
endif()

# The HTTP transport is tested against the loopback HTTP and HTTPS servers of the network tests.
if(TARGET comm_tests)
    target_sources(comm_tests PRIVATE ${VELBROOK_TEST_ROOT}/platform/net/HttpPeerSupport.cpp
                                      ${VELBROOK_TEST_ROOT}/platform/net/HttpsPeerSupport.cpp
                                      ${VELBROOK_TEST_ROOT}/platform/net/IoWaitSupport.cpp
                                      ${VELBROOK_TEST_ROOT}/platform/net/MemoryStreamSupport.cpp)
endif()
