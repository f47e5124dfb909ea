/*
 * Binds Pyrelle's three creators to the shared content base as template arguments, so the base
 * works with the game's own types without a lookup at run time.
 */
#pragma once

#include "games/pyrelle/action/ActionCreator.h"
#include "games/pyrelle/logic/LogicCreator.h"
#include "games/pyrelle/view/ViewCreator.h"
#include "slotgame/common/content/BrivaneGameContent.h"

namespace pyrelle {

// The Pyrelle game content: the game's action, logic and view creators.
class Content : public common::content::BrivaneGameContent<action::ActionCreator, logic::LogicCreator,
                                                           view::ViewCreator> {
public:
    static constexpr const char* TITLE = "Pyrelle";

    // The movie is only passed through to the base, together with TITLE.
    explicit Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie);

    std::string className() const override { return "pyrelle.Content"; }
};

} // namespace pyrelle
