#pragma once

#include "slotgame/common/models/FreeGameInfo.h"
#include "slotgame/common/models/LineWin.h"

#include <cstdint>
#include <memory>

namespace quintellib {

// A payline win; on the bonus line that awards free games it also carries the award and the
// bet level's counter after this game.
class LineWin : public common::models::LineWin {
public:
    std::int32_t numberOfWonFreeGames = 0;
    // Null on every line that awards no free games.
    std::shared_ptr<common::models::FreeGameInfo> freeGameInfo;
};

} // namespace quintellib
