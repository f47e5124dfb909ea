velbrook_library(games
    DIRS quintel quintellib halvane halvanelib quellorylib cindral pyrelle dravosklib velkara lorimont
    DEPS slotgame slotcommon reels mvc session comm gui foundation platform)

# The symbol set and the line sets are compared with golden images through the display tests' helper.
if(TARGET games_tests)
    target_sources(games_tests PRIVATE ${VELBROOK_TEST_ROOT}/platform/display/GoldenImageSupport.cpp)
endif()
