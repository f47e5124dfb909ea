/*
 * Looks a key up without adding it, so a missing key stays distinct from an empty value.
 */
#include "foundation/params/StartParameters.h"

namespace params {

std::optional<std::string> StartParameters::get(const std::string& key) const {
    auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

} // namespace params
