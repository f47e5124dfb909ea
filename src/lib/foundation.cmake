velbrook_library(foundation
    DIRS logging client/util client/interfaces/enums client/interfaces/framework client/settings client/version
         client/resource
    DEPS platform)
