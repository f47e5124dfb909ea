velbrook_library(foundation
    DIRS logging client/service client/event client/interfaces/service client/interfaces/event
         client/interfaces/restore client/interfaces/general
    DEPS platform)
