velbrook_library(gui
    DIRS client/interfaces/gui client/interfaces/winform client/interfaces/skin client/interfaces/util/button
         client/interfaces/localization client/localization localization localization2
         services/gui forms/winForm content/main
    DEPS comm foundation platform)
