/*
 * Tests for the largest id before adding, so the signed sum cannot overflow; a negative last id
 * also leads to 1.
 */
#include "foundation/client/util/CommandIdCounter.h"

#include <limits>

namespace client::util {

std::int32_t CommandIdCounter::next() {
    _last = _last == std::numeric_limits<std::int32_t>::max() || _last < 0 ? 1 : _last + 1;
    return _last;
}

} // namespace client::util
