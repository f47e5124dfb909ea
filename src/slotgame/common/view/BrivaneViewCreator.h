#pragma once

#include "mvc/games/common/mvc/view/CommonViewsCreator.h"
#include "mvc/online/mvc/client/interfaces/views/GuiConfigModel.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace common::view {

// The base of every game's view registry: of the common layer's views only the background is
// registered. A game's creator adds the panel with its gamble view, then its game view.
class BrivaneViewCreator : public games::common::mvc::view::CommonViewsCreator {
public:
    explicit BrivaneViewCreator(
        std::shared_ptr<online::mvc::client::interfaces::views::IViewsFactory> factory)
        : CommonViewsCreator(std::move(factory)) {}

    void configureViews() override;

    // The id of the game view that the content shows first.
    std::string gameView() const { return GAME_VIEW; }

    static const std::string GAME_VIEW;
    // The host destroys the game's mediator by this id when it closes the game.
    static const std::string GAME_MEDIATOR_ID;
    static const online::mvc::client::interfaces::views::GuiConfigModel GAME_CONFIG;

protected:
    // The horizontal panel, or the vertical one of the turned games; each brings its gamble view.
    enum class Panel { Horizontal, Vertical };

    // The background, the panel with its gamble view, then the game view of the clip class with
    // its mediator and the actions routed to that mediator, in route order.
    void configureGameView(Panel panel, const online::mvc::client::interfaces::views::GuiClassPtr& guiClass,
                           const online::mvc::client::interfaces::views::MediatorClassPtr& mediatorClass,
                           const std::vector<const std::string*>& routes);

    // The routes of the spin and the win presentation that a game's mediator takes first, then the
    // game's own.
    static std::vector<const std::string*> withSlotRoundRoutes(std::initializer_list<const std::string*> own);
};

} // namespace common::view
