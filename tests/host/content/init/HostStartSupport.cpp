#include "host/content/init/HostStartSupport.h"

#include "comm/client/interfaces/transport/event/TransportConnectionEvent.h"
#include "foundation/client/service/ServiceCreators.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/events/MobileEvent.h"
#include "foundation/params/MobileParameter.h"
#include "gui/content/main/ContentHooks.h"
#include "gui/localization/interfaces/event/LocalizationFileLoadedEvent.h"
#include "mvc/online/mvc/client/interfaces/actions/IActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/logic/ILogicFactory.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"
#include "mvc/online/mvc/client/interfaces/views/IViewsFactory.h"
#include "platform/loop/TestScheduler.h"
#include "session/client/interfaces/general/event/ContentConfiguredEvent.h"
#include "session/client/interfaces/general/event/InitDataReceivedEvent.h"
#include "session/client/interfaces/general/event/KeyExchangeDataEvent.h"
#include "session/client/interfaces/general/event/ShowMessageReceivedEvent.h"
#include "session/client/lobby/LaunchGameCompletedEvent.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneLogicCreator.h"

namespace content::init::testing {

namespace {

// The game's sound switch, as the sound logic of every game flips it.
class SoundLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;
    void handleAction(const std::string& actionId, const platform::ObjectPtr&,
                      const online::mvc::client::interfaces::actions::InjectedData*) override {
        if (actionId == common::actions::BrivaneActionCreator::TOGGLE_SOUND) {
            // The counter is static because the logic object is created from its class by the
            // factory, and the test holds no pointer to it.
            ++StandInContent::soundToggles;
        }
    }
};

class AutoStartLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;
    // Counts whatever action arrives without looking at its id; startMVC binds only the switch-off
    // action to this logic.
    void handleAction(const std::string&, const platform::ObjectPtr&,
                      const online::mvc::client::interfaces::actions::InjectedData*) override {
        ++StandInContent::autoStartsOff;
    }
};

} // namespace

void ScriptedTransport::fire(const std::string& type) {
    if (type == client::interfaces::transport::event::TransportConnectionEvent::CONNECT) {
        // A connect goes out as its own event class, so a listener that expects that class can use
        // it; other types need nothing beyond their name.
        dispatchEvent(std::make_shared<client::interfaces::transport::event::TransportConnectionEvent>());
    } else {
        dispatchEvent(std::make_shared<platform::events::Event>(type));
    }
}

void ScriptedGeneral::agree() {
    // Parentheses matter here: (16, 7) makes sixteen bytes of value 7, while braces would make a
    // list of the two bytes 16 and 7.
    dispatchEvent(std::make_shared<client::interfaces::general::event::KeyExchangeDataEvent>(
        std::vector<std::uint8_t>(16, 7)));
}

void ScriptedGeneral::answer(const std::string& contentStatus, const std::string& loginStatus,
                             const std::string& sessionId,
                             std::vector<client::interfaces::general::model::RestoreDataModelPtr> restore) {
    auto model = std::make_shared<client::interfaces::general::model::InitDataModel>();
    model->contentSessionStatus = contentStatus;
    model->loginSessionStatus = loginStatus;
    model->contentSessionId = sessionId;
    model->serverVersion = "test 1";
    model->RestoreContents = std::move(restore);
    dispatchEvent(std::make_shared<client::interfaces::general::event::InitDataReceivedEvent>(model));
}

void ScriptedGeneral::showMessage(int type, const std::string& key, const std::string& title,
                                  const std::string& message, int option) {
    auto model = std::make_shared<client::interfaces::general::model::ShowMessageModel>();
    model->type = type;
    model->option = option;
    model->key = key;
    model->title = title;
    model->message = message;
    dispatchEvent(std::make_shared<client::interfaces::general::event::ShowMessageReceivedEvent>(model));
}

void ScriptedLobby::answer(const std::string& communicationSettings) {
    auto conf = std::make_shared<client::interfaces::lobby::model::ContentLaunchConfigurationModel>();
    conf->startupClass = "ServiceFactory";
    conf->communicationSettings = communicationSettings;
    conf->hideUserToolbar = 1;
    // The info object is used without being created here, so the configuration model must bring
    // its own.
    conf->info->name = "Game 9";
    conf->info->contentId = 9;
    conf->info->configuredContentId = 9;
    dispatchEvent(std::make_shared<client::lobby::LaunchGameCompletedEvent>(conf));
}

void ScriptedTexts::loadLocalization(const std::string&, const std::string&, const std::string& className) {
    // Two lists for one request: requested keeps the full record for the test, while pending holds
    // what has not been delivered.
    requested.push_back(className);
    pending.push_back(className);
    if (atOnce) {
        // Delivers inside the call, so the caller's listener runs before loadLocalization returns.
        // It delivers the oldest pending request, which is this one if the queue was empty.
        arrive();
    }
}

