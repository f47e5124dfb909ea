#pragma once

#include "comm/client/cryptography/ICryptography.h"

namespace client::cryptography {

// The process's one source of payload ciphers.
class CryptographyFactory {
public:
    static CryptographyFactory& getInstance();
    // Only getInstance may make the factory; any other construction throws std::logic_error
    // "Error: Instantiation failed: Use CryptographyFactory.getInstance() instead of new."
    CryptographyFactory();
    CryptographyFactory(const CryptographyFactory&) = delete;
    CryptographyFactory& operator=(const CryptographyFactory&) = delete;

    // A new cipher at every call.
    ICryptographyPtr getCryptographyService() const;
};

} // namespace client::cryptography
