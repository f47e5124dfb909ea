velbrook_library(mvc
    DIRS online/mvc games/common/mvc
    DEPS session gui comm foundation platform)
