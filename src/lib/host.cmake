velbrook_library(host
    DIRS client/interfaces/content client/interfaces/util/popup content/init preloader
         client/menutoolbar/components client/userToolbar forms/loginForm forms/deposit
    DEPS slotgame mvc session gui comm foundation platform)
