/*
 * Runs the complete app without a window and plays it by sending clicks and actions to the objects
 * on its stage. The constructor points process-wide settings at the test server and the local
 * assets, then builds the stage, the app and the frame pulse; the destructor takes them down in a
 * careful order, as much of that state is shared by the whole process. Nothing moves between
 * calls: runUntil turns the loops, and the methods that wait for a login, a game, a round or a
 * balance are built on it. Methods that read the running game need startGame or startFunGame to
 * have succeeded first.
 */
#include "e2e/StartMenuAppSupport.h"

#include "e2e/RealTimeScheduler.h"

#include "comm/client/queue/CommandQueue.h"
#include "foundation/client/service/ServiceFactory.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/events/MobileEvent.h"
#include "foundation/params/MobileParameter.h"
#include "games/quintel/GameArt.h"
#include "gui/client/interfaces/util/button/BaseButton.h"
#include "gui/content/main/ContentHooks.h"
#include "gui/forms/winForm/WinForm.h"
#include "gui/forms/winForm/WinFormLibrary.h"
#include "host/content/init/ClientServices.h"
#include "host/content/init/MainInit.h"
#include "host/preloader/CommonPreLoader.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"
#include "platform/display/TextField.h"
#include "platform/input/MouseEvent.h"
#include "session/client/interfaces/money/IMoneyServices.h"
#include "session/client/interfaces/money/event/GetCurrentCreditsCompletedEvent.h"
#include "shell/mobile/MobileShellServices.h"
#include "shell/mobile/Velbrook.h"
#include "shell/mobile/symbol/StartMenuSymbols.h"
#include "shell/mobile/view/StartMenuMediator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneGambleLogic.h"
#include "slotgame/common/logic/BrivaneGameStateLogic.h"
#include "slotgame/common/logic/BrivaneLogicCreator.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"
#include "slotgame/components/panel/ICommonPanelGui.h"

#include <chrono>
#include <functional>
#include <thread>

