#pragma once

#include "mvc/online/mvc/client/interfaces/views/GuiConfigModel.h"
#include "mvc/online/mvc/client/interfaces/views/IGui.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "mvc/online/mvc/client/interfaces/views/MediatorClass.h"

#include <string>

namespace components::gamble {

// Registers the gamble view with the clip class it is given and its mediator.
class GambleViewCreator {
public:
    static const std::string GAMBLE_VIEW;
    static const std::string GAMBLE_MEDIATOR_ID;

    explicit GambleViewCreator(online::mvc::client::interfaces::views::GuiClassPtr viewClass);

    void configureView(online::mvc::client::interfaces::views::IViewsFactory& viewsFactory) const;

    const online::mvc::client::interfaces::views::GuiClassPtr GAMBLE_VIEW_Class;
    // At 0, 0 in its size as drawn.
    const online::mvc::client::interfaces::views::GuiConfigModel GAMBLE_Config{"GAMBLE_Config", 0, 0, 0, 0};
    const online::mvc::client::interfaces::views::MediatorClassPtr GAMBLE_MEDIATOR_Class;
};

} // namespace components::gamble
