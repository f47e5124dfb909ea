velbrook_library(comm
    DIRS client/interfaces/transport client/interfaces/util/protocol client/transport client/queue client/protocol
    DEPS foundation)
