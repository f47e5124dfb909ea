#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::random {

// Cryptographically strong random bytes from the operating system's generator, for key
// material. The one place that draws them.
class SecureRandom {
public:
    // False, with the buffer unusable, when the generator could not deliver.
    static bool fill(std::span<std::uint8_t> buffer);
    static std::optional<std::vector<std::uint8_t>> bytes(std::size_t count);
};

} // namespace platform::random
