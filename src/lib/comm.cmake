velbrook_library(comm
    DIRS client/interfaces/transport client/interfaces/util/protocol client/transport client/queue client/protocol
         client/compression client/cryptography client/keyexchange
    DEPS foundation)
