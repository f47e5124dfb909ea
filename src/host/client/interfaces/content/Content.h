#pragma once

#include "foundation/client/gui/components/LockScreen.h"
#include "gui/client/interfaces/gui/ConfigFormModel.h"
#include "gui/forms/about/AboutFormModel.h"
#include "host/client/interfaces/content/ContentAnnouncements.h"
#include "host/client/interfaces/content/IContentBetting.h"
#include "mvc/online/mvc/client/interfaces/content/IContent.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Point.h"
#include "platform/display/TextFormat.h"
#include "platform/events/EventDispatcher.h"
#include "session/client/interfaces/chatGUI/model/ChatConfigModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace client::interfaces::game::model {
class PrimaryWagerResponseModel;
}

namespace client::interfaces::content {

class SyncContentLoading;
namespace betting {
class ContentBetHandlers;
}

// The framework's base content for contents that do not run on the action/logic/view framework:
// bound to one service factory between startContent and stopContent, it loads its three text
// classes one after another, shows popups with an optional full-screen lock, acknowledges restore
// events, ends the session with a last dialog and stores the ambience-sound choice.
class Content : public virtual platform::events::EventDispatcher,
                public online::mvc::client::interfaces::content::IContent {
public:
    using ServiceFactoryPtr = std::shared_ptr<::client::interfaces::service::IServiceFactory>;
    using ClipPtr = std::shared_ptr<platform::display::DisplayObjectContainer>;
    using Callback = ::client::interfaces::gui::FormCallback;

    static inline const std::string LOCALIZATION_CLASSNAME = "baseContent";
    static inline const std::string LOCALIZATION_CURRENCY_CLASSNAME = "currencies";
    static inline const std::string LOCALIZATION_WINFORM_CLASSNAME = "winform";
    static inline const std::string LOGGER_NAME = "net.lumora.online.client.content.Content";
    static inline const std::string RELOAD_ADDRESS = "javascript:window.location.reload();";
    static inline const std::string AMBIENCE_SOUND_ITEM = "ambienceSound";
    static constexpr double SYNC_DELAY_MS = 50;
    static constexpr std::int32_t CONTENT_WIDTH = 1024;
    static constexpr std::int32_t CONTENT_HEIGHT = 768;
    static constexpr std::uint32_t ANNOUNCEMENT_TEXT_COLOR = 4194304;
    static constexpr double ANNOUNCEMENT_TEXT_SIZE = 25;

    // mainClip: the host clip the content belongs to; can be none.
    explicit Content(const ClipPtr& mainClip);
    ~Content() override;

    // Ends the application; the event is ignored, so it serves as a listener or popup callback.
    static void closeApp(const platform::events::EventPtr& event = nullptr);
    // Asks the hosting web page to close its window; without one it returns at once.
    static void CloseBrowserWindow();
    // Asks the hosting web page to reload itself.
    static void reloadContent(const platform::events::EventPtr& event = nullptr);

    ClipPtr mainMovieMC() const { return _mainMovie_mc.lock(); }
    void setContentInfo(
        const std::shared_ptr<::client::interfaces::lobby::model::ContentInfoModel>& info) override {
        _contentConfiguration = info;
    }
    std::shared_ptr<::client::interfaces::lobby::model::ContentInfoModel> ContentInfo() const override {
        return _contentConfiguration;
    }
    const std::optional<std::string>& GameId() const { return _currentGameID; }
    // Also the game id of the bet bookkeeping.
    void GameId(std::optional<std::string> value);
    const std::optional<std::string>& GameDisplayId() const { return _currentGameDisplayID; }
    void GameDisplayId(std::optional<std::string> value) { _currentGameDisplayID = std::move(value); }
    const std::optional<std::string>& HelpURL() const { return _helpURL; }
    void HelpURL(std::optional<std::string> value) { _helpURL = std::move(value); }
    const std::optional<std::string>& TableName() const { return _tableName; }
    void TableName(std::optional<std::string> value);
    // The table-game handlers; none by default.
    void setBetting(std::shared_ptr<IContentBetting> betting) { _betting = std::move(betting); }
    // The money, round and bet handlers and operations, with the bet bookkeeping.
    betting::ContentBetHandlers& bets() { return *_bets; }
    // Bets per wager command of the bookkeeping; 0: no limit.
    virtual std::int32_t MaxBetsPerMsg() const { return 0; }

    void startContent(const ServiceFactoryPtr& serviceFac) override;
    void stopContent() override;
    void notifyContentAboutDisconnect() override;
    std::int32_t getContentWidth() const override { return CONTENT_WIDTH; }
    std::int32_t getContentHeight() const override { return CONTENT_HEIGHT; }
    ServiceFactoryPtr getServiceFactory() const override { return _serviceFactory; }
    std::shared_ptr<::client::interfaces::framework::FrameworkConfigurationModel>
    getFrameworkConfiguration() const override;

    // The text of the key in the class; without a class, in "baseContent" with no checks.
    std::string getTranslations(const std::string& translName,
                                const std::optional<std::string>& className = std::nullopt) const;
    // The popup's id, or -2 when a popup of a higher level is up.
    int showMessage(Callback callback, const std::string& messageTitle, const std::string& messageBody,
                    int messageType, int optionType,
                    client::gui::components::LockScreenPtr screenLocker = nullptr,
                    ::client::interfaces::winform::IBackgroundPtr background = nullptr,
                    std::optional<platform::display::TextFormat> titleFormatting = std::nullopt,
                    std::optional<platform::display::TextFormat> messageFormatting = std::nullopt,
                    bool hideText = false, ClipPtr container = nullptr, int priority = 1,
                    bool transparent = false,
                    std::optional<platform::display::Point> location = std::nullopt);
    void hideMessage(int messageToHide = -1);
    void showHelp(const ClipPtr& source, std::function<void()> callback, const std::string& gameName,
                  const std::string& helpText, bool showLicense = true,
                  const std::optional<std::string>& skinName = std::nullopt);
    void showAbout(const std::shared_ptr<forms::about::AboutFormModel>& model);
    void showOptionsScreen(platform::events::Listener callback, bool lock);
    // Asks the host for the lobby.
    void unloadGame();
    // Asks the menu toolbar, through the host, for the chips of a text such as "red|1;blue|5".
    void reconfigureMenuToolbar(const std::optional<std::string>& configuredChips);
    // A dialog callback: asks the host for the registration form.
    void showRegisterDialog(const platform::events::EventPtr& winFormEvent = nullptr);
    // A dialog callback: the "deposit" button asks the host for the lobby.
    void handleNotEnoughCreditsMessage(const platform::events::EventPtr& winFormEvent);
    // Places chips of PKAI_CHIP_VALS worth the stake on the position.
    void omAutobetCycle(const platform::display::DisplayObjectPtr& positionClip, double stake);
    std::vector<double> PKAI_CHIP_VALS;
    // The announcement bar, none unless a subclass sets one, and the running announcement.
    ContentAnnouncements& announcements() { return _announcements; }
    // Runs 50 ms after each start, through the loading synchronizer.
    void startLoadingComponents();
    // The session-ending dialog, whose button ends the app; the content then hears nothing more.
    void closeBrowserWindow(const platform::events::EventPtr& event = nullptr);
    void updateAmbianceSoundSettings(const std::string& correlation, bool value);
    void readAmbianceSoundSettings(const std::string& correlation);

    bool localizationLoaded() const { return _localizationLoaded; }
    bool disconnected() const { return _disconnected; }
    client::gui::components::LockScreenPtr screenLocker() const { return _screenLockerEntireScreen; }

protected:
    // The separate chat server the content information names; none without one.
    std::optional<::client::interfaces::chatGUI::model::ChatExternalServerInfo>
    GetExternalChatServerInfo() const;
    void removeAllEventListeners();
    void handleDisconnectEvent(const platform::events::EventPtr& event = nullptr);
    void loadLocalization();
    virtual bool localizationReady(const std::string& className);
    virtual void lockEntireScreen(double screenAlpha = 0);
    virtual void unlockEntireScreen();
    void closeConnection();
    void dispatchConfigurationCompleteEvent();
    // Money, round and bet traffic, handled by the bet handlers; a picked chip is only logged.
    virtual void eventHandler(const platform::events::EventPtr& event);
    void handleChipSelected(const platform::events::EventPtr& event);
    // A hook of a game that adds coins by itself after a wager answer; the base does nothing.
    virtual void omAutoAddCoins(
        const std::shared_ptr<::client::interfaces::game::model::PrimaryWagerResponseModel>& wagerAnswer);
    virtual void handleBetPhaseChanged(const platform::events::EventPtr& event);
    virtual void changeCredits(const platform::events::EventPtr& event);
    virtual void setDemoPlayText(const std::string& value);
    virtual void messageLoaded(int messageId);
    virtual void lockContent();
    virtual void unlockContent();
    // In demo play, adds the demo clip and, when asked, the demo notice.
    void checkDemoPlay(const std::shared_ptr<platform::display::DisplayObject>& demoPlayMovie,
                       bool showDemoMessage = true, bool reqDemoMoney = false);
    double checkDemoGameWithdrawAmountLimit() const;

    bool _disconnected = false;
    bool _configurationEventDispatched = false;
    bool _exitDialogOpened = false;
    // A self-exclusion page is configured, for a content that shows such a button.
    bool _selfExclusionButton = false;

private:
    // The bet handlers are the content's own, kept in a class of their own.
    friend class betting::ContentBetHandlers;

    void registerServiceListeners();
    void listenOnce(platform::events::EventDispatcher& source, const std::string& type,
                    void (Content::*handler)(const platform::events::EventPtr&));
    void restoreStarted(const platform::events::EventPtr& event);
    void restoreCompleted(const platform::events::EventPtr& event);
    void restoreMsgHandled(const platform::events::EventPtr& event);
    void restoreDone(const platform::events::EventPtr& event);
    void reportDone(const platform::events::EventPtr& event);
    void localizationArrived(const std::string& className);
    void browserClosed(const platform::events::EventPtr& event);
    void checkPlayForFunMode();
    void checkSelfExclusion();
    ContentAnnouncements::Hooks announcementHooks();
    void announcementPopupClosed();
    std::string guiLanguage() const;

    std::weak_ptr<platform::display::DisplayObjectContainer> _mainMovie_mc;
    ServiceFactoryPtr _serviceFactory;
    std::shared_ptr<::client::interfaces::lobby::model::ContentInfoModel> _contentConfiguration;
    std::shared_ptr<IContentBetting> _betting;
    std::unique_ptr<betting::ContentBetHandlers> _bets;
    std::optional<std::string> _currentGameID;
    std::optional<std::string> _currentGameDisplayID;
    std::optional<std::string> _helpURL;
    std::optional<std::string> _tableName;
    client::gui::components::LockScreenPtr _screenLockerEntireScreen;
    std::shared_ptr<SyncContentLoading> _syncContent;
    bool _localizationLoaded = false;
    platform::events::Subscriptions _clipListeners;
    platform::events::Subscriptions _serviceListeners;
    platform::events::Subscriptions _localizationListeners;
    platform::events::Subscriptions _storageListeners;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    ContentAnnouncements _announcements{announcementHooks()};
};

// Calls the content's startLoadingComponents shortly after a start, unless stopped first.
class SyncContentLoading {
public:
    // startLoading: the content's call, which must stay safe to make after the content is gone.
    explicit SyncContentLoading(std::function<void()> startLoading);
    void loadComponents();
    void loadingFinished();
    void stopContent();
    void mergeBackAndFront() {}
    bool closed() const { return _closed; }

private:
    std::function<void()> _startLoading;
    bool _loading = false;
    bool _closed = false;
};

} // namespace client::interfaces::content
