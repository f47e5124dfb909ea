#pragma once

#include <string>

namespace client::util {

// New unique id texts, used as bet ids.
class GUID {
public:
    // 36 characters: five groups of 8, 4, 4, 4 and 12 upper-case hexadecimal digits joined by "-".
    static std::string create();
};

} // namespace client::util
