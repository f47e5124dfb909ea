velbrook_library(mvc
    DIRS online/mvc games/common/mvc
         # The live-table interfaces that the common game layer's chat and pick bonus use.
         client/interfaces/chatGUI client/interfaces/decision
    DEPS session gui comm foundation platform)
