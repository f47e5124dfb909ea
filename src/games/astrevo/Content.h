/*
 * Binds the game's action, logic and view creators to the shared slot game content through its
 * three template arguments, in that order. The class itself adds only the title and the class
 * name.
 */
#pragma once

#include "games/astrevo/action/ActionCreator.h"
#include "games/astrevo/logic/LogicCreator.h"
#include "games/astrevo/view/ViewCreator.h"
#include "slotgame/common/content/BrivaneGameContent.h"

namespace astrevo {

// The Astrevo game content: its actions, logics and views.
class Content : public common::content::BrivaneGameContent<action::ActionCreator, logic::LogicCreator,
                                                           view::ViewCreator> {
public:
    static constexpr const char* TITLE = "Astrevo";

    explicit Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie);

    std::string className() const override { return "astrevo.Content"; }
};

} // namespace astrevo
