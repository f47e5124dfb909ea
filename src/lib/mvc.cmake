velbrook_library(mvc
    DIRS online/mvc games/common/mvc
         # The live-table interface that the common game layer's chat uses.
         client/interfaces/chatGUI
    DEPS session gui comm foundation platform)
