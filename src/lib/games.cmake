velbrook_library(games
    DIRS quintel quintellib halvane halvanelib quellorylib cindral pyrelle vorrick vorricklib astrevo
         dravosklib velkara lorimont
    DEPS slotgame slotcommon reels mvc session comm gui foundation platform)

# The symbol set and the line sets are compared with golden images through the display tests' helper;
# the game views read their texts from the content tests' localization double.
if(TARGET games_tests)
    target_sources(games_tests PRIVATE ${VELBROOK_TEST_ROOT}/platform/display/GoldenImageSupport.cpp
                                       ${VELBROOK_TEST_ROOT}/games/common/mvc/content/ContentTestSupport.cpp)
endif()
