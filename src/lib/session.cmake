velbrook_library(session
    DIRS client/session client/game client/general client/money client/user client/lobby
         client/interfaces/game client/interfaces/betting client/interfaces/general
         client/interfaces/money client/interfaces/user client/interfaces/lobby
    DEPS gui comm foundation platform)
