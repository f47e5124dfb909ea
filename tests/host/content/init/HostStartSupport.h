/*
 * Runs a host start inside a test with scripted doubles in place of the network services, the
 * shell and the game. The doubles write down what the host sends and stay silent until the test
 * answers, so a test decides the order of connection, key agreement, Init answer, texts and
 * launch. HostStartFixture drives that path: reset, then openInitSession, then launch, then
 * answerGameInit, after which game() has something to return. ScriptedServices keeps the doubles
 * of a test in lists by order of making, and the fixture finds the current ones through two start
 * indices.
 */
#pragma once

#include "comm/client/RecordingTransport.h"
#include "foundation/client/interfaces/restore/IRestoreService.h"
#include "gui/client/interfaces/localization/ILocalizationServices.h"
#include "gui/forms/winForm/WinFormSupport.h"
#include "gui/services/gui/GuiServices.h"
#include "host/client/interfaces/content/ContentDoubles.h"
#include "host/content/init/GameContentStandIn.h"
#include "host/content/init/GameRootClasses.h"
#include "host/content/init/InitMovie.h"
#include "host/content/init/ShellDoubles.h"
#include "mvc/online/mvc/client/interfaces/content/IMvcContent.h"
#include "platform/store/StoreSupport.h"
#include "session/client/interfaces/general/model/InitDataModel.h"
#include "session/client/interfaces/lobby/ILobbyServices.h"
#include "session/client/interfaces/money/model/AddDepositModel.h"
#include "session/client/interfaces/user/IUserServices.h"
#include "slotgame/common/content/BrivaneCommonContentMovie.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace content::init::testing {

// The arguments of one sent Init. The double after the machine id and the two optional strings
// that follow it are not kept, so a test cannot check them here.
struct SentInit {
    std::optional<std::string> contentSessionId;
    std::optional<std::string> loginSessionId;
    double contentId = 0;
    double contentGroupId = 0;
    double configuredContentId = 0;
    double egmId = 0;
    bool restore = false;
};

// Tests inject connection events with fire and read starts to see whether the host opened the
// transport.
class ScriptedTransport : public client::testing::RecordingTransport {
public:
    // Does not call the base. Clearing closed matters for a transport started again after a close,
    // which would otherwise still read as closed.
    void start() override {
        ++starts;
        closed = false;
    }
    // Takes the event's type as text, such as "onConnection", "serverDown" or "transportError".
    void fire(const std::string& type);
    int starts = 0;
};

// The general service of one factory: it records what is sent and answers as the test says.
class ScriptedGeneral : public client::testing::GeneralDouble,
                        public client::interfaces::restore::IRestoreService {
public:
    // Appends and sends nothing back. A restore adds a second entry to the same service, so
    // inits[0] is the ordinary Init and inits[1] the one with restore set.
    void sendInitAsync(const std::optional<std::string>& contentSessionId,
                       const std::optional<std::string>& loginSessionId, double contentId,
                       double contentGroupId, double configuredContentId, double egmId, double,
                       const std::optional<std::string>&, const std::optional<std::string>&,
                       bool isRestore) override {
        inits.push_back({contentSessionId, loginSessionId, contentId, contentGroupId, configuredContentId,
                         egmId, isRestore});
    }
    // The key text is dropped; the count is enough to show that the exchange was begun.
    void sendKeyExchangeStartAsync(const std::string&) override { ++keyExchanges; }
    void selectPosition(const std::vector<std::string>& positionIds) override { positions = positionIds; }
    void startRestoreMode() override { ++restoreModes; }
    // Leaves restoreModes as it is, so that field counts how often the mode was started and does
    // not tell whether it is on now.
    void stopRestoreMode(bool) override {}

    // Goes between the transport's "onConnection" and answer(), the order the tests follow for a
    // session they open by hand.
    void agree();
    // With the default empty restore list the answer names no unfinished game, so a plain start
    // goes on to load the chosen one.
    void answer(const std::string& contentStatus, const std::string& loginStatus,
                const std::string& sessionId,
                std::vector<client::interfaces::general::model::RestoreDataModelPtr> restore = {});
    void showMessage(int type, const std::string& key, const std::string& title, const std::string& message,
                     int option = 1);

    // Grows with each Init and is never cleared here; check its size before indexing it.
    std::vector<SentInit> inits;
    std::vector<std::string> positions;
    int keyExchanges = 0;
    int restoreModes = 0;
};

class ScriptedLobby : public client::interfaces::lobby::ILobbyServices {
public:
    std::string getServiceId() const override { return "LobbyServices"; }
    // Flattens the flag into a fourth number so a launch compares as one vector: content 9, group
    // -1, configured 9 and onlyForFake false give {9, -1, 9, 0}.
    void launchGameAsync(double contentId, double contentGroupId, double configuredContentId,
                         bool onlyForFake) override {
        launches.push_back({contentId, contentGroupId, configuredContentId, onlyForFake ? 1.0 : 0.0});
    }
    void getConfiguredGamesInfoAsync(const platform::ObjectPtr&) override {}
    void answer(const std::string& communicationSettings);

