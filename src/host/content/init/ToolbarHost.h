#pragma once

#include "host/client/menutoolbar/components/MenuToolbar.h"
#include "host/client/menutoolbar/components/MenuToolbarReconfigurationEvent.h"
#include "host/client/userToolbar/UserToolbar.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace content::init {

// The game start's side of the two desktop toolbars: builds them on the host movie, shows them
// around the game, fills the menu toolbar's fields, keeps the content's last reconfiguration
// request and hands the toolbars' requests to the host's handlers. Both toolbars live in the
// settings holder, which outlives each game start.
class ToolbarHost {
public:
    struct Hooks {
        // The host movie the toolbars stand on.
        std::function<std::shared_ptr<platform::display::DisplayObjectContainer>()> hostMovie;
        // The current game's content width, or none without a content.
        std::function<std::optional<double>()> contentWidth;
        // The menu toolbar's requests ("OnLobby", "HelpRequest", "HelpAbout", "SoundRequest",
        // "OnRegister") and its chips' "chipSelected".
        platform::events::Listener toolbarRequest;
        // The menu toolbar has been built.
        std::function<void()> menuToolbarLoaded;
        // The user toolbar's three buttons.
        platform::events::Listener loginClick;
        platform::events::Listener registerClick;
        platform::events::Listener depositClick;
    };

    explicit ToolbarHost(Hooks hooks);

    void loadMenuToolbar(const std::optional<std::string>& address);
    void menuToolbarLoaded();
    void unloadMenuToolbar();
    void showMenuToolbar(double yPosition = -1);
    void hideMenuToolbar();
    std::shared_ptr<client::menutoolbar::components::MenuToolbar> getMenuToolbar() const;
    void setMenuToolbarData(double credits, double betSum, double win, double freeCredits,
                            double bonusPercentage);
    // Stores the request for the next show; dropped without a toolbar.
    void reconfigureToolbar(const client::menutoolbar::components::MenuToolbarReconfigurationEvent& event);

    // Raises a toolbar's or content's request on the current content's root clip: "SoundRequest"
    // with the same Mute, "HelpRequest" as "ContentHelpRequest", "HelpAbout" and "chipSelected"
    // as copies. "OnRegister" goes to the registration hook; "OnLobby" does nothing.
    void passOnRequest(const platform::events::EventPtr& event);
    std::function<void()> showRegistrationForm;

    void loadUserToolbar(const std::optional<std::string>& address);
    void userToolbarLoaded();
    // Lays the toolbar out for the content and listens again; with a login id it shows LOGOUT.
    // True when a user is known to be logged in.
    bool showUserToolbar();
    void hideUserToolbar();
    void unloadUserToolbar();
    std::shared_ptr<client::userToolbar::UserToolbar> getUserToolbar() const;
    std::string getLoginButtonText() const;
    void setLoginButtonText(const std::optional<std::string>& text);
    void setUsernameOnTheUserToolbar(const std::optional<std::string>& name);

private:
    void listenToMenuToolbar(client::menutoolbar::components::MenuToolbar& toolbar);
    void listenToUserToolbar(client::userToolbar::UserToolbar& toolbar);
    double contentWidthOr(double fallback) const;

    Hooks _hooks;
    // A root clip that raises the passed-on request again would otherwise pass it on for ever.
    bool _passing = false;
    platform::events::Subscriptions _menuListeners;
    platform::events::Subscriptions _userListeners;
};

} // namespace content::init
