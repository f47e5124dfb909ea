#pragma once

#include <string>

namespace client::resource {

// The client version text, appended as "?Version=" to every form and component address.
class Resource {
public:
    static inline const std::string Version = "1.0.14612.3335";
};

} // namespace client::resource
