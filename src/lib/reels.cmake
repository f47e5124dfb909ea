velbrook_library(reels
    DIRS slot ui utils
    DEPS platform foundation)
