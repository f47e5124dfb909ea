/*
 * Runs the host's own start-up against a dev server and lets a test watch and steer it from
 * outside. The HostApp constructor wraps the service creators to record payloads and keys, fills
 * the static start parameters and builds the host on a stage; start() then sends the event that
 * sets it going. The queries look up the current driver on each call and give a neutral answer
 * while it or its factories do not exist yet, so they can be polled from the beginning. Much of
 * the state lives in process-wide statics, which forgetTheHostsStart puts back when the app is
 * destroyed.
 */
#include "e2e/HostAppSupport.h"

#include "e2e/RealTimeScheduler.h"

#include "comm/client/interfaces/transport/ITransportServices.h"
#include "comm/client/interfaces/transport/event/TransportSendMessageEvent.h"
#include "comm/client/transport/PayloadCodec.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/client/service/ServiceCreators.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "foundation/events/MobileEvent.h"
#include "foundation/params/MobileParameter.h"
#include "games/quintel/GameArt.h"
#include "gui/client/interfaces/gui/IGuiServices.h"
#include "gui/client/localization/LocalizationService2.h"
#include "gui/content/main/ContentHooks.h"
#include "gui/forms/winForm/WinForm.h"
#include "gui/forms/winForm/WinFormLibrary.h"
#include "gui/localization/LocalizationService.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"
#include "platform/display/StageSnapshot.h"
#include "platform/input/MouseEvent.h"
#include "platform/load/TextLoader.h"
#include "platform/net/IoWaitSupport.h"
#include "session/client/interfaces/general/IGeneralServices.h"
#include "session/client/interfaces/general/event/ContentConfiguredEvent.h"
#include "session/client/interfaces/general/event/KeyExchangeDataEvent.h"
#include "session/client/interfaces/general/event/SetGameConfigurationReceivedEvent.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneGambleLogic.h"
#include "slotgame/common/logic/BrivaneGameStateLogic.h"
#include "slotgame/common/logic/BrivaneLogicCreator.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"

#include <nlohmann/json.hpp>

