#pragma once

#include "platform/display/MovieClip.h"

#include <string>

namespace lorimont::view {

// A field of Lorimont's win plan: a two-frame clip (1 normal, 2 highlighted) whose win text
// keeps the format that the field's design gives it, whatever the text.
class WinplanElement {
public:
    static constexpr const char* AMOUNT = "amount";

    explicit WinplanElement(platform::display::MovieClipPtr field);

    void light(bool on);
    void value(const std::string& text);

private:
    platform::display::MovieClipPtr _field;
};

} // namespace lorimont::view
