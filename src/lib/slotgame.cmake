velbrook_library(slotgame
    DIRS common components buttonstack resourcestack
    DEPS slotcommon reels mvc session comm gui foundation platform)

# The content tests start a game content on the doubles of the common layer's tests.
if(TARGET slotgame_tests)
    target_sources(slotgame_tests PRIVATE ${VELBROOK_TEST_ROOT}/games/common/mvc/content/ContentTestSupport.cpp
                                          ${VELBROOK_TEST_ROOT}/platform/display/GoldenImageSupport.cpp)
endif()
