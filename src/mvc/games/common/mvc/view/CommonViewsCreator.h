/*
 * Declares a registry that a game adapts in two ways: by writing the public static slots before
 * configureViews runs, or by overriding single protected steps. The slots are shared by the whole
 * process and not by instance, so a write made for one creator is seen by all others.
 */
#pragma once

#include "mvc/online/mvc/client/interfaces/views/GuiConfigModel.h"
#include "mvc/online/mvc/client/interfaces/views/ViewsCreator.h"

#include <cstdint>
#include <optional>
#include <string>

namespace logging {
class Logger;
}

namespace games::common::mvc::view {

// Registers the views, elements and mediators of the common game layer. Element classes,
// mediator classes and placements are process-wide slots a higher level may fill.
class CommonViewsCreator : public online::mvc::client::interfaces::views::ViewsCreator {
public:
    using GuiClassPtr = online::mvc::client::interfaces::views::GuiClassPtr;
    using MediatorClassPtr = online::mvc::client::interfaces::views::MediatorClassPtr;
    using Placement = std::optional<online::mvc::client::interfaces::views::GuiConfigModel>;

    explicit CommonViewsCreator(
        std::shared_ptr<online::mvc::client::interfaces::views::IViewsFactory> factory);

    // Runs the protected steps through virtual calls. An override that adds views should call this
    // version too, or the common ones are not registered.
    virtual void configureViews();
    // Run before the action catalogue is configured; empty here.
    virtual void reconfigureInjectionRelatedViews() {}

    static std::string GAME_VIEW, POPUP_VIEW, FREE_PLAY_VIEW, LOADING_VIEW, GAME_ID_VIEW, CHAT_VIEW_ID,
        GAME_INFO_VIEW;
    static std::int32_t GAME_VIEW_ORDER, POPUP_VIEW_ORDER, FREE_PLAY_VIEW_ORDER, LOADING_VIEW_ORDER,
        GAME_ID_VIEW_ORDER, CHAT_VIEW_ID_ORDER, GAME_INFO_VIEW_ORDER;

    static std::string BACKGROUND_MAIN_GUI_ID, BACKGROUND_MAIN_MEDIATOR_ID;
    static GuiClassPtr BACKGROUND_MAIN_GUI_Class;
    static MediatorClassPtr BACKGROUND_MAIN_MEDIATOR_Class;
    // An empty optional means that no placement was given, which differs from a placement with
    // default values.
    static Placement BACKGROUND_MAIN_Config;

    static std::string FREE_PLAY_GUI_ID, FREE_PLAY_MEDIATOR_ID;
    // Has no start value, unlike the mediator class below it.
    static GuiClassPtr FREE_PLAY_GUI_Class;
    static MediatorClassPtr FREE_PLAY_MEDIATOR_Class;
    static Placement FREE_PLAY_Config;

    static std::string PICK_BONUS_GUI_ID, PICK_BONUS_MEDIATOR_ID;
    // Element and mediator classes are kept in separate slots, so a game can replace the art and
    // keep the common mediator.
    static GuiClassPtr PICK_BONUS_GUI_Class;
    static MediatorClassPtr PICK_BONUS_MEDIATOR_Class;
    static Placement PICK_BONUS_CONFIG;

    static std::string LOADING_GUI_ID, LOADING_MEDIATOR_ID;
    static GuiClassPtr LOADING_GUI_Class;
    static MediatorClassPtr LOADING_MEDIATOR_Class;
    static Placement LOADING_Config;

    static std::string GAME_ID_GUI_ID, GAME_ID_MEDIATOR_ID;
    static GuiClassPtr GAME_ID_GUI_Class;
    static MediatorClassPtr GAME_ID_MEDIATOR_Class;
    static Placement GAME_ID_Config;

    static std::string CHAT_GUI_ID, CHAT_MEDIATOR_ID;
    static GuiClassPtr CHAT_GUI_Class;
    static MediatorClassPtr CHAT_MEDIATOR_Class;
    static Placement CHAT_CONFIG;

    static std::string INFO_BUTTON_MEDIATOR_ID;
    static GuiClassPtr INFO_BUTTON_Class;
    static MediatorClassPtr INFO_BUTTON_MEDIATOR_Class;
    static Placement INFO_BUTTON_Config;

protected:
    virtual void configureBackground();
    virtual void configureFreeplay();
    // Empty here, and the hook that configureViews calls between free play and the game id.
    virtual void configurePickBonus() {}
    virtual void configureGameIdView();
    // Called by configureGameIdView after the mediator and its actions are defined.
    virtual void configureGameIdViewElements();
    virtual void configureChatView();
    virtual void configureChatViewElements();
    // Not called by configureViews; a subclass calls it when its game has an info button.
    virtual void configureInfoView();

private:
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::common::mvc::view
