velbrook_library(slotgame
    DIRS common components buttonstack resourcestack
    DEPS slotcommon reels mvc session comm gui foundation platform)

# The content tests start a game content on the doubles of the common layer's tests, and the
# round tests play the slot round of the lower layers' tests.
if(TARGET slotgame_tests)
    target_sources(slotgame_tests PRIVATE ${VELBROOK_TEST_ROOT}/games/common/mvc/content/ContentTestSupport.cpp
                                          ${VELBROOK_TEST_ROOT}/games/common/mvc/logic/CommonRoundSupport.cpp
                                          ${VELBROOK_TEST_ROOT}/games/slot/common/logic/SlotRoundSupport.cpp)
endif()
