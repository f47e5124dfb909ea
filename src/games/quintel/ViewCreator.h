#pragma once

#include "slotgame/common/view/BrivaneViewCreator.h"

#include <string>
#include <vector>

namespace quintel {

// Quintel's view registry: the background, the gamble view with the horizontal panel, the game
// view with its mediator and the actions routed to that mediator.
class ViewCreator : public common::view::BrivaneViewCreator {
public:
    using BrivaneViewCreator::BrivaneViewCreator;

    void configureViews() override;

    static online::mvc::client::interfaces::views::GuiClassPtr GAME_Class();
    static online::mvc::client::interfaces::views::MediatorClassPtr GAME_MEDIATOR_Class();
    // The actions routed to the game view, in route order.
    static const std::vector<const std::string*>& gameMediatorActions();
};

} // namespace quintel
