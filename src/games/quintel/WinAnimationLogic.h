#pragma once

#include "games/quintellib/WinAnimationLogic.h"

#include <string>

namespace quintel {

// The Quintel win chain with its bonus line: payline "13" awards free games.
class WinAnimationLogic : public quintellib::WinAnimationLogic {
public:
    static constexpr const char* BONUS_PAYLINE = "13";

    using quintellib::WinAnimationLogic::WinAnimationLogic;

protected:
    bool checkForBonusGame(const PaylineWonCombo& win) override;
};

} // namespace quintel
