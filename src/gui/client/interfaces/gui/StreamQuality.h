#pragma once

#include <string>

namespace client::interfaces::gui {

// The words of a live stream's quality.
class StreamQuality {
public:
    static inline const std::string High = "HIGH";
    static inline const std::string Low = "LOW";
};

} // namespace client::interfaces::gui
