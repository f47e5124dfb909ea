velbrook_library(host
    DIRS client/interfaces/content client/interfaces/util/popup content/init preloader
         client/menutoolbar/components client/userToolbar
    DEPS slotgame mvc session gui comm foundation platform)