    std::vector<std::vector<double>> launches;
};

class ScriptedUser : public client::interfaces::user::IUserServices {
public:
    std::string getServiceId() const override { return "UserServices"; }
    // A login without a username is stored as an empty string, so the list alone cannot tell it
    // from a login with an empty name. The password and the flag are not recorded.
    void loginUserAsync(const platform::ObjectPtr&, const std::optional<std::string>& username,
                        const std::optional<std::string>&, bool) override {
        logins.push_back(username.value_or(""));
    }
    void
    createUserAsync(const platform::ObjectPtr&,
                    const std::shared_ptr<client::interfaces::user::model::CreateUserModel>& model) override {
        registrations.push_back(model);
    }
    void logoutUser() override { ++logouts; }
    // Reports no user whatever was logged in before, since logins are recorded but never completed
    // here.
    std::optional<std::string> getUserIdentification() const override { return std::nullopt; }
    void getAvatars() override {}
    void setAvatar(const std::shared_ptr<client::interfaces::user::model::SetAvatarModel>&) override {}
    void banUser(const std::shared_ptr<client::interfaces::user::model::BanUserModel>&) override {}

    std::vector<std::string> logins;
    std::vector<std::shared_ptr<client::interfaces::user::model::CreateUserModel>> registrations;
    int logouts = 0;
};

class ScriptedMoney : public client::testing::MoneyDouble {
public:
    void getCurrentCreditsAsync(const platform::ObjectPtr&) override { ++creditRequests; }
    // Reads the amount at once, so the model must not be null. Later changes to the model do not
    // alter the recorded deposit.
    void addDepositAsync(
        const platform::ObjectPtr&,
        const std::shared_ptr<client::interfaces::money::model::AddDepositModel>& model) override {
        deposits.push_back(model->amount);
    }
    int creditRequests = 0;
    std::vector<double> deposits;
};

// Texts whose value is "t:" and the key; the classes arrive when the test says, or at once.
class ScriptedTexts : public client::interfaces::localization::ILocalizationServices {
public:
    void loadLocalization(const std::string&, const std::string& lang, const std::string& className) override;
    std::optional<std::string> getTranslation(const std::optional<std::string>&,
                                              const std::optional<std::string>& className,
                                              const std::optional<std::string>& itemId) const override {
        // The class decides the prefix: item "x" of "currencies" gives "c:x", of another class or
        // of none "t:x". A missing item gives the bare prefix. Tests can thus name the expected
        // text by its key alone.
        return (className == "currencies" ? "c:" : "t:") + itemId.value_or("");
    }
    void translateGUI(const std::shared_ptr<client::interfaces::localization::ITranslatableDisplay>&,
                      const std::optional<std::string>&, const std::optional<std::string>&) override {}
    // The listener is dropped and 0 returned as its id, so nothing that relies on this call will
    // hear of loaded texts.
    platform::events::ListenerId addLocalizationLoadedListener(platform::events::Listener) override {
        return 0;
    }
    void removeLocalizationLoadedListener(platform::events::ListenerId) override {}
    // Delivers the oldest requested class.
    void arrive();

    // When false, a class is delivered by a call of arrive(), one class for each call.
    bool atOnce = true;
    std::vector<std::string> requested;
    // Classes asked for but not yet delivered, oldest first. requested differs in that it keeps
    // the whole history.
    std::vector<std::string> pending;
};

// The services every factory of a test start makes, in the order they were made.
struct ScriptedServices {
    ScriptedServices();
    ~ScriptedServices();

    // Shared ownership keeps a double readable after the host has let go of it, which the restart
    // and close checks depend on.
    std::vector<std::shared_ptr<ScriptedTransport>> transports;
    std::vector<std::shared_ptr<ScriptedGeneral>> generals;
    std::vector<std::shared_ptr<ScriptedLobby>> lobbies;
    std::vector<std::shared_ptr<ScriptedUser>> users;
    std::vector<std::shared_ptr<ScriptedMoney>> money;
    std::vector<std::shared_ptr<ScriptedTexts>> texts;
    // Affects text services made afterwards. Set it to false before reset(), or before a restart,
    // to hold back the texts of that session.
    bool textsAtOnce = true;
};

// A game whose content records what the host did to it, defines the sound and autoplay logics
// every game has, and reports itself configured when the test says.
class StandInContent : public GameContentStandIn,
                       public online::mvc::client::interfaces::content::IMvcContent {
public:
    using GameContentStandIn::GameContentStandIn;
    void startMVC(const std::shared_ptr<online::mvc::client::interfaces::logic::ILogicFactory>& logicFactory,
                  const std::shared_ptr<online::mvc::client::interfaces::views::IViewsFactory>& viewsFactory,
                  const std::shared_ptr<online::mvc::client::interfaces::actions::IActionsFactory>&
                      actionsFactory) override;
    std::optional<std::string> getContentName() const override { return "StandIn"; }

    int mvcStarts = 0;
    static inline int soundToggles = 0;
    static inline int autoStartsOff = 0;
};

