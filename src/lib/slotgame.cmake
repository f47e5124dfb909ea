velbrook_library(slotgame
    DIRS common components buttonstack resourcestack
    DEPS slotcommon reels mvc session comm gui foundation platform)
