velbrook_library(session
    DIRS client/session client/game client/general client/interfaces/game client/interfaces/betting client/interfaces/general
    DEPS gui comm foundation platform)
