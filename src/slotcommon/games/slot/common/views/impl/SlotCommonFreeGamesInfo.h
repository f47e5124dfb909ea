#pragma once

#include "mvc/online/mvc/client/interfaces/views/IFreeGamesInfoGui.h"
#include "mvc/online/mvc/client/interfaces/views/ViewBaseVexel.h"

#include <cstdint>

namespace games::slot::common::views::impl {

// The free-games panel: counts the free games won and started; a game's subclass shows them.
// A new panel is hidden.
class SlotCommonFreeGamesInfo : public online::mvc::client::interfaces::views::ViewBaseVexel,
                                public online::mvc::client::interfaces::views::IFreeGamesInfoGui {
public:
    SlotCommonFreeGamesInfo() { setVisible(false); }

    void showFreeGamesWon(std::int32_t /*count*/) override {}
    void incrementCurrentCount(std::int32_t step = 1) override { _current += step; }
    void setTotalCount(std::int32_t count) override { _total = count; }
    void resetCounters() override {
        _total = 0;
        _current = 0;
    }
    void bonusGamePrize(double /*amount*/ = 0) override {}
    void show() override { setVisible(true); }
    void hide() override { setVisible(false); }

    std::string className() const override { return "SlotCommonFreeGamesInfo"; }

protected:
    std::int32_t _total = 0;
    std::int32_t _current = 0;
};

} // namespace games::slot::common::views::impl
