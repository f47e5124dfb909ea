velbrook_library(gui
    DIRS client/interfaces/gui client/interfaces/winform client/interfaces/skin client/interfaces/util/button
         client/interfaces/localization client/localization localization localization2
         services/gui forms/winForm forms/about content/main
         # The function bar's configuration names the host's toolbar model.
         client/menutoolbar
    DEPS comm foundation platform)

if(TARGET gui_tests)
    target_sources(gui_tests PRIVATE ${VELBROOK_TEST_ROOT}/platform/display/GoldenImageSupport.cpp)
endif()
