#pragma once

#include "games/halvane/view/ViewCreator.h"
#include "games/halvanelib/ActionCreator.h"
#include "games/halvanelib/LogicCreator.h"
#include "slotgame/common/content/BrivaneGameContent.h"

namespace halvane {

// The Halvane game content: the library's actions and logics, the game's view creator.
class Content : public common::content::BrivaneGameContent<halvanelib::ActionCreator,
                                                           halvanelib::LogicCreator, view::ViewCreator> {
public:
    static constexpr const char* TITLE = "Halvane";

    explicit Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie);

    std::string className() const override { return "halvane.Content"; }
};

} // namespace halvane
