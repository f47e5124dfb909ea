#pragma once

#include "gui/client/interfaces/gui/ConfigFormModel.h"
#include "gui/client/interfaces/gui/IDisplayDrawing.h"
#include "gui/client/interfaces/gui/OptionsScreenModel.h"
#include "gui/client/interfaces/gui/model/GlobalConfigModel.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "platform/display/TextFormat.h"
#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace forms::about {
class AboutFormModel;
}

namespace client::interfaces::gui {

// A handler the host stores in the GUI service; kept and forgotten by identity.
using GuiEventHandler = std::shared_ptr<const std::function<void(const platform::events::EventPtr&)>>;

// Receives a new clip whose only child shows the avatar picture.
using AvatarCallback = std::function<void(const std::shared_ptr<platform::display::MovieClip>&)>;

// Everything the client shows outside its own clips goes through the GUI service of its
// factory: popups on one shared message box, the About box, the outside help and options
// screens and the loading of outside components one at a time, configuration progress, and the
// page values and flags of the game start. Progress events are dispatched on the service.
class IGuiServices : public virtual platform::events::EventDispatcher {
public:
    static constexpr std::uint32_t DEFAULT_TEXT_COLOR = 4194304;
    static constexpr double DEFAULT_TEXT_SIZE = 28;

    // The versions and the link are always those of the global settings.
    virtual void ShowAboutBox(const std::shared_ptr<forms::about::AboutFormModel>& model = nullptr) = 0;
    // The popup's id (0 to 9), or -2 when it is refused or missing.
    virtual int showMessage(const ConfigFormModelPtr& request) = 0;
    // -1 hides whichever popup is visible, another id only the popup of that id.
    virtual void hideMessage(int messageId = -1) = 0;
    // Without a path the default picture of the profile side.
    virtual void loadAvatar(const std::shared_ptr<IDisplayDrawing>& display, AvatarCallback callback,
                            const std::optional<std::string>& avatarUrl = std::nullopt,
                            platform::events::Listener progressCall = {},
                            const std::optional<std::string>& skinName = std::nullopt,
                            bool leftProfile = true) = 0;
    // Queues each entry, a table key as platform::Text or a ComponentLoadModel; the receiver and
    // destination clip serve every load that starts from now on.
    virtual void
    loadComponents(const std::vector<platform::ObjectPtr>& components,
                   const std::shared_ptr<IDisplayDrawing>& display,
                   const std::shared_ptr<platform::display::DisplayObjectContainer>& destMovie) = 0;
    // The callback hears the screen's "Screen closing"; with lock an overlay goes into the source.
    virtual void showOptionsScreen(const std::shared_ptr<platform::display::DisplayObjectContainer>& source,
                                   platform::events::Listener callback,
                                   const OptionsScreenModelPtr& optionsConfigModel, bool lock = false,
                                   const std::optional<std::string>& skinName = std::nullopt) = 0;
    // Always none.
    virtual std::shared_ptr<platform::display::DisplayObjectContainer> PopupMc() const = 0;
    virtual platform::display::TextFormat DefaultTextFormat(std::uint32_t colour = DEFAULT_TEXT_COLOR,
                                                            double size = DEFAULT_TEXT_SIZE) const = 0;
    // The callback is kept but never called: the help screen reports nothing back.
    virtual void ShowHelpScreen(const std::shared_ptr<platform::display::DisplayObjectContainer>& source,
                                std::function<void()> callback, const std::string& gameName,
                                const std::string& helpText, bool showLicense = true,
                                const std::optional<std::string>& skinName = std::nullopt,
                                const std::optional<std::string>& link = std::nullopt) = 0;
    virtual void hideHelpScreen() = 0;
    // The shared message box while it holds the popup of that id, else none.
    virtual std::shared_ptr<platform::display::DisplayObject> getMessageReference(int messageId) const = 0;
    // -1 when no popup is held or a button has closed it.
    virtual int getLastMessageLevel() const = 0;
    // Where the child is centred on the stage; the parent is not used.
    virtual platform::display::Point
    calculateChildPosition(const std::shared_ptr<platform::display::DisplayObject>& parent,
                           const std::shared_ptr<platform::display::DisplayObject>& child) const = 0;
    virtual void configurationStarted(int itemsToConfigure) = 0;
    virtual void configuringComponentStarted(const std::string& componentName) = 0;
    // Ends the component work: loads, queue and screens; popups stay usable.
    virtual void stopContent() = 0;
    virtual void showDepositWindow() = 0;
    // The one deposit handler; a second one replaces the first.
    virtual void addDepositEventListener(const GuiEventHandler& handler) = 0;
    // Forgets the handler only if it is the stored one.
    virtual void removeDepositEventListener(const GuiEventHandler& handler) = 0;
    virtual std::optional<std::string> CashierLink() const = 0;
    virtual std::string Language() const = 0;
    virtual std::optional<std::string> SelfExclusion() const = 0;
    // The content base path.
    virtual std::optional<std::string> HelpURL() const = 0;
    virtual std::optional<std::string> HistoryURL() const = 0;
    virtual std::optional<std::string> LoginSessionID() const = 0;
    virtual bool isDemoPlay() const = 0;
    virtual double demoGameWithdrawAmountLimit() const = 0;
    virtual void enableFullScreen(const platform::events::EventPtr& event) = 0;
    virtual void setKeyboardLock(bool locked) = 0;
    virtual void lockKeyboardOnPopups() = 0;
    virtual void enableKeyboardForPopups() = 0;
    // The game start's record, the same object at every call.
    virtual std::shared_ptr<model::GlobalConfigModel> getGlobalParameters() const = 0;
    // Button id to label, for every button of the shared message box.
    virtual void addButtonLabels(const std::map<std::string, std::string>& labels) = 0;
};

} // namespace client::interfaces::gui
