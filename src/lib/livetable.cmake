velbrook_library(livetable
    DIRS client/livetable client/betting
    DEPS session gui comm foundation platform)
