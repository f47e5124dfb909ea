/*
 * Offers a stateless one-call SHA-1 that returns the raw digest bytes.
 */
#pragma once

#include "platform/codec/Bytes.h"

#include <cstddef>

namespace platform::crypto {

class Sha1 {
public:
    static constexpr std::size_t DIGEST_SIZE = 20;

    static codec::Bytes digest(codec::ByteView data);
};

} // namespace platform::crypto
