#pragma once

#include "gui/client/interfaces/skin/IFrameworkSkin.h"
#include "gui/client/menutoolbar/CommonToolbarConfigurationModel.h"
#include "host/client/menutoolbar/components/MenuToolbarModels.h"
#include "host/client/menutoolbar/components/MenuToolbarParts.h"
#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"
#include "session/client/interfaces/general/event/MoneyInfoChangedEvent.h"

#include <functional>
#include <memory>
#include <string>

namespace client::menutoolbar::components {

// The menu band under a game shown in a web page: menu buttons with sub-menus, the cash, bet
// and win fields, up to five betting chips and a sound button, built in code from a
// configuration. It raises "HelpRequest", "HelpAbout" and "SoundRequest" on itself and
// "chipSelected" on a chip's clip.
class MenuToolbar : public platform::display::MovieClip {
public:
    // The skin the bands are reskinned with; none unless a caller sets one.
    static inline client::interfaces::skin::IFrameworkSkinPtr SKIN;
    // Opens an address in the page; the Exit entry asks it for the page's close call.
    static inline std::function<void(const std::string&)> openInPage;
    static inline const std::string CLOSE_WINDOW_CALL = "javascript:closeWindowCall();";

    static std::shared_ptr<MenuToolbar> create(int width);

    MenuToolbar* getMenuToolbar(int width = 100);
    const std::shared_ptr<CommonToolbarConfigurationModel>& configurationModel() const {
        return _configuration;
    }
    void configureToolbar(const std::shared_ptr<CommonToolbarConfigurationModel>& configuration, int width);
    // Takes the request's chips and buttons into the configuration and builds again.
    void reconfigureToolbar(const CommonToolbarConfigurationModel& request, int width);
    void setCredits(double amount);
    void setBet(double amount);
    void setWin(double amount);
    void changeCredits(const client::interfaces::general::event::MoneyInfoChangedEvent& event);
    void addChipsListener(const platform::events::Listener& listener);
    void removeChipsListener();
    void hideMenu(const std::shared_ptr<ButtonMC>& button);
    void soundPressed();
    void LobbyButtonListener(const CommonMenuButtonModelPtr& model);
    void HelpButtonListener(const CommonMenuButtonModelPtr& model);
    void HelpAboutButtonListener(const CommonMenuButtonModelPtr& model);
    void stopContent();

    // The parts as built, for the host and for tests.
    std::shared_ptr<ToolbarMC> band() const { return _band; }
    std::shared_ptr<MenuClip> openSubMenu() const { return _subMenu; }
    std::shared_ptr<StatusField> creditField() const { return _credits; }
    std::shared_ptr<StatusField> betField() const { return _bet; }
    std::shared_ptr<StatusField> winField() const { return _win; }
    std::shared_ptr<SoundButton> soundButton() const { return _soundButton; }
    std::shared_ptr<platform::display::MovieClip> container_mc() const { return _containerMc; }

    std::string className() const override { return "MenuToolbar"; }

    MenuToolbar() = default;

private:
    void initFirst();
    std::shared_ptr<CommonToolbarConfigurationModel> defaultConfiguration();
    void addMenuButtons(double& fieldStart);
    void addStatusFields(double fieldStart, double& chipStart);
    void takeRole(std::shared_ptr<StatusField>& role, const std::shared_ptr<StatusField>& field);
    void addChips(double chipStart);
    void setCurrencyOnFields(const std::string& currency);
    void menuClicked(const std::shared_ptr<ButtonMC>& button);
    void chipClicked(const std::shared_ptr<ChipClip>& chip);
    std::shared_ptr<ChipClip> chipClip(const std::string& id) const;

    std::shared_ptr<platform::display::MovieClip> _container;
    std::shared_ptr<platform::display::MovieClip> _containerMc;
    std::shared_ptr<MenuClip> _subMenu;
    std::shared_ptr<StatusField> _credits;
    std::shared_ptr<StatusField> _bet;
    std::shared_ptr<StatusField> _win;
    std::shared_ptr<SoundButton> _soundButton;
    std::shared_ptr<CommonToolbarConfigurationModel> _configuration;
    std::shared_ptr<ToolbarMC> _band;
    platform::events::Subscriptions _bandListeners;
    platform::events::Subscriptions _chipListeners;
    platform::events::Subscriptions _moneyListener;
};

} // namespace client::menutoolbar::components
