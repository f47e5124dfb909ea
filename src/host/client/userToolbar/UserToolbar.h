#pragma once

#include "gui/client/interfaces/skin/IFrameworkSkin.h"
#include "platform/Object.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace client::userToolbar {

class UserToolbarConfigurationModel : public platform::Object {
public:
    double ToolbarWidth = 0;
    double ButtonWidth = 0;
    std::string User = "Anonymous";
    std::string className() const override { return "UserToolbarConfigurationModel"; }
};

class UserToolbarReskinEnum {
public:
    static inline const std::string BACKGROUND = "UserToolbar.Background";
    static inline const std::string BUTTON_BACKGROUND = "UserToolbar.ButtonBackground";
};

// The bar; reskins its background when it is made.
class ToolbarMC : public platform::display::MovieClip {
public:
    static std::shared_ptr<ToolbarMC> create(double width);
    std::string className() const override { return "ToolbarMC"; }
};

// A toolbar button: a background and the label `text_txt`.
class UTButton : public platform::display::MovieClip {
public:
    static std::shared_ptr<UTButton> create();
    void reskin(const platform::display::DisplayObjectPtr& graphic);
    std::shared_ptr<platform::display::TextField> text_txt;
    std::string className() const override { return "UTButton"; }

private:
    platform::events::Subscriptions _pointer;
};

// Holds the current bar, replaced at each layout.
class ToolbarContainer : public platform::display::MovieClip {
public:
    std::shared_ptr<ToolbarMC> createToolbar(int width);
    std::shared_ptr<ToolbarMC> getToolbar() const { return _toolbar; }
    std::shared_ptr<UTButton> getButton() const { return UTButton::create(); }
    std::string className() const override { return "ToolbarContainer"; }

private:
    std::shared_ptr<ToolbarMC> _toolbar;
};

// The strip at the top of a game shown in a web page: "User: " and the user's name at the left,
// LOGIN (LOGOUT while logged in), REGISTER and DEPOSIT at the right. Each layout makes new
// buttons, so click listeners are registered again after it.
class UserToolbar : public platform::display::MovieClip {
public:
    static inline client::interfaces::skin::IFrameworkSkinPtr SKIN;

    static std::shared_ptr<UserToolbar> create(int width);

    UserToolbar* getUserToolbar(int width = 100);
    void configureToolbar(const UserToolbarConfigurationModel& model);
    void reconfigureToolbar(int width);
    void setUserName(const std::string& name);
    void setLoginButtonText(const std::string& text);
    std::string getLoginButtonText() const;
    platform::events::ListenerId addLoginEventListener(platform::events::Listener listener);
    platform::events::ListenerId addRegisterEventListener(platform::events::Listener listener);
    platform::events::ListenerId addDepositEventListener(platform::events::Listener listener);
    void removeLoginEventListener(platform::events::ListenerId id);
    void removeRegisterEventListener(platform::events::ListenerId id);
    void removeDepositEventListener(platform::events::ListenerId id);

    std::shared_ptr<ToolbarContainer> container() const { return _container; }
    std::shared_ptr<UTButton> loginButton() const { return _login; }
    std::shared_ptr<UTButton> registerButton() const { return _register; }
    std::shared_ptr<UTButton> depositButton() const { return _deposit; }
    std::shared_ptr<platform::display::TextField> userNameField() const { return _userName; }

    std::string className() const override { return "UserToolbar"; }

private:
    std::shared_ptr<ToolbarContainer> _container;
    std::shared_ptr<UTButton> _login;
    std::shared_ptr<UTButton> _register;
    std::shared_ptr<UTButton> _deposit;
    UserToolbarConfigurationModel _model;
    std::shared_ptr<platform::display::TextField> _label;
    std::shared_ptr<platform::display::TextField> _userName;
};

} // namespace client::userToolbar
