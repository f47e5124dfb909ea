velbrook_library(host
    DIRS client/interfaces/content client/interfaces/util/popup content/init preloader
    DEPS slotgame mvc session gui comm foundation platform)
