/*
 * Keeps named values in an ordered map and reads them back by type, so a lookup treats a value of
 * the wrong type like a missing key, while has() only tests that the key exists. The getters
 * neither insert nor convert. Records are handed out as shared pointers, so a change made through
 * one reaches its other holders.
 */
#include "reels/slot/spin/SpinParameters.h"

namespace slot::spin {

SpinParameters::SpinParameters(std::initializer_list<Entry> entries)
    : _values(entries.begin(), entries.end()) {}

SpinParameters::Ptr SpinParameters::make(std::initializer_list<Entry> entries) {
    return std::make_shared<SpinParameters>(entries);
}

SpinParameters& SpinParameters::set(const std::string& key, Value value) {
    // An existing key is overwritten, even by a value of another type.
    _values.insert_or_assign(key, std::move(value));
    return *this;
}

bool SpinParameters::has(std::string_view key) const {
    return _values.find(key) != _values.end();
}

std::optional<double> SpinParameters::number(std::string_view key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        return std::nullopt;
    }
    if (const double* value = std::get_if<double>(&found->second)) {
        return *value;
    }
    return std::nullopt;
}

SpinParameters::Ptr SpinParameters::part(std::string_view key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        return nullptr;
    }
    if (const Ptr* value = std::get_if<Ptr>(&found->second)) {
        return *value;
    }
    return nullptr;
}

const SpinParameters::List* SpinParameters::list(std::string_view key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        return nullptr;
    }
    // Points at the stored list itself, not a copy, so it must not outlive this object.
    return std::get_if<List>(&found->second);
}

} // namespace slot::spin
