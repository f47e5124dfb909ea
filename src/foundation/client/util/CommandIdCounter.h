#pragma once

#include <cstdint>

namespace client::util {

// Hands out command ids one above the last. After the largest 32-bit id it starts again at 1,
// never 0: an answer with id 0 is never matched to its request.
class CommandIdCounter {
public:
    explicit CommandIdCounter(std::int32_t last = 0) : _last(last) {}
    std::int32_t next();

private:
    std::int32_t _last;
};

} // namespace client::util
