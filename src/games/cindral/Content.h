/*
 * Binds Cindral's action, logic and view creators to the shared content template as its type
 * arguments, so that the class itself adds little more than a title, a class name and a
 * constructor.
 */
#pragma once

#include "games/cindral/action/CNDActionCreator.h"
#include "games/cindral/logic/LogicCreator.h"
#include "games/cindral/view/ViewCreator.h"
#include "slotgame/common/content/BrivaneGameContent.h"

namespace cindral {

// The Cindral game content: the game's action, logic and view creators.
class Content : public common::content::BrivaneGameContent<action::CNDActionCreator, logic::LogicCreator,
                                                           view::ViewCreator> {
public:
    static constexpr const char* TITLE = "Cindral";

    explicit Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie);

    std::string className() const override { return "cindral.Content"; }
};

} // namespace cindral
