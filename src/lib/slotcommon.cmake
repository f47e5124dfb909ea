# The slot protocol records, their registry (Manifest) and the schema text that the program
# holds are generated, at configure time, from one description.
set(VELBROOK_SLOT_RECORDS_DESCRIPTION
    ${VELBROOK_SOURCE_ROOT}/games/slot/common/logic/imp/xmlModels/slot.records)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELBROOK_SLOT_RECORDS_DESCRIPTION})
execute_process(
    COMMAND ${Python3_EXECUTABLE} ${VELBROOK_RECORDS_GENERATOR} ${VELBROOK_SLOT_RECORDS_DESCRIPTION}
            --cpp ${VELBROOK_GENERATED} --namespace games::slot::common::logic::imp::xmlmodels
            --include-dir games/slot/common/logic/imp/xmlModels --registry Manifest --embed-xsd
    RESULT_VARIABLE slot_recordgen_result)
if(NOT slot_recordgen_result EQUAL 0)
    message(FATAL_ERROR "The slot protocol records could not be generated")
endif()

velbrook_library(slotcommon
    DIRS games/slot/common
    DEPS mvc session comm foundation platform)
target_sources(slotcommon PRIVATE ${VELBROOK_GENERATED}/games/slot/common/logic/imp/xmlModels/Manifest.cpp)

# The configuration tests start a common game content, and the round tests play the common round,
# on the doubles of the common layer's tests.
if(TARGET slotcommon_tests)
    target_sources(slotcommon_tests PRIVATE ${VELBROOK_TEST_ROOT}/games/common/mvc/content/ContentTestSupport.cpp
                                            ${VELBROOK_TEST_ROOT}/games/common/mvc/logic/CommonRoundSupport.cpp)
    target_compile_definitions(slotcommon_tests PRIVATE
        VELBROOK_SLOT_RECORDS="${VELBROOK_SLOT_RECORDS_DESCRIPTION}")
endif()
