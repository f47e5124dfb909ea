#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

#include <memory>

namespace halvane::symbol {

// One pay-table row of the art: frame 1 plain, frame n highlights the amount for n symbols; the
// amounts for 3, 4 and 5 symbols, and for 2 on a row of the cherry's kind (`WinplanSymbol4`).
class WinplanSymbol {
public:
    explicit WinplanSymbol(platform::display::MovieClipPtr clip);

    const platform::display::MovieClipPtr& clip() const { return _clip; }
    // Null on a row that has no such amount.
    std::shared_ptr<platform::display::TextField> value(int count) const;
    bool isWinplanSymbol4() const { return value(2) != nullptr; }

private:
    platform::display::MovieClipPtr _clip;
};

} // namespace halvane::symbol
