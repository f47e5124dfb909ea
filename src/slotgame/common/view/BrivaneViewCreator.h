#pragma once

#include "mvc/games/common/mvc/view/CommonViewsCreator.h"
#include "mvc/online/mvc/client/interfaces/views/GuiConfigModel.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"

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
    virtual std::string gameView() const { return GAME_VIEW; }

    static const std::string GAME_VIEW;

protected:
    // The game's mediator, its view of the clip class placed by the configuration, and the
    // actions routed to that mediator, in route order.
    void defineGameView(const std::string& viewId,
                        const online::mvc::client::interfaces::views::GuiClassPtr& guiClass,
                        const std::string& mediatorId,
                        const online::mvc::client::interfaces::views::MediatorClassPtr& mediatorClass,
                        const online::mvc::client::interfaces::views::GuiConfigModel& config,
                        const std::vector<const std::string*>& routes);
};

} // namespace common::view
