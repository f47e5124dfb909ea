/*
 * Creates the single factory at the first getInstance call and hands out ciphers through it.
 */
#include "comm/client/cryptography/CryptographyFactory.h"

#include "comm/client/cryptography/AESRijndael.h"

#include <stdexcept>

namespace client::cryptography {

namespace {
// True only while getInstance runs the constructor, which throws at any other time.
bool instantiating = false;
}

CryptographyFactory& CryptographyFactory::getInstance() {
    // A static local is initialised once even with concurrent callers, so the flag is raised for a
    // single construction.
    static CryptographyFactory& instance = []() -> CryptographyFactory& {
        instantiating = true;
        static CryptographyFactory factory;
        instantiating = false;
        return factory;
    }();
    return instance;
}

CryptographyFactory::CryptographyFactory() {
    if (!instantiating) {
        throw std::logic_error(
            "Error: Instantiation failed: Use CryptographyFactory.getInstance() instead of new.");
    }
}

ICryptographyPtr CryptographyFactory::getCryptographyService() const {
    return std::make_shared<AESRijndael>();
}

} // namespace client::cryptography
