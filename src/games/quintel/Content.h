#pragma once

#include "games/quintel/LogicCreator.h"
#include "games/quintel/ViewCreator.h"
#include "games/quintellib/ActionCreator.h"
#include "slotgame/common/content/BrivaneGameContent.h"

namespace quintel {

// The Quintel game content: the library's actions, the game's logic and view creators.
class Content
    : public common::content::BrivaneGameContent<quintellib::ActionCreator, LogicCreator, ViewCreator> {
public:
    static constexpr const char* TITLE = "Quintel";

    explicit Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie);

    std::string className() const override { return "quintel.Content"; }
};

} // namespace quintel