void ScriptedTexts::arrive() {
    if (pending.empty()) {
        return;
    }
    // First in, first out: after requests for A and B, the first call delivers A and the second B.
    // The name is copied and taken off the queue before the event goes out, so a listener that
    // asks for more texts finds the queue in order. With nothing pending the call does nothing.
    const auto className = pending.front();
    pending.erase(pending.begin());
    dispatchEvent(
        std::make_shared<localization::interfaces::event::LocalizationFileLoadedEvent>("en", className));
}

// Replaces the creators in the shared registry. The lambdas capture this object, so it must stay
// at its address and outlive any use of them. Each new service is also kept in a list, which lets
// a test reach the newest with back() and older ones by index.
ScriptedServices::ScriptedServices() {
    auto& creators = client::service::ServiceCreators::instance();
    creators.transport = [this](const std::string&) {
        transports.push_back(std::make_shared<ScriptedTransport>());
        return transports.back();
    };
    creators.general = [this](const auto&) {
        generals.push_back(std::make_shared<ScriptedGeneral>());
        return generals.back();
    };
    creators.restore = [](const auto& factory) {
        // No separate restore service is made: the factory's general service is cast to the
        // restore interface, and the result is null if it does not implement that.
        return std::dynamic_pointer_cast<client::interfaces::restore::IRestoreService>(
            factory->getGeneralService());
    };
    creators.lobby = [this](const auto&) {
        lobbies.push_back(std::make_shared<ScriptedLobby>());
        return lobbies.back();
    };
    creators.user = [this](const auto&) {
        users.push_back(std::make_shared<ScriptedUser>());
        return users.back();
    };
    creators.money = [this](const auto&) {
        money.push_back(std::make_shared<ScriptedMoney>());
        return money.back();
    };
    creators.localization = [this](const std::string&) {
        texts.push_back(std::make_shared<ScriptedTexts>());
        // Copied when the service is created, so a later change of textsAtOnce affects only
        // services made after it.
        texts.back()->atOnce = textsAtOnce;
        return texts.back();
    };
}

ScriptedServices::~ScriptedServices() {
    // Assigning fresh creators drops the lambdas that point to this object before it goes away.
    client::service::ServiceCreators::instance() = client::service::ServiceCreators();
}

void StandInContent::startMVC(
    const std::shared_ptr<online::mvc::client::interfaces::logic::ILogicFactory>& logicFactory,
    const std::shared_ptr<online::mvc::client::interfaces::views::IViewsFactory>&,
    const std::shared_ptr<online::mvc::client::interfaces::actions::IActionsFactory>& actionsFactory) {
    using online::mvc::client::interfaces::logic::LogicClass;
    using online::mvc::client::interfaces::logic::LogicStates;
    ++mvcStarts;
    logicFactory->defineLogic(common::logic::BrivaneLogicCreator::SOUND_ON_OFF_LOGIC_ID,
                              LogicClass::of<SoundLogic>("SoundLogic"), LogicStates::STATELESS);
    logicFactory->defineLogic("AutoStartLogic", LogicClass::of<AutoStartLogic>("AutoStartLogic"),
                              LogicStates::STATEFULL);
    actionsFactory->defineAction(common::actions::BrivaneActionCreator::SWITCH_OFF_AUTO_START, nullptr);
    // Links the action to the logic by name, so the string must match the one given to defineLogic
    // above.
    logicFactory->defineLogicAction(common::actions::BrivaneActionCreator::SWITCH_OFF_AUTO_START,
                                    "AutoStartLogic");
}

void HostStartFixture::SetUp() {
    WinFormFixture::SetUp();
    client::testing::testScheduler();
    // Installed before the host is created below, so that services the host asks for come from the
    // scripts.
    services = std::make_unique<ScriptedServices>();
    // Static counters outlive a test and have to start from zero.
    StandInContent::soundToggles = 0;
    StandInContent::autoStartsOff = 0;
    standIn = std::make_unique<GameRootClasses::ExtraEntry>(
        StandInGame::NAME, &common::content::BrivaneCommonContentMovie::create<StandInGame>);
    chooseFunPlay(*parameters);
    params::MobileParameter::GAME_CLASS_Name = StandInGame::NAME;
    ::content::main::ContentHooks::setExitHook([this] { ++exits; });
    client::settings::VariableHolder::getInstance().TransportType("Socket");
    host = InitMovie::create(&MainInit::create, parameters);
    // The holder can be given the movie only after it exists, so this comes last.
    client::settings::VariableHolder::getInstance().StageMC(host);
}

// Takes things down against the order of SetUp. The main init is reset while the host and the
// scripted services still exist, then the holder lets go of its objects, and the services go after
// that. The check for a null host covers a SetUp that stopped early.
void HostStartFixture::TearDown() {
    if (auto current = host ? host->getMainInit() : nullptr) {
        current->resetMainInit();
    }
    host.reset();
    auto& vars = client::settings::VariableHolder::getInstance();
    vars.setServiceFactory(nullptr);
    vars.DefaultServiceFactory(nullptr);
    vars.setContentLaunchConf(nullptr);
    vars.currentContent(nullptr);
    vars.StageMC(nullptr);
    vars.RestoreMode(false);
    vars.VexelLoadingStarted(false);
    standIn.reset();
    services.reset();
    ::content::main::ContentHooks::setExitHook([] {});
    params::MobileParameter::CONTENT_ID = "-1";
    params::MobileParameter::GAME_CLASS_Name = "null";
    WinFormFixture::TearDown();
}

