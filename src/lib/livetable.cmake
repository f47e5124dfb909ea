velbrook_library(livetable
    DIRS client/livetable client/betting client/card client/decision client/communication client/chat
         client/chatGUI
    DEPS session gui comm foundation platform)
