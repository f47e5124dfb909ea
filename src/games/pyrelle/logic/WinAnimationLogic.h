#pragma once

#include "games/pyrelle/model/Constants.h"
#include "slotgame/common/logic/BrivaneWinAnimationLogic.h"

#include <array>
#include <cstdint>

namespace pyrelle::logic {

// The win chain of Pyrelle: the regular line wins from the left, then, when the server listed
// bonus line wins after them, the wheels (BONUS_WIN with the outcome's wheel stops) and the
// bonus total (BONUS_WIN_STOP with the running win and the number of bonus wins). The paylines
// that carried a bonus win are marked for the replay behind the gamble.
class WinAnimationLogic : public common::logic::BrivaneWinAnimationLogic {
public:
    static constexpr std::int32_t STATE_START_BONUS_WIN = 11;
    static constexpr std::int32_t STATE_STOP_BONUS_WIN = 12;

    explicit WinAnimationLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);

    // Every payline won combination of the outcome, regular and bonus.
    std::int32_t numberOfPayAndBonusLines() const;

protected:
    void startWinAnimation() override;
    std::shared_ptr<common::models::LineWin> createWinLineAnimationModel(const PaylineWonCombo& win) override;
    // The regular wins only: the line iteration ends where the bonus wins begin.
    std::int32_t numberOfPaylines() const override;
    void nextState() override;

private:
    // The combinations before the first whose id contains "bonus".
    std::int32_t countRegularWins() const;
    void startBonusWin();
    void stopBonusWin();
    // The payline's index into the marks; none for an id that is not one of the 27.
    static std::optional<std::size_t> markOf(const std::string& paylineId);

    std::int32_t _regularWins = 0;
    std::int32_t _bonusCount = 0;
    std::array<bool, model::Constants::NUM_WIN_LINES> _bonusMarks{};
};

} // namespace pyrelle::logic
