#pragma once

#include "client/gui/components/LockScreen.h"
#include "client/interfaces/general/IRestoreNotices.h"
#include "client/interfaces/gui/IGuiServices.h"
#include "forms/about/AboutForm.h"
#include "forms/winForm/WinForm.h"
#include "services/gui/MessagesController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace services::gui {

// The GUI service of one service factory: every popup of the factory goes through its one
// controller onto its one message box; it also reports a content's configuration progress,
// opens the About box and hands out the page values and flags of the game start. The restore
// of an unfinished game shows its notices through it by text ids.
class GuiServices : public client::interfaces::gui::IGuiServices,
                    public client::interfaces::general::IRestoreNotices {
public:
    // The text of a notice's title or message id in the text class, in the current language.
    using NoticeTexts = std::function<std::string(const std::string& textClass, const std::string& textId)>;

    GuiServices();
    ~GuiServices() override;

    void ShowAboutBox(const std::shared_ptr<forms::about::AboutFormModel>& model = nullptr) override;
    // Hides a running configuration's progress first when the request is an error popup.
    int showMessage(const client::interfaces::gui::ConfigFormModelPtr& request) override;
    void hideMessage(int messageId = -1) override;
    std::shared_ptr<platform::display::DisplayObjectContainer> PopupMc() const override { return nullptr; }
    platform::display::TextFormat DefaultTextFormat(std::uint32_t colour = DEFAULT_TEXT_COLOR,
                                                    double size = DEFAULT_TEXT_SIZE) const override;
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
    // Where the notices' texts come from; without a source a notice shows its text ids.
    void setNoticeTexts(NoticeTexts texts) { _noticeTexts = std::move(texts); }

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

    MessagesController _controller;
    std::shared_ptr<forms::winform::WinForm> _messageBox;
    platform::events::Subscriptions _messageBoxEvents;
    std::vector<std::function<void()>> _waitingForFreeScreen;
    // The button that closed the last popup, for the answers of restore notices.
    std::string _pressedButton;
    NoticeTexts _noticeTexts;

    bool _configurationRunning = false;
    int _itemsCount = 0;
    int _itemsStarted = 0;

    client::interfaces::gui::GuiEventHandler _depositHandler;
    client::interfaces::gui::GuiEventHandler _fullScreenHandler;

    bool _keyboardLocked = false;
    bool _keyboardLockedOnPopups = false;
    bool _popupKeysEnabled = false;

    client::gui::components::LockScreenPtr _aboutLock;
    forms::about::AboutFormPtr _aboutForm;
    platform::events::Subscriptions _aboutEvents;
};

} // namespace services::gui
