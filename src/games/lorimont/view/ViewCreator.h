#pragma once

#include "games/velkara/view/ViewCreator.h"

namespace lorimont::view {

// Velkara's view registry with Lorimont's game clip and mediator.
class ViewCreator : public velkara::view::ViewCreator {
public:
    using velkara::view::ViewCreator::ViewCreator;

protected:
    online::mvc::client::interfaces::views::GuiClassPtr GAME_Class() const override;
    online::mvc::client::interfaces::views::MediatorClassPtr GAME_MEDIATOR_Class() const override;
};

} // namespace lorimont::view