void HostStartFixture::reset(bool build) {
    platform::ObjectPtr payload;
    if (build) {
        // The text payload is what asks for a build; without it the event carries null and the
        // steps below are skipped.
        payload = std::make_shared<platform::Text>(::events::MobileEvent::FINISHED_LOG_PROCESS);
    }
    host->dispatchEvent(std::make_shared<::events::MobileEvent>(::events::MobileEvent::DO_RESET, payload));
    if (build) {
        // Noted before time moves, so these are the indexes of the first services the coming ticks
        // create. With two generals already in the list, the next one gets index 2.
        _firstGeneral = services->generals.size();
        _firstTransport = services->transports.size();
        // Ten steps of 10 ms and not one of 100, so that work scheduled during one step can run in
        // a later one.
        for (int i = 0; i < 10; ++i) {
            advance(10);
        }
    }
}

void HostStartFixture::advance(double ms) {
    client::testing::testScheduler().advance(ms);
}

void HostStartFixture::openInitSession(const std::string& contentStatus, const std::string& loginStatus) {
    // The order is that of a session: connection, key exchange, then init data. The transport and
    // the general service must already exist, so reset() comes first.
    initTransport().fire("onConnection");
    initGeneral().agree();
    initGeneral().answer(contentStatus, loginStatus, "init-session");
}

void HostStartFixture::launch(const std::string& communicationSettings) {
    // Calling back() on an empty list is undefined, so the init session must have led to a lobby
    // service before this.
    services->lobbies.back()->answer(communicationSettings);
    // The init part has the transport at _firstTransport, so a game transport exists only if the
    // list goes beyond it: with an index of 0, at least two are needed. If the launch opened none,
    // there is nothing to connect and the step ends.
    if (services->transports.size() > _firstTransport + 1) {
        gameTransport().fire("onConnection");
        gameGeneral().agree();
    }
}

void HostStartFixture::answerGameInit(
    const std::string& contentStatus, const std::string& loginStatus,
    std::vector<client::interfaces::general::model::RestoreDataModelPtr> restore) {
    // The session id differs from the init-session used earlier, so a test can tell the two
    // sessions apart.
    gameGeneral().answer(contentStatus, loginStatus, "game-session", std::move(restore));
}

void HostStartFixture::startToGame() {
    reset();
    openInitSession();
    launch();
    answerGameInit();
}

std::shared_ptr<StandInGame> HostStartFixture::game() const {
    // Null if there is no current content or it is of another class.
    return std::dynamic_pointer_cast<StandInGame>(
        client::settings::VariableHolder::getInstance().currentContent());
}

// The topmost visible message box of the level that the GUI service shows, in the host movie.
std::shared_ptr<forms::winform::WinForm>
HostStartFixture::shown(const std::shared_ptr<client::interfaces::gui::IGuiServices>& gui) const {
    const int level = gui ? gui->getLastMessageLevel() : -1;
    // Children with a higher index are drawn on top, so counting down finds the topmost first.
    // Without a GUI service the level is -1, and a level of 0 or less ends the loop before it
    // starts.
    for (int i = host->numChildren() - 1; level > 0 && i >= 0; --i) {
        auto form = std::dynamic_pointer_cast<forms::winform::WinForm>(host->getChildAt(i));
        if (form && form->visible() && form->MessageLevel() == level) {
            return form;
        }
    }
    return nullptr;
}

bool HostStartFixture::shows(const std::shared_ptr<client::interfaces::gui::IGuiServices>& gui,
                             const std::string& text) const {
    auto form = shown(gui);
    // False both when no box is up and when the box does not hold the text.
    return form && fieldHolding(*form, text) != nullptr;
}

std::shared_ptr<client::interfaces::gui::IGuiServices> HostStartFixture::initGui() const {
    // The init part uses the default factory and the game its own, which is what separates this
    // from gameGui(). Both return null while their factory is missing.
    auto factory = client::settings::VariableHolder::getInstance().DefaultServiceFactory();
    return factory ? factory->getGuiServices() : nullptr;
}

std::shared_ptr<client::interfaces::gui::IGuiServices> HostStartFixture::gameGui() const {
    auto factory = client::settings::VariableHolder::getInstance().getServiceFactory();
    return factory ? factory->getGuiServices() : nullptr;
}

void HostStartFixture::pressButton(const std::shared_ptr<client::interfaces::gui::IGuiServices>& gui) const {
    auto form = shown(gui);
    // A failed ASSERT leaves only this helper, not the calling test, which goes on with the
    // failure recorded. Both checks are needed before front() is used.
    ASSERT_NE(form, nullptr);
    auto buttons = buttonsOf(*form);
    ASSERT_FALSE(buttons.empty());
    click(buttons.front());
}

} // namespace content::init::testing
