#pragma once

#include "games/vorrick/view/ViewCreator.h"
#include "games/vorricklib/action/ActionCreator.h"
#include "games/vorricklib/logic/LogicCreator.h"
#include "slotgame/common/content/BrivaneGameContent.h"

namespace vorrick {

// The Vorrick game content: the library's actions and logics, the game's view creator.
class Content
    : public common::content::BrivaneGameContent<vorricklib::action::ActionCreator,
                                                 vorricklib::logic::LogicCreator, view::ViewCreator> {
public:
    static constexpr const char* TITLE = "Vorrick";

    explicit Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie);

    std::string className() const override { return "vorrick.Content"; }
};

} // namespace vorrick
