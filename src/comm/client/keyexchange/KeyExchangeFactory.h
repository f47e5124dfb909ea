#pragma once

#include "comm/client/keyexchange/IKeyExchange.h"

namespace client::keyexchange {

// The process's one source of key agreement objects.
class KeyExchangeFactory {
public:
    static KeyExchangeFactory& getInstance();
    // Only getInstance may make the factory; any other construction throws std::logic_error
    // "Error: Instantiation failed: Use KeyExchangeFactory.getInstance() instead of new."
    KeyExchangeFactory();
    KeyExchangeFactory(const KeyExchangeFactory&) = delete;
    KeyExchangeFactory& operator=(const KeyExchangeFactory&) = delete;

    // A new DiffieHellman at every call.
    IKeyExchangePtr getKeyExchangeService() const;
};

} // namespace client::keyexchange
