#pragma once

#include "games/dravosklib/action/ActionCreator.h"
#include "games/dravosklib/logic/LogicCreator.h"
#include "games/lorimont/view/ViewCreator.h"
#include "slotgame/common/content/BrivaneGameContent.h"

namespace lorimont::content {

// The Lorimont game content: the Dravosk library's action and logic creators, as Velkara's, with
// its own title and views.
class Content
    : public common::content::BrivaneGameContent<dravosklib::action::ActionCreator,
                                                 dravosklib::logic::LogicCreator, view::ViewCreator> {
public:
    static constexpr const char* TITLE = "Lorimont";

    explicit Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie);

    std::string className() const override { return "lorimont.Content"; }
};

} // namespace lorimont::content
