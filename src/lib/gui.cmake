velbrook_library(gui
    DIRS client/interfaces/gui client/interfaces/winform client/interfaces/skin client/interfaces/util/button
         client/interfaces/localization client/localization localization localization2
         services/gui forms/winForm forms/about content/main
         # The function bar's configuration names the toolbar's model; the toolbar itself is the host's.
         client/menutoolbar/model client/menutoolbar/CommonToolbarConfigurationModel.h
    DEPS comm foundation platform)

# The schema loads are also tried against a loopback peer that never answers.
if(TARGET gui_tests)
    target_sources(gui_tests PRIVATE ${VELBROOK_TEST_ROOT}/platform/display/GoldenImageSupport.cpp
                                     ${VELBROOK_TEST_ROOT}/platform/net/SilentPeerSupport.cpp
                                     ${VELBROOK_TEST_ROOT}/platform/net/IoWaitSupport.cpp)
endif()
