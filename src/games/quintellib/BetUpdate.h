#pragma once

#include "platform/Object.h"
#include "slotgame/common/models/CommonWinTable.h"
#include "slotgame/common/models/FreeGameInfo.h"

#include <memory>

namespace quintellib {

// What the view shows for the bet just set: that bet level's free-game counter and its pay table.
class BetUpdate : public platform::Object {
public:
    BetUpdate(std::shared_ptr<common::models::FreeGameInfo> freeGameInfo,
              std::shared_ptr<common::models::CommonWinTable> winTable)
        : freeGameInfo(std::move(freeGameInfo)), winTable(std::move(winTable)) {}

    std::shared_ptr<common::models::FreeGameInfo> freeGameInfo;
    std::shared_ptr<common::models::CommonWinTable> winTable;

    std::string className() const override { return "BetUpdate"; }
};

} // namespace quintellib
