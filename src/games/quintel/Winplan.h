#pragma once

#include "games/quintel/WinplanSymbol.h"
#include "games/quintellib/Constants.h"

#include <array>
#include <memory>

namespace quintel {

// The pay table overlay of the art: its contents `elements` (which the view moves up while the
// gamble runs) with the nine entries and a doubling badge, stopped at its first frame.
class Winplan {
public:
    static constexpr const char* ELEMENTS = "elements";
    static constexpr const char* WIN_X2 = "winX2";
    // The entries' names by symbol id.
    static constexpr std::array<const char*, quintellib::Constants::NUM_SYMBOLS> ENTRIES = {
        "winplanCherry", "winplanDollar", "winplanOrange", "winplanPlum", "winplanBell",
        "winplanMelon",  "winplanStar",   "winplanBar",    "winplanJoker"};

    explicit Winplan(platform::display::MovieClipPtr clip);

    const platform::display::MovieClipPtr& clip() const { return _clip; }
    const platform::display::MovieClipPtr& elements() const { return _elements; }
    const platform::display::MovieClipPtr& winX2() const { return _winX2; }
    // The entry of a symbol id; null outside 0 to 8.
    std::shared_ptr<WinplanSymbol> entry(int id) const;

private:
    platform::display::MovieClipPtr _clip;
    platform::display::MovieClipPtr _elements;
    platform::display::MovieClipPtr _winX2;
    std::array<std::shared_ptr<WinplanSymbol>, quintellib::Constants::NUM_SYMBOLS> _entries;
};

} // namespace quintel
