velbrook_library(foundation
    DIRS logging
    DEPS platform)