// Passes the base a maker that builds StandInContent on the root clip it is given, so the normal
// loading path ends in a content the tests can inspect.
class StandInGame : public common::content::BrivaneCommonContentMovie {
public:
    static inline const std::string NAME = "StandInGame";
    StandInGame()
        : BrivaneCommonContentMovie([](const std::shared_ptr<platform::display::MovieClip>& root) {
              return std::make_shared<StandInContent>(root);
          }) {}
    // Gives null when there is no content yet or it is of another type, so test the result before
    // using it.
    std::shared_ptr<StandInContent> content() const {
        return std::dynamic_pointer_cast<StandInContent>(getContent());
    }
};

// A fun-play start of the stand-in game from the content folder, on scripted services and
// manual time, with the shell's doubles.
class HostStartFixture : public forms::winform::test::WinFormFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // "DO_RESET" with "FINISHED_LOG_PROCESS", then time for the start-up files.
    void reset(bool build = true);
    // Moves the manual time forward; delayed steps of the start do not run on real time, which
    // keeps the waits in the tests exact.
    void advance(double ms);
    // Connects the init session and answers its key agreement and Init.
    void openInitSession(const std::string& contentStatus = "OK", const std::string& loginStatus = "OK");
    // Answers the launch and connects the game connection.
    void launch(const std::string& communicationSettings = "127.0.0.1:9001");
    // Answers the Init last sent on the game connection. A restore needs two calls: the first
    // carries the restore list, the second answers the restore's own Init.
    void answerGameInit(const std::string& contentStatus = "OK", const std::string& loginStatus = "OK",
                        std::vector<client::interfaces::general::model::RestoreDataModelPtr> restore = {});
    // All of it, up to the created game.
    void startToGame();

    // Null until the game is created, which the tests use to show that a refusal or a pending
    // restore loaded nothing.
    std::shared_ptr<StandInGame> game() const;
    // Reads through host, so host must be set first.
    std::shared_ptr<MainInit> driver() const { return host->getMainInit(); }
    // The launches sent on the init connection's lobby service.
    std::vector<std::vector<double>> launches() const {
        // Returns a copy taken from the lobby service made last, so a held result does not grow
        // with later launches. Before a service exists it is empty rather than an error.
        return services->lobbies.empty() ? std::vector<std::vector<double>>{}
                                         : services->lobbies.back()->launches;
    }
    // The services of the last start: its init connection's, then its game connection's.
    ScriptedGeneral& initGeneral() const { return *services->generals.at(_firstGeneral); }
    // The game connection's double is the one made right after the init connection's: with two
    // generals left from an earlier start the indices are 2 and 3. After a socket failure that
    // next place holds the restarted init session instead. at() throws when the double was not
    // made.
    ScriptedGeneral& gameGeneral() const { return *services->generals.at(_firstGeneral + 1); }
    ScriptedTransport& initTransport() const { return *services->transports.at(_firstTransport); }
    ScriptedTransport& gameTransport() const { return *services->transports.at(_firstTransport + 1); }
    // The message box of a GUI service and what it shows.
    std::shared_ptr<forms::winform::WinForm>
    shown(const std::shared_ptr<client::interfaces::gui::IGuiServices>& gui) const;
    bool shows(const std::shared_ptr<client::interfaces::gui::IGuiServices>& gui,
               const std::string& text) const;
    std::shared_ptr<client::interfaces::gui::IGuiServices> initGui() const;
    std::shared_ptr<client::interfaces::gui::IGuiServices> gameGui() const;
    // Presses the only button of the visible message box.
    void pressButton(const std::shared_ptr<client::interfaces::gui::IGuiServices>& gui) const;

    // Declared before host and standIn, so plain member destruction, which runs in reverse, would
    // end those two first.
    std::unique_ptr<ScriptedServices> services;
    ShellDouble shell;
    // Fill in before reset(), so that the start finds the values.
    std::shared_ptr<params::StartParameters> parameters = std::make_shared<params::StartParameters>();
    std::shared_ptr<InitMovie> host;
    std::unique_ptr<GameRootClasses::ExtraEntry> standIn;
    // How often the host asked to end the app. Tests expect 1 after the last button, which also
    // catches a double exit.
    int exits = 0;

private:
    // The remembered login lives in the user's stores: each test keeps its own.
    platform::store::testsupport::TemporaryDataHome _dataHome;
    // Index of the last start's first general service, moved on when a test starts the host more
    // than once.
    std::size_t _firstGeneral = 0;
    std::size_t _firstTransport = 0;
};

} // namespace content::init::testing
