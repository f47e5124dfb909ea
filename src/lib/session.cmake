velbrook_library(session
    DIRS client/session client/game client/general client/money client/user client/lobby
         client/interfaces/game client/interfaces/betting client/interfaces/general
         client/interfaces/money client/interfaces/user client/interfaces/lobby
         # The live-table services' interfaces that the factory and the restore name; their
         # library implements them.
         client/interfaces/card client/interfaces/chat client/interfaces/communication
         client/interfaces/decision client/interfaces/chatGUI
    DEPS gui comm foundation platform)
