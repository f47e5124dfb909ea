#pragma once

#include "mvc/online/mvc/client/interfaces/views/GuiConfigModel.h"
#include "mvc/online/mvc/client/interfaces/views/IGui.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "mvc/online/mvc/client/interfaces/views/MediatorClass.h"

#include <string>
#include <vector>

namespace components::panel {

// Registers the control panel: its view, its mediator and the actions routed to it.
class CommonPanelViewCreator {
public:
    static const std::string PANEL_VIEW;
    static const std::string PANEL_MEDIATOR_ID;
    // The actions routed to the panel, in route order.
    static const std::vector<const std::string*>& panelActions();

    CommonPanelViewCreator(online::mvc::client::interfaces::views::GuiClassPtr viewClass,
                           online::mvc::client::interfaces::views::MediatorClassPtr mediatorClass);

    void configureView(online::mvc::client::interfaces::views::IViewsFactory& viewsFactory) const;

    const online::mvc::client::interfaces::views::GuiClassPtr PANEL_VIEW_Class;
    const online::mvc::client::interfaces::views::MediatorClassPtr PANEL_MEDIATOR_Class;
    // At 0, 0 in its size as drawn.
    const online::mvc::client::interfaces::views::GuiConfigModel PANEL_Config{"PANEL_Config", 0, 0, 0, 0};
};

// The horizontal and the vertical bet-per-game panel, each with its mediator.
class BetPerGamePanelViewCreator : public CommonPanelViewCreator {
public:
    explicit BetPerGamePanelViewCreator(online::mvc::client::interfaces::views::GuiClassPtr viewClass);
};

class BetPerGamePanelViewCreatorVertical : public CommonPanelViewCreator {
public:
    explicit BetPerGamePanelViewCreatorVertical(
        online::mvc::client::interfaces::views::GuiClassPtr viewClass);
};

// A game's one call for its panel: the gamble view first, then the panel.
class PanelViewCreator {
public:
    static void configureViews(online::mvc::client::interfaces::views::IViewsFactory& viewsFactory);
};

class PanelViewCreatorVertical {
public:
    static void configureViews(online::mvc::client::interfaces::views::IViewsFactory& viewsFactory);
};

} // namespace components::panel
