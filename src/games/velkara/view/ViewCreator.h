#pragma once

#include "slotgame/common/view/BrivaneViewCreator.h"

#include <string>
#include <vector>

namespace velkara::view {

// Velkara's view registry: the background, the gamble view with the horizontal panel, the game
// view with its mediator and the fifteen actions routed to that mediator.
class ViewCreator : public common::view::BrivaneViewCreator {
public:
    using BrivaneViewCreator::BrivaneViewCreator;

    void configureViews() override;

    // The actions routed to the game view, in route order.
    static const std::vector<const std::string*>& gameMediatorActions();

protected:
    virtual online::mvc::client::interfaces::views::GuiClassPtr GAME_Class() const;
    virtual online::mvc::client::interfaces::views::MediatorClassPtr GAME_MEDIATOR_Class() const;
};

} // namespace velkara::view