namespace e2e {

namespace {

using client::settings::VariableHolder;
using mobile::view::StartMenuMediator;
using params::MobileParameter;
using platform::display::DisplayObjectContainer;

// One shell for the test program, as the app has one for its run.
mobile::MobileShellServices& shell() {
    // Made at the first call and kept until the program exits, so apps that follow one another in
    // the process install the same object.
    static mobile::MobileShellServices services;
    return services;
}

// A null target is ignored, which lets callers pass the result of a lookup straight in. A control
// that isn't there therefore shows as a later state that is not reached, not as an error here.
void click(const platform::display::DisplayObjectPtr& target) {
    if (target) {
        target->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
            platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
    }
}

// The order decides when more than one screen exists: the splash screen is the fallback, given
// only when none of the other three is there. It may be null, so callers check the result.
std::shared_ptr<DisplayObjectContainer> screenOnView(const StartMenuMediator& menu) {
    if (menu.login()) {
        return menu.login();
    }
    if (menu.logout()) {
        return menu.logout();
    }
    if (menu.funGameSelectionScreen()) {
        return menu.funGameSelectionScreen();
    }
    return menu.splashScreen();
}

// Searches depth first, testing a child itself before looking inside it, and returns the first
// panel found. Children that hold no others end their branch.
std::shared_ptr<components::panel::ICommonPanelGui> panelBelow(const DisplayObjectContainer& parent) {
    for (int i = 0; i < parent.numChildren(); ++i) {
        const auto child = parent.getChildAt(i);
        if (auto panel = std::dynamic_pointer_cast<components::panel::ICommonPanelGui>(child)) {
            return panel;
        }
        if (const auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(child)) {
            if (auto panel = panelBelow(*container)) {
                return panel;
            }
        }
    }
    return nullptr;
}

// An unknown id gives an empty name and not a null pointer, because startGame passes the result on
// as a std::string, which can't be made from null.
const char* buttonOf(const std::string& contentId) {
    for (const auto& game : mobile::symbol::StartMenuSymbols::GAME_BUTTONS) {
        if (contentId == game.contentId) {
            return game.button;
        }
    }
    return "";
}

// The first shown dialog below the object whose text holds the words.
std::shared_ptr<forms::winform::WinForm> dialogSaying(const platform::display::DisplayObjectPtr& object,
                                                      const std::string& words) {
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(object);
    // A hidden container ends the search for its whole branch, so a dialog inside it doesn't count
    // as shown even if its own flag says visible.
    if (!container || !container->visible()) {
        return nullptr;
    }
    if (auto form = std::dynamic_pointer_cast<forms::winform::WinForm>(container)) {
        // A std::function because the lambda calls itself for nested containers. The words must
        // stand within one text field; a sentence split over two fields is not found.
        const std::function<bool(const platform::display::DisplayObjectPtr&)> says =
            [&](const platform::display::DisplayObjectPtr& child) {
                if (auto field = std::dynamic_pointer_cast<platform::display::TextField>(child)) {
                    return field->text().find(words) != std::string::npos;
                }
                auto inner = std::dynamic_pointer_cast<DisplayObjectContainer>(child);
                if (!inner) {
                    return false;
                }
                for (const auto& grandChild : inner->children()) {
                    if (says(grandChild)) {
                        return true;
                    }
                }
                return false;
            };
        // A form without the words is not the end: the search goes on through its children, where
        // another dialog may sit.
        if (says(form)) {
            return form;
        }
    }
    for (const auto& child : container->children()) {
        if (auto form = dialogSaying(child, words)) {
            return form;
        }
    }
    return nullptr;
}

} // namespace

// The order of the members matters: scheduler() reads _ahead, so the clock must be made before the
// tween engine that runs on it.
StartMenuApp::StartMenuApp(const HostAddress& endpoints, Clock clock)
    : _ahead(makeClock(clock)), _tweens(scheduler()) {
    // The art and sounds from this tree, the start-up files from the server.
    const std::string assets = VELBROOK_ASSETS;
    // These folders are static settings, given before the app is created further down so that
    // whatever loads art or sounds finds them set.
    forms::winform::WinFormLibrary::setFolder(assets + "/art/winform");
    mobile::symbol::StartMenuSymbols::setFolder(assets + "/art/startmenu");
    common::view::GameArt::setFolder(assets + "/art");
    common::view::GameSounds::setFolder(assets + "/sounds");
    quintel::GameArt::setFolder(assets + "/art/quintel");
    quintel::GameArt::setSoundFolder(assets + "/sounds/quintel");
    // The same host serves both: the site takes the HTTP port, the data server the socket port.
    const std::string site = endpoints.host + ":" + std::to_string(endpoints.httpPort);
    MobileParameter::CONTENT_LOCATION = "http://" + site;
    MobileParameter::OPERATOR_SITE_HOST = site;
    MobileParameter::START_PARAMETERS["dataServer"] =
        endpoints.host + ":" + std::to_string(endpoints.socketPort);
    // The holder is shared by the process, so a value left by an earlier app is cleared before
    // this one starts.
    VariableHolder::getInstance().CommunicationShema(nullptr);
    // The shell goes in before the client services are provided and before the app is created, so
    // both find it installed.
    content::init::ShellServices::install(&shell());
    content::init::provideClientServices();
    // Leaving the app only raises a counter that the test can read.
    content::main::ContentHooks::setExitHook([this] { ++exits; });
    // Keeps a test from opening a web page.
    StartMenuMediator::openPage = [](const std::string&) {};
    _stage = std::make_shared<platform::display::Stage>(640, 1136);
    _velbrook = mobile::Velbrook::create(_application, _device);
    _stage->addChild(_velbrook);
    // Made last, so no frame is given out before the app is on the stage.
    _pulse = std::make_unique<platform::display::StageFramePulse>(scheduler(), _stage);
}

StartMenuApp::~StartMenuApp() {
    // The pulse stops first, so that no frame reaches an app that is half taken down.
    _pulse.reset();
    // A test may end before the host has loaded or its driver exists, so both are checked.
    if (auto movie = host()) {
        if (auto driver = movie->getMainInit()) {
            driver->resetMainInit();
        }
    }
    StartMenuMediator::init()->switchScreen(std::nullopt);
    StartMenuMediator::init()->shutDown();
    StartMenuMediator::openPage = nullptr;
    _stage->removeChildren();
    // The app is let go before the shell services it was created with are uninstalled.
    _velbrook.reset();
    content::init::ShellServices::install(nullptr);
    forgetTheHostsStart();
}

// Null stands for real time, and scheduler() and runUntil both branch on it.
std::unique_ptr<StartMenuApp::ClockAhead> StartMenuApp::makeClock(Clock clock) {
    if (clock == Clock::RealTime) {
        return nullptr;
    }
    // The process-wide command queue outlives the app: it is made on the real-time loop first.
    client::queue::CommandQueue::getInstance();
    return std::make_unique<ClockAhead>();
}

// Already called from the constructor's initializer list, so it may rely on _ahead and on nothing
// declared after it.
platform::loop::Scheduler& StartMenuApp::scheduler() {
    if (_ahead) {
        return _ahead->scheduler;
    }
    return realTimeScheduler();
}

// The condition is tested before the first turn, so one that already holds returns at once without
// moving the app. It runs again after every turn and should be cheap; it may also act, as
// finishRound's does.
bool StartMenuApp::runUntil(const std::function<bool()>& condition) {
    using Clock = std::chrono::steady_clock;
    // Milliseconds of the clock ahead per turn of the loop.
    constexpr double STEP = 1000.0 / 60;
    // The clock ahead runs at most this many times faster than real time. The server answers in
    // real time, slower on a busy machine; a clock that raced on while the app waits for it would
    // fire the app's own time-outs (a connection's, a game start's) before the answer came.
    constexpr double MOST_AHEAD = 8;
    auto& realTime = realTimeScheduler().context();
    const auto start = Clock::now();
    // The lead is measured from the start of this call, so time that passed between calls, or a
    // lead gained earlier, doesn't count towards the limit.
    const double aheadAtStart = _ahead ? _ahead->scheduler.now() : 0;
    // Generous for a sanitized build on a machine busy at twice its cores.
    const auto giveUp = start + std::chrono::seconds(180);
    while (!condition()) {
        if (Clock::now() > giveUp) {
            return false;
        }
        // A context that ran out of work stays stopped, and its run calls return at once without
        // doing anything until it is restarted.
        if (realTime.stopped()) {
            realTime.restart();
        }
        if (!_ahead) {
            // Waits at most 5 ms for one handler, so the condition and the cap are looked at again
            // soon even when nothing happens.
            realTime.run_one_for(std::chrono::milliseconds(5));
            continue;
        }
        // What was made before the app (the process-wide command queue) keeps real time.
        realTime.poll();
        auto& context = _ahead->scheduler.context();
        if (context.stopped()) {
            context.restart();
        }
        // With work pending, run_one_for itself waits up to a millisecond. With none it returns
        // immediately, and without this sleep the loop would spin at full load while waiting for
        // the server.
        if (context.run_one_for(std::chrono::milliseconds(1)) == 0 && context.stopped()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const double realMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        // After 10 ms of real time the clock ahead may have run 80 ms. Steps of about 16.7 ms are
        // added while it is below that: the fifth brings it to 83.3, and then it waits. It can
        // pass the limit by less than one step.
        if (_ahead->scheduler.now() - aheadAtStart < MOST_AHEAD * realMs) {
            _ahead->scheduler.advance(STEP);
        }
    }
    return true;
}

bool StartMenuApp::atLogin() const {
    return startMenu().login() != nullptr;
}

// The lobby is the screen the mediator calls logout.
bool StartMenuApp::atLobby() const {
    return startMenu().logout() != nullptr;
}

bool StartMenuApp::atFunList() const {
    return startMenu().funGameSelectionScreen() != nullptr;
}

bool StartMenuApp::logIn(const std::string& userName, const std::string& password) {
    auto screen = startMenu().login();
    if (!screen) {
        return false;
    }
    // A field that is missing or isn't a text field is passed over, and the login button is
    // pressed all the same.
    for (const auto& [field, text] :
         {std::pair{"usernameTxt", userName}, std::pair{"passwordTxt", password}}) {
        if (auto input =
                std::dynamic_pointer_cast<platform::display::TextField>(screen->getChildByName(field))) {
            input->setText(text);
        }
    }
    press("loginBut");
    // The wait also ends when the splash screen stands with its loader hidden, so a refused login
    // returns soon and not after the full cap. The last atLobby() then tells the two endings
    // apart.
    return runUntil([this] {
               return atLobby() || (startMenu().splashScreen() && StartMenuMediator::STATE == 0 &&
                                    !startMenu().splashScreen()->getChildByName("loader")->visible());
           }) &&
           atLobby();
}

bool StartMenuApp::chooseFunPlay() {
    auto screen = startMenu().login();
    auto fun =
        screen ? std::dynamic_pointer_cast<DisplayObjectContainer>(screen->getChildByName("playForFunBut"))
               : nullptr;
    // The click goes to the button's inner part named main. The result is read without turning the
    // loop, so the change of screen has to happen while the click is being handled.
    click(fun ? fun->getChildByName("main") : nullptr);
    return atFunList();
}

bool StartMenuApp::startFunGame(const std::string& contentId) {
    // Each step runs only if the one before it succeeded. The host is waited for along with the
    // Login screen because startGame reads it without a check after its wait.
    return runUntil([this] { return host() && atLogin(); }) && chooseFunPlay() && startGame(contentId);
}

bool StartMenuApp::startGame(const std::string& contentId) {
    press(buttonOf(contentId));
    // Three things end the wait: the game is shown, the driver's fatal error form is on display
    // (it has a parent), or the splash screen is back with its loader hidden. The last two are
    // failures, noticed here so that the test needn't wait for the cap.
    const bool shown = runUntil([this] {
        auto driver = host() ? host()->getMainInit() : nullptr;
        const bool failed = driver && driver->fatalErrorForm() && driver->fatalErrorForm()->parent();
        return (driver && driver->gameShown()) || failed ||
               (startMenu().splashScreen() &&
                !startMenu().splashScreen()->getChildByName("loader")->visible());
    });
    // Asked for again, since the wait can end for a reason other than success.
    auto driver = host()->getMainInit();
    return shown && driver && driver->gameShown();
}

// Looks only among the direct children of the screen on view; an unknown name does nothing.
void StartMenuApp::press(const std::string& control) {
    auto screen = screenOnView(startMenu());
    click(screen ? screen->getChildByName(control) : nullptr);
}

// Throws std::bad_cast if the running game's state logic is of another class.
common::logic::BrivaneGameStateLogic& StartMenuApp::gameState() const {
    return dynamic_cast<common::logic::BrivaneGameStateLogic&>(
        *host()->getMainInit()->frameworkFactories().logicFactory->getLogicInstance(
            common::logic::BrivaneLogicCreator::GAME_STATE_LOGIC_ID));
}

void StartMenuApp::invoke(const std::string& actionId, const platform::ObjectPtr& model) const {
    host()->getMainInit()->frameworkFactories().actionsFactory->invokeAction(actionId, model);
}

bool StartMenuApp::gameAtIdle() const {
    // Read from the game, not from an observer that joins it: the first enable can come in the
    // same turn of the loop as the game's framework.
    return gameState().interfaceEnabled() &&
           gameState().GameState() == games::common::mvc::models::CommonGameStateModel::GAME_IDLE;
}

bool StartMenuApp::playRound() {
    if (!runUntil([this] { return gameAtIdle(); })) {
        return false;
    }
    invoke(common::actions::BrivaneActionCreator::START);
    // First waits for the game to leave idle. Without that, finishRound could still see the idle
    // state from before the start and report a round that never began.
    return runUntil([this] { return !gameAtIdle(); }) && finishRound();
}

bool StartMenuApp::finishRound() {
    // A win offers the gamble: it is collected, so that the round ends.
    return runUntil([this] {
        // The condition does the collecting itself: it runs at every turn, so an offer is answered
        // whenever it comes up, and a round without a win simply passes through to idle.
        auto& gamble = dynamic_cast<common::logic::BrivaneGambleLogic&>(
            *host()->getMainInit()->frameworkFactories().logicFactory->getLogicInstance(
                common::logic::BrivaneLogicCreator::GAMBLE_LOGIC_ID));
        if (gamble.state() == common::logic::BrivaneGambleLogic::STATE_GAMBLE_OFFER) {
            invoke(common::actions::BrivaneActionCreator::GAMBLE_COLLECT);
        }
        return gameAtIdle();
    });
}

std::optional<double> StartMenuApp::serverCredits() {
    using client::interfaces::money::event::GetCurrentCreditsCompletedEvent;
    auto factory = VariableHolder::getInstance().getServiceFactory();
    auto money = factory ? factory->getMoneyService() : nullptr;
    if (!money) {
        return std::nullopt;
    }
    // Declared before the subscriptions, whose handler writes to it, so it outlives them when the
    // function returns.
    std::optional<double> credits;
    platform::events::Subscriptions listening;
    listening.add(*money, GetCurrentCreditsCompletedEvent::GET_CURRENT_CREDITS_COMPLETED,
                  [&credits](const platform::events::EventPtr& event) {
                      auto answer = std::dynamic_pointer_cast<GetCurrentCreditsCompletedEvent>(event);
                      // An answer without credits leaves the value unset and the wait goes on.
                      if (answer && answer->credits()) {
                          credits = answer->credits()->amount;
                      }
                  });
    // Asked only after the listener is in place, so that even an answer given at once is heard.
    money->getCurrentCreditsAsync(nullptr);
    // The result needn't be checked: if the cap is reached, credits is still empty and is returned
    // as such.
    runUntil([&credits] { return credits.has_value(); });
    return credits;
}

void StartMenuApp::goToStartMenu() {
    auto game = host()->root_mc();
    // Takes the topmost child, the last one: with three children that is index 2. A game without
    // children sends the event itself. A game has to be on view, as the clip is used without a
    // check.
    auto clip = game && game->numChildren() > 0 ? game->getChildAt(game->numChildren() - 1) : game;
    clip->dispatchEvent(
        std::make_shared<events::MobileEvent>(events::MobileEvent::GO_TO_START_MENU, nullptr, true));
}

std::shared_ptr<components::panel::ICommonPanelGui> StartMenuApp::panel() const {
    return panelBelow(*_stage);
}

bool StartMenuApp::showsDialog(const std::string& words) const {
    return dialogSaying(_stage, words) != nullptr;
}

bool StartMenuApp::pressDialog(const std::string& words) {
    auto form = dialogSaying(_stage, words);
    if (!form) {
        return false;
    }
    // The text may lie at any depth of the form, but the button must be one of its direct
    // children; the first in child order is clicked.
    for (const auto& child : form->children()) {
        if (auto button = std::dynamic_pointer_cast<client::interfaces::util::button::BaseButton>(child)) {
            click(button);
            return true;
        }
    }
    return false;
}

// The empty result covers three cases alike: no screen, no child of that name, or a child that
// isn't a text field.
std::string StartMenuApp::screenText(const std::string& name) const {
    auto screen = screenOnView(startMenu());
    auto field = screen
                     ? std::dynamic_pointer_cast<platform::display::TextField>(screen->getChildByName(name))
                     : nullptr;
    return field ? field->text() : "";
}

StartMenuMediator& StartMenuApp::startMenu() const {
    return *StartMenuMediator::init();
}

// Null until the preloader has the host's movie, which is why the waits above test it before going
// further.
std::shared_ptr<content::init::InitMovie> StartMenuApp::host() const {
    return _velbrook->preloader()->getInit();
}

} // namespace e2e
