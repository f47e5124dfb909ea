#pragma once

#include "slotgame/common/logic/BrivaneWinAnimationLogic.h"
#include "slotgame/common/models/FreeGameInfo.h"

#include <cstdint>
#include <memory>

namespace astrevo::logic {

// The win chain of Astrevo: the payline wins, all presented from the leftmost reel, then the
// free-game award; around the free games the start of each, the end of the series with the
// series' running win, and the state update after every accounted game. The one free-game record
// is shared with the view, which counts it up in place during an award.
class WinAnimationLogic : public common::logic::BrivaneWinAnimationLogic {
public:
    static constexpr std::int32_t STATE_WIN_FREE_GAMES = 11;
    static constexpr std::int32_t STATE_ENTER_FREE_GAME = 12;
    static constexpr std::int32_t STATE_LEAVE_LAST_FREE_GAME = 13;
    static constexpr std::int32_t STATE_UPDATE_STATE = 14;

    explicit WinAnimationLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);

    // None before the first award or free game of this logic's life.
    const std::shared_ptr<common::models::FreeGameInfo>& freeGameInfo() const { return _freeGameInfo; }

protected:
    void nextState() override;
    void startFreeGame() override;
    void endLastFreeGame() override;
    void startStateUpdate() override;
    // Presents the award of the outcome; false when it awards no games.
    bool checkForFreeGame();

private:
    std::shared_ptr<common::models::FreeGameInfo> freeGamesOfOutcome() const;

    std::shared_ptr<common::models::FreeGameInfo> _freeGameInfo;
};

} // namespace astrevo::logic
