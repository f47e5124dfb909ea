velbrook_library(reels
    DIRS slot ui utils
    DEPS platform foundation)

# The line pictures are compared with golden images through the display tests' helper.
if(TARGET reels_tests)
    target_sources(reels_tests PRIVATE ${VELBROOK_TEST_ROOT}/platform/display/GoldenImageSupport.cpp)
endif()
