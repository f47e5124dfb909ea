#pragma once

#include "reels/slot/spin/SymbolSetBase.h"

#include <array>
#include <string>

namespace velkara::view {

// The twelve reel pictures of a Dravosk game in picture order, each rendered over a new cell
// background into an opaque bitmap on black. The set's size is the background's.
class ReelSymbolGraphicSet final : public slot::spin::SymbolSetBase {
public:
    ReelSymbolGraphicSet(const std::string& library, const std::array<std::string, 12>& pictures,
                         const std::string& background);
};

} // namespace velkara::view
