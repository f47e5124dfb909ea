#pragma once

#include "mvc/online/mvc/client/interfaces/views/IGui.h"

#include <cstdint>

namespace online::mvc::client::interfaces::views {

// A free-games panel: the number just won, the played and total counts, a bonus prize.
class IFreeGamesInfoGui : public virtual IGui {
public:
    virtual void showFreeGamesWon(std::int32_t count) = 0;
    virtual void incrementCurrentCount(std::int32_t step = 1) = 0;
    virtual void setTotalCount(std::int32_t count) = 0;
    // Both counts back to 0.
    virtual void resetCounters() = 0;
    virtual void bonusGamePrize(double amount = 0) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

} // namespace online::mvc::client::interfaces::views
