#pragma once

#include "foundation/client/gui/components/LockScreen.h"
#include "foundation/client/interfaces/restore/IRestoreNotices.h"
#include "gui/client/interfaces/gui/IDisplayDrawing.h"
#include "gui/client/interfaces/gui/IGuiServices.h"
#include "gui/client/interfaces/gui/IHelpScreen.h"
#include "gui/client/interfaces/gui/IOptionsScreen.h"
#include "gui/forms/about/AboutForm.h"
#include "gui/forms/winForm/WinForm.h"
#include "gui/services/gui/LocalizedNoticeTexts.h"
#include "gui/services/gui/MessagesController.h"
#include "gui/services/gui/components/ComponentRegistry.h"
#include "gui/services/gui/loader/CommonAssetsLoader.h"
#include "gui/services/gui/loader/ComponentLoadQueue.h"
#include "platform/loop/CurrentScheduler.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace services::gui {

// The GUI service of one service factory: every popup of the factory goes through its one
// controller onto its one message box; it also reports a content's configuration progress,
// opens the About box, loads outside components one at a time, shows the help and options
// screens it loads for itself, and hands out the page values and flags of the game start. The
// restore of an unfinished game shows its notices through it by text ids.
class GuiServices : public client::interfaces::gui::IGuiServices,
                    public client::interfaces::restore::IRestoreNotices,
                    public client::interfaces::gui::IDisplayDrawing {
public:
    // The text of a notice's title or message id in the text class, in the current language.
    using NoticeTexts = std::function<std::string(const std::string& textClass, const std::string& textId)>;

    static inline const std::string HELP_SCREEN = "net.Lumora.online.common.components.helpScreen.HelpScreen";
    static inline const std::string OPTIONS_SCREEN =
        "net.Lumora.online.common.components.optionsScreen.OptionsScreen";

    explicit GuiServices(components::ComponentRegistry& registry = components::ComponentRegistry::instance(),
                         platform::loop::Scheduler& scheduler = platform::loop::CurrentScheduler::get());
    ~GuiServices() override;

    void ShowAboutBox(const std::shared_ptr<forms::about::AboutFormModel>& model = nullptr) override;
    // Hides a running configuration's progress first when the request is an error popup.
    int showMessage(const client::interfaces::gui::ConfigFormModelPtr& request) override;
    void hideMessage(int messageId = -1) override;
    void loadAvatar(const std::shared_ptr<client::interfaces::gui::IDisplayDrawing>& display,
                    client::interfaces::gui::AvatarCallback callback,
                    const std::optional<std::string>& avatarUrl = std::nullopt,
                    platform::events::Listener progressCall = {},
                    const std::optional<std::string>& skinName = std::nullopt,
                    bool leftProfile = true) override;
    void loadComponents(const std::vector<platform::ObjectPtr>& components,
                        const std::shared_ptr<client::interfaces::gui::IDisplayDrawing>& display,
                        const std::shared_ptr<platform::display::DisplayObjectContainer>& destMovie) override;
    void showOptionsScreen(const std::shared_ptr<platform::display::DisplayObjectContainer>& source,
                           platform::events::Listener callback,
                           const client::interfaces::gui::OptionsScreenModelPtr& optionsConfigModel,
                           bool lock = false,
                           const std::optional<std::string>& skinName = std::nullopt) override;
    std::shared_ptr<platform::display::DisplayObjectContainer> PopupMc() const override { return nullptr; }
    platform::display::TextFormat DefaultTextFormat(std::uint32_t colour = DEFAULT_TEXT_COLOR,
                                                    double size = DEFAULT_TEXT_SIZE) const override;
    void ShowHelpScreen(const std::shared_ptr<platform::display::DisplayObjectContainer>& source,
                        std::function<void()> callback, const std::string& gameName,
                        const std::string& helpText, bool showLicense = true,
                        const std::optional<std::string>& skinName = std::nullopt,
                        const std::optional<std::string>& link = std::nullopt) override;
    void hideHelpScreen() override;
    std::shared_ptr<platform::display::DisplayObject> getMessageReference(int messageId) const override;
    int getLastMessageLevel() const override;
    platform::display::Point
    calculateChildPosition(const std::shared_ptr<platform::display::DisplayObject>& parent,
                           const std::shared_ptr<platform::display::DisplayObject>& child) const override;
    void configurationStarted(int itemsToConfigure) override;
    void configuringComponentStarted(const std::string& componentName) override;
    void stopContent() override;
    void showDepositWindow() override;
    void addDepositEventListener(const client::interfaces::gui::GuiEventHandler& handler) override;
    void removeDepositEventListener(const client::interfaces::gui::GuiEventHandler& handler) override;
    std::optional<std::string> CashierLink() const override;
    std::string Language() const override;
    std::optional<std::string> SelfExclusion() const override;
    std::optional<std::string> HelpURL() const override;
    std::optional<std::string> HistoryURL() const override;
    std::optional<std::string> LoginSessionID() const override;
    bool isDemoPlay() const override;
    double demoGameWithdrawAmountLimit() const override;
    void enableFullScreen(const platform::events::EventPtr& event) override;
    void setKeyboardLock(bool locked) override { _keyboardLocked = locked; }
    void lockKeyboardOnPopups() override { _keyboardLockedOnPopups = true; }
    void enableKeyboardForPopups() override { _popupKeysEnabled = true; }
    std::shared_ptr<client::interfaces::gui::model::GlobalConfigModel> getGlobalParameters() const override;
    void addButtonLabels(const std::map<std::string, std::string>& labels) override;

    // Restore notices: a popup by the ids of its texts, of the level named.
    int showMessage(const Popup& popup) override;
    // Runs once the popup on screen now is closed by its button or hidden; a popup that replaces
    // it keeps the screen taken, so the wait goes on until that one is gone.
    void whenShownPopupCloses(std::function<void()> callback) override;
    // Where the notices' texts come from; the localization services of the factories unless set.
    void setNoticeTexts(NoticeTexts texts) { _noticeTexts = std::move(texts); }

    // Takes the help and options screens that the service asked for; other components belong
    // to their own receivers.
    void componentLoaded(const platform::display::DisplayObjectPtr& child) override;

    void addFullScreenEvetListener(const client::interfaces::gui::GuiEventHandler& handler);
    void removeFullScreenEvetListener(const client::interfaces::gui::GuiEventHandler& handler);
    std::optional<std::string> ServerVersion() const;
    std::optional<std::string> ClientVersion() const;
    std::optional<std::string> AboutUrl() const;

    bool keyboardLocked() const { return _keyboardLocked; }
    bool keyboardLockedOnPopups() const { return _keyboardLockedOnPopups; }
    bool popupKeysEnabled() const { return _popupKeysEnabled; }

    std::string className() const override { return "GuiServices"; }

protected:
    MessagesController& controller() { return _controller; }
    const std::shared_ptr<forms::winform::WinForm>& messageBox() const { return _messageBox; }

private:
    void dispatchProgress(const std::string& type, int itemsCount, int itemsLoaded,
                          std::optional<std::string> itemName);
    void onAboutClosed();
    void screenFreed();
    std::string noticeText(const std::string& textClass, const std::string& textId) const;
    void requestScreen(const std::string& key, const std::optional<std::string>& skinName);
    void configureAndShowHelp();
    void configureAndShowOptions();
    // Centres the screen on the stage, shows it in the popup source, focuses and restarts it.
    void present(const platform::display::DisplayObjectPtr& screen);

    MessagesController _controller;
    std::shared_ptr<forms::winform::WinForm> _messageBox;
    platform::events::Subscriptions _messageBoxEvents;
    std::vector<std::function<void()>> _waitingForFreeScreen;
    // The button that closed the last popup, for the answers of restore notices.
    std::string _pressedButton;
    NoticeTexts _noticeTexts = LocalizedNoticeTexts::lookUp;

    bool _configurationRunning = false;
    int _itemsCount = 0;
    int _itemsStarted = 0;

    client::interfaces::gui::GuiEventHandler _depositHandler;
    client::interfaces::gui::GuiEventHandler _fullScreenHandler;

    bool _keyboardLocked = false;
    bool _keyboardLockedOnPopups = false;
    bool _popupKeysEnabled = false;

    components::ComponentRegistry& _registry;
    platform::loop::Scheduler& _scheduler;
    loader::ComponentLoadQueue _componentQueue;
    bool _componentsStopped = false;
    std::weak_ptr<platform::display::DisplayObjectContainer> _destMovie;
    std::vector<std::shared_ptr<loader::CommonAssetsLoader>> _avatarLoaders;
    std::shared_ptr<platform::display::DisplayObjectContainer> _popupSource;

    struct HelpRequest {
        std::string gameName;
        std::string helpText;
        bool showLicense = true;
        std::optional<std::string> link;
        std::function<void()> callback;
    };
    std::shared_ptr<client::interfaces::gui::IHelpScreen> _helpScreen;
    HelpRequest _help;
    std::shared_ptr<client::interfaces::gui::IOptionsScreen> _optionsScreen;
    client::interfaces::gui::OptionsScreenModelPtr _optionsModel;
    platform::events::Listener _pendingOptionsCallback;
    client::gui::components::LockScreenPtr _optionsLock;
    platform::events::Subscriptions _screenEvents;

    client::gui::components::LockScreenPtr _aboutLock;
    forms::about::AboutFormPtr _aboutForm;
    platform::events::Subscriptions _aboutEvents;
};

} // namespace services::gui
