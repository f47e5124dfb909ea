#pragma once

#include "games/dravosklib/action/ActionCreator.h"
#include "games/dravosklib/logic/LogicCreator.h"
#include "games/velkara/view/ViewCreator.h"
#include "slotgame/common/content/BrivaneGameContent.h"

namespace velkara::content {

// The Velkara game content: the Dravosk library's action and logic creators, the game's views.
class Content
    : public common::content::BrivaneGameContent<dravosklib::action::ActionCreator,
                                                 dravosklib::logic::LogicCreator, view::ViewCreator> {
public:
    static constexpr const char* TITLE = "Velkara";

    explicit Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie);

    std::string className() const override { return "velkara.Content"; }
};

} // namespace velkara::content
