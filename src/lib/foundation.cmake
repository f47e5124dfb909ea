velbrook_library(foundation
    DIRS logging client/util client/interfaces/enums client/interfaces/framework client/settings client/version
         client/resource client/gui/components client/loading params events
         client/service client/event client/storage client/interfaces/service client/interfaces/event
         client/interfaces/storage client/interfaces/util/sound
         client/interfaces/restore
    DEPS platform)
