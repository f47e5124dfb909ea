/*
 * Draws random bytes through OpenSSL into a caller's span or a new vector, stopping at the first
 * piece that fails.
 */
#include "platform/random/SecureRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>

namespace platform::random {

bool SecureRandom::fill(std::span<std::uint8_t> buffer) {
    // RAND_bytes takes an int length, so larger buffers go in pieces.
    while (!buffer.empty()) {
        std::size_t piece = std::min<std::size_t>(buffer.size(), INT_MAX);
        if (RAND_bytes(buffer.data(), static_cast<int>(piece)) != 1) {
            // Pieces written before the failure stay in the caller's buffer, which is why bytes()
            // returns nullopt instead of its vector.
            return false;
        }
        buffer = buffer.subspan(piece);
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> SecureRandom::bytes(std::size_t count) {
    std::vector<std::uint8_t> result(count);
    if (!fill(result)) {
        return std::nullopt;
    }
    return result;
}

} // namespace platform::random
