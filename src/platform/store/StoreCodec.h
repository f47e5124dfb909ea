#pragma once

#include <map>
#include <string>

namespace platform::store {

// The text form of a store's entries: a header line, then one "key<TAB>value" line per entry,
// with backslash, tab and line breaks escaped, so keys and values may hold any bytes.
class StoreCodec {
public:
    using Entries = std::map<std::string, std::string>;

    static std::string encode(const Entries& entries);
    // Throws StoreError for a text that is not in this form.
    static Entries decode(const std::string& text);
};

} // namespace platform::store
