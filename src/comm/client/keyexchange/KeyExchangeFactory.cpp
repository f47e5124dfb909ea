/*
 * Hands out key agreement objects from a single factory built at the first getInstance call. The
 * flag is true only while that construction runs, which is how the public constructor recognises
 * it.
 */
#include "comm/client/keyexchange/KeyExchangeFactory.h"

#include "comm/client/keyexchange/DiffieHellman.h"

#include <stdexcept>

namespace client::keyexchange {

namespace {
bool instantiating = false;
}

KeyExchangeFactory& KeyExchangeFactory::getInstance() {
    // A static initialiser runs once, so later calls skip the lambda and leave the flag alone.
    static KeyExchangeFactory& instance = []() -> KeyExchangeFactory& {
        instantiating = true;
        static KeyExchangeFactory factory;
        instantiating = false;
        return factory;
    }();
    return instance;
}

KeyExchangeFactory::KeyExchangeFactory() {
    if (!instantiating) {
        throw std::logic_error(
            "Error: Instantiation failed: Use KeyExchangeFactory.getInstance() instead of new.");
    }
}

IKeyExchangePtr KeyExchangeFactory::getKeyExchangeService() const {
    return std::make_shared<DiffieHellman>();
}

} // namespace client::keyexchange
