#pragma once

#include "slotgame/common/logic/BrivaneWinAnimationLogic.h"

#include <cstdint>

namespace games::slot::common::logic::imp::xmlmodels {
class BasicScatterWonComboList;
class JokerRoundListElement;
} // namespace games::slot::common::logic::imp::xmlmodels

namespace halvanelib {

// The win chain of Halvane. Without a joker round: the payline wins, the scatter win, the
// doubled win. With one: the joker's start, the payline wins, the scatter win, then for each
// step of the round the joker's move, its payline wins and its scatter win, and at last the
// round's total win; no doubled win. Of a list of scatter or bonus combinations only the first
// is presented and counted.
class WinAnimationLogic : public common::logic::BrivaneWinAnimationLogic {
public:
    static constexpr std::int32_t STATE_JOKER_ROUND_STEP = 12;
    static constexpr std::int32_t STATE_ITERATE_JOKER_WINLINES = 13;
    static constexpr std::int32_t STATE_JOKER_ROUND_FINISHED = 14;
    static constexpr std::int32_t STATE_WIN_X2 = 15;
    static constexpr std::int32_t STATE_SCATTER_WIN = 16;

    using BrivaneWinAnimationLogic::BrivaneWinAnimationLogic;

    // True from the joker round's start until the wins of its last step have been presented.
    static bool isJokerRoundWin() { return _isJokerRoundWin; }
    // Clears the flag for a new game start in the same process.
    static void resetJokerRoundWin() { _isJokerRoundWin = false; }

protected:
    void startWinAnimation() override;
    void nextWin() override;
    void nextState() override;
    void endWinPresentations() override;
    void nextJokerWinLine();

private:
    using ScatterListPtr =
        std::shared_ptr<games::slot::common::logic::imp::xmlmodels::BasicScatterWonComboList>;

    std::int32_t numberOfJokerSteps() const;
    const games::slot::common::logic::imp::xmlmodels::JokerRoundListElement* jokerStep(std::int32_t k) const;
    void afterScatterWin();
    // Adds the first combination's amount and sends it in `state`; false when there is none.
    bool presentScatterWin(const ScatterListPtr& list, std::int32_t state);
    bool presentWinX2();
    void invokeJokerStep(std::int32_t k);
    void nextJokerStep();

    std::int32_t _jokerRoundListIndex = -1;
    std::int32_t _showingJokerWin = 0;
    static bool _isJokerRoundWin;
};

} // namespace halvanelib
