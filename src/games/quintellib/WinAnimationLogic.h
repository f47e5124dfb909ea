#pragma once

#include "slotgame/common/logic/BrivaneWinAnimationLogic.h"
#include "slotgame/common/models/FreeGameInfo.h"

#include <cstdint>
#include <memory>

namespace quintellib {

// The win chain of Quintel: after the payline wins a pause, then the doubling; free games are
// won on the bonus line (a game names it), counted down at each free game's start, and the
// free-game display reset once a primary game that played free games is over. The counter of
// the current bet is the state logic's object, changed here in place.
class WinAnimationLogic : public common::logic::BrivaneWinAnimationLogic {
public:
    static constexpr std::int32_t STATE_WIN_X2 = 11;
    static constexpr std::int32_t STATE_END_WIN_LINES = 12;
    static constexpr std::int32_t STATE_ENTER_FREE_GAME = 13;
    static constexpr std::int32_t STATE_UPDATE_STATE = 14;

    static constexpr const char* NOT_IMPLEMENTED = "Not implemented!";
    static constexpr const char* GAME_STATE_MISMATCH = "Game state mismatch!";

    using BrivaneWinAnimationLogic::BrivaneWinAnimationLogic;

    bool freeGamesPlayed() const { return _freeGamesPlayed; }
    // The counter of the current bet; none before the state logic has set one.
    std::shared_ptr<common::models::FreeGameInfo> CurrentGameState() const;

protected:
    void nextState() override;
    std::shared_ptr<common::models::LineWin> createWinLineAnimationModel(const PaylineWonCombo& win) override;
    void startFreeGame() override;
    void startStateUpdate() override;
    // Whether the win awards free games; a game names its bonus line here.
    virtual bool checkForBonusGame(const PaylineWonCombo& win);

private:
    bool checkForWinX2();
    // The counter of the current bet, or a stand-in whose changes nobody keeps.
    std::shared_ptr<common::models::FreeGameInfo> counter() const;
    // The outcome's own count of free games, 0 of 0 without one.
    std::shared_ptr<common::models::FreeGameInfo> reportedFreeGames() const;

    bool _freeGamesPlayed = false;
};

} // namespace quintellib
