velbrook_library(mvc
    DIRS online/mvc games/common/mvc
    DEPS session comm foundation platform)