namespace e2e {

using client::settings::VariableHolder;
using params::MobileParameter;

void ConfiguringContent::started() {
    auto general = getServiceFactory()->getGeneralService();
    // The listener is in place before the request goes out, so the answer cannot arrive unheard.
    _listeners.add(*general,
                   client::interfaces::general::event::SetGameConfigurationReceivedEvent::
                       SET_GAME_CONFIGURATION_RESPONSE_RECEIVED,
                   [this](const platform::events::EventPtr&) { configured(); });
    general->getGameConfiguration();
}

// The base class gets a factory instead of a finished content, because ConfiguringContent needs
// the root clip that is passed to the factory.
ConfiguringGame::ConfiguringGame()
    : BrivaneCommonContentMovie([](const std::shared_ptr<platform::display::MovieClip>& root) {
          return std::make_shared<ConfiguringContent>(root);
      }) {}

// Blocks by turning the given context until the login answer is loaded. Gives no value when the
// load does not complete in the wait or the answer carries no LoginSession; otherwise the session
// id, which can be passed to HostApp for real play.
std::optional<std::string> lobbyLogin(boost::asio::io_context& context, const HostAddress& endpoints,
                                      const std::string& userName, const std::string& password) {
    auto loader = std::make_shared<platform::load::TextLoader>();
    bool done = false;
    // Only completion is listened for, so a load that ends any other way shows up as runUntil
    // returning false.
    loader->addEventListener(platform::load::TextLoader::COMPLETE, [&done](const auto&) { done = true; });
    loader->load(platform::net::UrlRequest(
        "http://" + endpoints.host + ":" + std::to_string(endpoints.httpPort) +
        "/ws/LobbyService/LobbyService.svc/login?userName=" + userName + "&password=" + password));
    if (!platform::net::test::runUntil(context, [&done] { return done; })) {
        return std::nullopt;
    }
    // Parsing with exceptions turned off turns malformed text into a discarded value, for which
    // contains() is false, so a bad answer takes the same path as a refused login.
    const auto answer = nlohmann::json::parse(loader->data(), nullptr, false);
    if (!answer.contains("LoginSession")) {
        return std::nullopt;
    }
    return answer["LoginSession"]["LoginSessionId"].get<std::string>();
}

// The static parameters have to be filled before the host is created from them, and the creators
// wrapped before the host asks for a service. A login session id selects real play; without one
// the game starts in fun play.
HostApp::HostApp(const HostAddress& endpoints, GameUnderTest game,
                 const std::optional<std::string>& loginSessionId)
    : _tweens(realTimeScheduler()), _standIn(ConfiguringGame::NAME, [] {
          return common::content::BrivaneCommonContentMovie::create<ConfiguringGame>();
      }) {
    localization::LocalizationService::provideToServiceFactories();
    client::localization::LocalizationService2::provideToServiceFactories();
    // Every transport of the start reports what it sends.
    auto& creators = client::service::ServiceCreators::instance();
    // The new creator keeps the previous one in made and calls it first, so the real transport is
    // still used and only gains a listener. The listener holds its own copy of the _sent pointer
    // instead of this. A null transport is passed through unchanged.
    creators.transport = [made = creators.transport, sent = _sent](const std::string& type) {
        auto transport = made(type);
        if (transport) {
            transport->addEventListener(
                client::interfaces::transport::event::TransportSendMessageEvent::SEND_MESSAGE,
                [sent](const platform::events::EventPtr& event) {
                    if (auto message = std::dynamic_pointer_cast<
                            client::interfaces::transport::event::TransportSendMessageEvent>(event)) {
                        sent->push_back(message->data());
                    }
                });
        }
        return transport;
    };
    // Wrapped in the same way to collect the agreed secret keys, which sent() needs to turn
    // recorded payloads back into text. An event without a key adds nothing.
    creators.general = [made = creators.general, keys = _keys](const auto& factory) {
        auto general = made(factory);
        if (general) {
            general->addEventListener(
                client::interfaces::general::event::KeyExchangeDataEvent::KEY_EXCHANGE_DATA,
                [keys](const platform::events::EventPtr& event) {
                    auto agreed =
                        std::dynamic_pointer_cast<client::interfaces::general::event::KeyExchangeDataEvent>(
                            event);
                    if (agreed && agreed->secretKey()) {
                        keys->push_back(*agreed->secretKey());
                    }
                });
        }
        return general;
    };
    // The start-up files come from the server; the art and sounds from this tree, wherever the
    // tests run.
    forms::winform::WinFormLibrary::setFolder(std::string(VELBROOK_ASSETS) + "/art/winform");
    common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
    common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
    quintel::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art/quintel");
    quintel::GameArt::setSoundFolder(std::string(VELBROOK_ASSETS) + "/sounds/quintel");
    // The hook captures this, so it must not outlive the app; forgetTheHostsStart replaces it with
    // an empty one on destruction.
    content::main::ContentHooks::setExitHook([this] { ++exits; });
    const std::string site = endpoints.host + ":" + std::to_string(endpoints.httpPort);
    MobileParameter::CONTENT_LOCATION = "http://" + site;
    MobileParameter::OPERATOR_SITE_HOST = site;
    MobileParameter::START_PARAMETERS["dataServer"] =
        endpoints.host + ":" + std::to_string(endpoints.socketPort);
    MobileParameter::CONTENT_ID = game.contentId;
    MobileParameter::GAME_CLASS_Name = game.className;
    MobileParameter::REALPLAY = loginSessionId.has_value();
    MobileParameter::SESSIONID = loginSessionId.value_or("");
    VariableHolder::getInstance().CommunicationShema(nullptr);
    _stage = std::make_shared<platform::display::Stage>(client::util::Constants::STAGE_WIDTH,
                                                        client::util::Constants::STAGE_HEIGHT);
    _host = content::init::InitMovie::create(&content::init::MainInit::create, MobileParameter::getParams());
    _stage->addChild(_host);
    // The host is made known here as the stage clip, and the destructor clears the entry again so
    // that the holder does not keep it alive.
    VariableHolder::getInstance().StageMC(_host);
}

// The driver is reset while the host is still on the stage and the shared settings still stand,
// since its shutdown may use both. Only then is the stage emptied and the settings cleared.
HostApp::~HostApp() {
    if (auto current = _host->getMainInit()) {
        current->resetMainInit();
    }
    _stage->removeChildren();
    forgetTheHostsStart();
}

// Works on statics alone and needs no HostApp, so a test that filled them in another way can call
// it too. A value left behind, such as the service factory or the content id, would be met by the
// next start in the same process.
void forgetTheHostsStart() {
    auto& vars = VariableHolder::getInstance();
    vars.setServiceFactory(nullptr);
    vars.DefaultServiceFactory(nullptr);
    vars.setContentLaunchConf(nullptr);
    vars.currentContent(nullptr);
    vars.StageMC(nullptr);
    vars.VexelLoadingStarted(false);
    content::main::ContentHooks::setExitHook([] {});
    MobileParameter::START_PARAMETERS.clear();
    MobileParameter::CONTENT_LOCATION.clear();
    MobileParameter::CONTENT_ID = "-1";
    MobileParameter::GAME_CLASS_Name = "null";
    MobileParameter::REALPLAY = false;
    MobileParameter::SESSIONID = "";
}

void HostApp::start() {
    _host->dispatchEvent(std::make_shared<events::MobileEvent>(
        events::MobileEvent::DO_RESET,
        std::make_shared<platform::Text>(events::MobileEvent::FINISHED_LOG_PROCESS)));
}

// Gives one text for each recorded payload, in the order of sending. Keys are tried in turn until
// a result begins with "<"; a payload that already does is kept as it is. With two keys and a
// payload encoded under the second, the first attempt may throw, which puts the raw payload back,
// and the second yields the text. If no key fits, the outcome of the last attempt stands.
std::vector<std::string> HostApp::sent() const {
    std::vector<std::string> texts;
    for (const auto& payload : *_sent) {
        std::string text = payload;
        for (const auto& key : *_keys) {
            if (text.starts_with("<")) {
                break;
            }
            try {
                // Decoding starts from payload and not from text, so a wrong key that happens to
                // decode does not spoil the attempt with the next one.
                text = client::transport::PayloadCodec::decode(payload, key, false);
            } catch (const std::exception&) {
                text = payload;
            }
        }
        texts.push_back(text);
    }
    return texts;
}

// May be called repeatedly: it does nothing until the driver has a logic factory, and nothing
// again once the observer is registered. Actions that came before the successful call are not
// counted, so it should be polled from early on.
void HostApp::watchGame() {
    auto current = driver();
    // Choosing between the pointer and nullptr yields a temporary copy, whose lifetime the const
    // reference extends to the end of the function.
    const auto& logics = current ? current->frameworkFactories().logicFactory : nullptr;
    if (_observer || !logics) {
        return;
    }
    _observer = std::make_shared<GameObserver>(logics.get());
    logics->defineExternalLogic(GameObserver::ID, _observer);
    for (const auto& action : {games::common::mvc::actions::CommonActionsCreator::ENABLE_INTERFACE_ACTION,
                               games::common::mvc::actions::CommonActionsCreator::DISABLE_INTERFACE_ACTION,
                               common::actions::BrivaneActionCreator::ACCOUNT_WIN_PRESENTATION_DONE_ACTION}) {
        logics->defineExternalLogicAction(action, GameObserver::ID);
    }
}

namespace {

// Gives null when the driver, its logic factory or the logic is absent, or when the logic has
// another type. The pointer does not own the logic, so callers use it at once and do not keep it.
template <typename Logic> const Logic* logicOf(const content::init::MainInit* driver, const std::string& id) {
    const auto& logics = driver ? driver->frameworkFactories().logicFactory : nullptr;
    return logics ? dynamic_cast<const Logic*>(logics->getLogicInstance(id).get()) : nullptr;
}

} // namespace

// Asks the game state logic itself whether the interface is enabled, unlike
// GamePlayFixture::atIdle, so it works without watchGame.
bool HostApp::atIdle() const {
    const auto* state = logicOf<common::logic::BrivaneGameStateLogic>(
        driver().get(), common::logic::BrivaneLogicCreator::GAME_STATE_LOGIC_ID);
    return state && state->interfaceEnabled() &&
           state->GameState() == games::common::mvc::models::CommonGameStateModel::GAME_IDLE;
}

bool HostApp::gambleOffered() const {
    const auto* gamble = logicOf<common::logic::BrivaneGambleLogic>(
        driver().get(), common::logic::BrivaneLogicCreator::GAMBLE_LOGIC_ID);
    return gamble && gamble->state() == common::logic::BrivaneGambleLogic::STATE_GAMBLE_OFFER;
}

// An action invoked before the actions factory exists is dropped silently, so tests wait for a
// state such as atIdle first.
void HostApp::invoke(const std::string& actionId, const platform::ObjectPtr& model) const {
    if (auto current = driver(); current && current->frameworkFactories().actionsFactory) {
        current->frameworkFactories().actionsFactory->invokeAction(actionId, model);
    }
}

// Counts from the moment watchGame registered the observer; 0 means either that it has not or that
// no win presentation has finished since.
int HostApp::roundsAccounted() const {
    if (!_observer) {
        return 0;
    }
    const auto found =
        _observer->seen.find(common::actions::BrivaneActionCreator::ACCOUNT_WIN_PRESENTATION_DONE_ACTION);
    return found == _observer->seen.end() ? 0 : found->second;
}

// The -1 stands for a missing game state logic, which keeps it apart from a real balance of 0.
double HostApp::accountedMoney() const {
    const auto* state = logicOf<common::logic::BrivaneGameStateLogic>(
        driver().get(), common::logic::BrivaneLogicCreator::GAME_STATE_LOGIC_ID);
    return state ? state->CurrentMoney() : -1;
}

platform::display::BitmapDataPtr HostApp::screen() const {
    return platform::display::StageSnapshot::capture(*_stage);
}

bool HostApp::shown() const {
    auto current = driver();
    return current && current->gameShown();
}

// An error form that merely exists does not count; it has to be a direct child of the host.
// Waiting for shown() or failed() thus ends on either outcome of the start.
bool HostApp::failed() const {
    auto current = driver();
    auto form = current ? current->fatalErrorForm() : nullptr;
    return form && form->parent() == _host;
}

// Gives -1 while there is no service factory or it has no gui services.
int HostApp::dialogLevel() const {
    auto factory = VariableHolder::getInstance().getServiceFactory();
    auto gui = factory ? factory->getGuiServices() : nullptr;
    return gui ? gui->getLastMessageLevel() : -1;
}

// Goes through the host's children from the topmost down and clicks the first button of the first
// visible form whose level matches the last message. Hidden forms and forms of other levels are
// passed over, and if nothing matches, nothing is pressed.
void HostApp::pressDialogButton() {
    const int level = dialogLevel();
    for (int i = _host->numChildren() - 1; i >= 0; --i) {
        auto form = std::dynamic_pointer_cast<forms::winform::WinForm>(_host->getChildAt(i));
        if (!form || !form->visible() || form->MessageLevel() != level) {
            continue;
        }
        for (const auto& child : form->children()) {
            if (auto button =
                    std::dynamic_pointer_cast<client::interfaces::util::button::BaseButton>(child)) {
                button->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
                    platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
                // Returning right after the click presses one button only and avoids walking on
                // through child lists that the click's handlers may have changed.
                return;
            }
        }
    }
}

} // namespace e2e
