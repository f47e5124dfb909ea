velbrook_library(slotgame
    DIRS common components buttonstack resourcestack
    DEPS slotcommon reels mvc session comm gui foundation platform)

# The content tests start a game content on the doubles of the common layer's tests, the round
# tests play the slot round of the lower layers' tests, and the views are compared with pictures.
if(TARGET slotgame_tests)
    target_sources(slotgame_tests PRIVATE ${VELBROOK_TEST_ROOT}/games/common/mvc/content/ContentTestSupport.cpp
                                          ${VELBROOK_TEST_ROOT}/games/common/mvc/logic/CommonRoundSupport.cpp
                                          ${VELBROOK_TEST_ROOT}/games/slot/common/logic/SlotRoundSupport.cpp
                                          ${VELBROOK_TEST_ROOT}/platform/display/GoldenImageSupport.cpp)
endif()
