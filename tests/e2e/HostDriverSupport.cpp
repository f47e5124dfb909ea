/*
 * Walks a client through a game start and its rounds, one request at a time: each step sends
 * through a client service and then runs the io context until the matching event arrives or the
 * wait ends. The start is a chain of && calls, so a step that fails stops the ones after it and
 * leaves its reason in _failure. Listeners set on the game connection count idles and wager
 * answers, and the round methods compare those counters with values taken before they send. Login,
 * launch and restore state also passes through the process-wide VariableHolder, which the
 * destructor puts back.
 */
#include "e2e/HostDriverSupport.h"

#include "comm/client/transport/TransportServiceInfo.h"
#include "e2e/RealTimeScheduler.h"
#include "foundation/client/interfaces/restore/RestoreStatusEvent.h"
#include "foundation/client/settings/VariableHolder.h"
#include "platform/net/IoWaitSupport.h"
#include "platform/number/NumberText.h"
#include "session/client/interfaces/betting/model/BetInfoModel.h"
#include "session/client/interfaces/betting/model/BetType.h"
#include "session/client/interfaces/game/event/GameIdleEvent.h"
#include "session/client/interfaces/game/event/PrimaryGameEndedResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/PrimaryWagerResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/SecondaryGameEndedResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/SecondaryGameRejectedResponseEvent.h"
#include "session/client/interfaces/game/event/SecondaryWagerResponseReceivedEvent.h"
#include "session/client/interfaces/general/event/SetGameConfigurationReceivedEvent.h"
#include "session/client/interfaces/lobby/ILobbyServices.h"
#include "session/client/interfaces/money/IMoneyServices.h"
#include "session/client/interfaces/money/event/GetCurrentCreditsCompletedEvent.h"
#include "session/client/interfaces/user/IUserServices.h"
#include "session/client/interfaces/user/event/LoginUserCompletedEvent.h"
#include "session/client/lobby/LaunchGameCompletedEvent.h"

#include <algorithm>

namespace e2e {

namespace game = client::interfaces::game;
namespace betting = client::interfaces::betting::model;
using client::settings::VariableHolder;
using platform::events::typedListener;

namespace {

constexpr const char* GAME_PATH = "/QxRgs/GameApi/Service/";
// A gamble answer in this state leaves the round open, so gambleOnRed still has to decline through
// collect.
constexpr const char* GAMBLE_OFFERED_AGAIN = "GameCycleStates.SecondaryGameChoice";
// More game ends than any round of free games asks for.
constexpr int MAX_UNFINISHED_ENDS = 200;

// The text of a named parameter, empty when there is none.
std::string namedText(const client::interfaces::general::model::GenericParamsModel& model,
                      const std::string& name) {
    // A missing parameter and one whose value is not a Text both end as the empty string, so
    // callers cannot tell the two apart.
    const auto parameter = model.GetNamedParameter(name);
    const auto text = parameter ? std::dynamic_pointer_cast<platform::Text>(parameter->value()) : nullptr;
    return text ? text->value() : std::string();
}
// Compared with the state in each closing answer to set _answeredIdle, which idle() may accept in
// place of the GameIdle push.
constexpr const char* IDLE = "GameCycleStates.GameIdleActive";

// The entry of an unfinished game holds its ids as text, while InitRequest takes them as numbers.
double numberOf(const std::string& text) {
    return platform::number::toNumber(text);
}

} // namespace

// The wager carries exactly one bet, so the stake is also the whole wager. The id of the round is
// not chosen here: playRound reads it from the answer.
std::shared_ptr<betting::MakeBetModel> wagerOf(double stake) {
    auto bet = std::make_shared<betting::BetModel>();
    bet->betId("bet-1");
    bet->stake(stake);
    bet->betType(betting::BetType::BET_PER_GAME);
    bet->position("ALL");
    auto wager = std::make_shared<betting::MakeBetModel>();
    wager->addBet(bet);
    wager->currencyBet("EUR");
    wager->gameId("");
    return wager;
}

// Members are initialised in the order of their declaration, and _stage is declared before _pulse,
// so the pulse is built on a stage that already exists. Keep that order in the header.
HostDriver::HostDriver(boost::asio::io_context& context, ServerEndpoints endpoints)
    : _context(context), _endpoints(std::move(endpoints)),
      _stage(std::make_shared<platform::display::Stage>(640, 1136)),
      _pulse(std::make_unique<platform::display::StageFramePulse>(realTimeScheduler(), _stage)) {
    // The restore replay is paced by the stage's frames.
    VariableHolder::getInstance().StageMC(_stage);
}

// The listeners capture this and write to its counters, so they go before the connection they
// listen on. The settings outlive the driver; without the resets, the next start in the same
// process would find this one's services, launch, stage and login.
HostDriver::~HostDriver() {
    _gameListeners.clear();
    _game.reset();
    _init.reset();
    auto& settings = VariableHolder::getInstance();
    settings.setServiceFactory(nullptr);
    settings.setContentLaunchConf(nullptr);
    settings.StageMC(nullptr);
    settings.RestoreMode(false);
    settings.ContentSessionId(std::nullopt);
    settings.loginId(std::nullopt);
    settings.username(std::nullopt);
    settings.PlayForFun(false);
}

// Returns the event, or null when the wait failed, in which case _failure is set. The listener
// writes to the local `heard`, so its subscription is held locally too and must not outlive the
// call.
template <typename Event>
std::shared_ptr<Event> HostDriver::await(platform::events::EventDispatcher& source, const std::string& type,
                                         const std::function<void()>& action, const std::string& step) {
    std::shared_ptr<Event> heard;
    platform::events::Subscriptions listening;
    // The first event of the type is the answer; a later one heard during the same wait does not
    // replace it.
    listening.add(source, type, typedListener<Event>([&heard](const auto& event) {
                      if (!heard) {
                          heard = event;
                      }
                  }));
    // Runs after the listener is in place, so an answer raised while the action is still running
    // is heard as well.
    action();
    return waitFor([&heard] { return heard != nullptr; }, step) ? heard : nullptr;
}

// A lost game connection ends the wait: nothing more comes on it.
bool HostDriver::waitFor(const std::function<bool()>& condition, const std::string& step) {
    // The run can end for three reasons: the condition holds, the connection is lost, or the time
    // cap is reached. The condition is therefore checked again below, and an answer that came just
    // before the loss still counts as success.
    platform::net::test::runUntil(_context, [&] { return condition() || connectionLost(); });
    if (condition()) {
        return true;
    }
    // An earlier text is kept, so a later wait that fails as a consequence does not hide the first
    // cause.
    if (_failure.empty()) {
        _failure =
            step + (connectionLost() ? " did not come before the connection was lost" : " did not come");
    }
    return false;
}

// The step log keeps its earlier entries, so a link that came back with an accepted Init raises
// the count, for example from 1 to 2. Callers compare it with an older count to notice a new
// session.
long HostDriver::sessionsOpened() const {
    return _game ? std::count(_game->steps.begin(), _game->steps.end(), "initDataReceived OK") : 0;
}

// After a link came back, nothing goes out before its session is set up again.
bool HostDriver::sessionReady() {
    // Reads _game without a check, so it needs an open game connection. The log is searched anew
    // at each check because entries are added while the context runs.
    return waitFor(
        [this] {
            const auto& steps = _game->steps;
            const auto connected = std::find(steps.rbegin(), steps.rend(), "onConnection");
            const auto accepted = std::find(steps.rbegin(), steps.rend(), "initDataReceived OK");
            // These are reverse iterators, so the smaller one is the later entry. With the steps
            // onConnection, OK, onConnection, `accepted` is at 1 and `connected` at 0, so the wait
            // goes on; the next OK puts them at 0 and 1 and ends it. With neither entry both are
            // rend() and the result is false.
            return accepted < connected;
        },
        "the session of the link opened again");
}

// False as long as there is no game connection, so waits on the init connection end by their
// answer or the time cap.
bool HostDriver::connectionLost() const {
    return _game && _game->saw("onDisconnection");
}

// `server` and `port` may come from the launch configuration, but the URL is built on the
// configured host, so a launch that names another server does not move the URL.
client::interfaces::transport::ITransportServiceInfoPtr
HostDriver::endpointFor(const std::string& server, std::uint16_t port, std::uint16_t httpPort) const {
    auto data = std::make_shared<client::transport::TransportServiceInfo>();
    data->server(server);
    data->port(port);
    // The polling transport keeps the configured game endpoint.
    data->url("http://" + _endpoints.host + ":" + std::to_string(httpPort) + GAME_PATH);
    return data;
}

// Null until openGameConnection has made the connection. The round methods use the result
// unchecked, so they may be called only after openGame has succeeded.
std::shared_ptr<game::IGameServices> HostDriver::gameService() const {
    return _game ? _game->factory()->getGameService() : nullptr;
}

bool HostDriver::startGame(const GameChoice& choice) {
    return openGame(choice) && configure();
}

// A choice without a user name means fun play, and the settings learn this before the first
// connection opens. The order is fixed: login and launch use the services of the init connection,
// launch fills _launch, and openGameConnection closes the first connection and reads _launch.
bool HostDriver::openGame(const GameChoice& choice) {
    VariableHolder::getInstance().PlayForFun(!choice.userName.has_value());
    return openInitConnection(choice) && login(choice) && launch(choice) && openGameConnection(choice) &&
           restoreIfUnfinished();
}

// This connection gets a service factory of its own, which is not put into the settings; the game
// connection later brings another.
bool HostDriver::openInitConnection(const GameChoice& choice) {
    InitRequest init;
    init.contentId = choice.contentId;
    init.configuredContentId = choice.configuredContentId;
    _init = std::make_unique<GameConnection>(
        std::make_shared<client::service::ServiceFactory>(),
        endpointFor(_endpoints.host, _endpoints.socketPort, _endpoints.httpPort), init);
    _init->start();
    return waitFor([this] { return _init->initData != nullptr; }, "InitData of the init connection");
}

// Fun play has nothing to log in and passes as a success.
bool HostDriver::login(const GameChoice& choice) {
    if (!choice.userName) {
        return true;
    }
    const auto user = _init->factory()->getUserService();
    const auto done = await<client::interfaces::user::event::LoginUserCompletedEvent>(
        *user, client::interfaces::user::event::LoginUserCompletedEvent::LOGIN_USER_COMPLETED,
        [&] { user->loginUserAsync(nullptr, choice.userName, choice.password); }, "LoginData");
    // An answer alone is not a login: its status must be OK. When no answer came at all, `done` is
    // null and waitFor has already written the reason.
    if (done && done->loginData()->statusCode != "OK") {
        _failure = "the login was refused: " + done->loginData()->statusCode;
        return false;
    }
    return done != nullptr;
}

bool HostDriver::launch(const GameChoice& choice) {
    const auto lobby = _init->factory()->getLobbyService();
    const auto launched = await<client::lobby::LaunchGameCompletedEvent>(
        *lobby, client::lobby::LaunchGameCompletedEvent::LAUNCH_GAME_COMPLETED,
        [&] { lobby->launchGameAsync(choice.contentId, -1, choice.configuredContentId, false); },
        "the launch configuration");
    if (!launched) {
        return false;
    }
    // Kept twice: openGameConnection takes the server, port and content ids from _launch, and the
    // settings hold it for code that reads it there.
    _launch = launched->contentLaunchConf();
    VariableHolder::getInstance().setContentLaunchConf(_launch);
    return true;
}

bool HostDriver::openGameConnection(const GameChoice& /*choice*/) {
    // The init connection is stopped and released before the game connection is made, so `_init`
    // is null from here on.
    _init->stop();
    _init.reset();
    auto factory = std::make_shared<client::service::ServiceFactory>();
    // The settings and the game connection share one factory, so code that takes its services from
    // the settings works on this very connection.
    VariableHolder::getInstance().setServiceFactory(factory);
    InitRequest init;
    init.loginSessionId = VariableHolder::getInstance().loginId();
    // The ids come from the launch answer and not from the choice, so the connection opens what
    // the server launched.
    init.contentId = _launch->info->contentId;
    init.configuredContentId = _launch->info->configuredContentId;
    // A port other than 0 wins over the launch configuration: with gameSocketPort 0 and a launch
    // port of 9001 the connection goes to 9001, with gameSocketPort 9100 to 9100. The HTTP port
    // falls back to the general one, not to the launch.
    const auto socketPort = _endpoints.gameSocketPort != 0 ? _endpoints.gameSocketPort
                                                           : static_cast<std::uint16_t>(_launch->port());
    const auto httpPort = _endpoints.gameHttpPort != 0 ? _endpoints.gameHttpPort : _endpoints.httpPort;
    _game =
        std::make_unique<GameConnection>(factory, endpointFor(_launch->server(), socketPort, httpPort), init);
    const auto service = factory->getGameService();
    // Added before start(), so nothing pushed during the first Init is missed. The counters are
    // never set back; callers remember the old value and wait for a higher one.
    _gameListeners.add(*service, game::event::GameIdleEvent::GAME_IDLE, [this](const auto&) { ++_idles; });
    _gameListeners.add(
        *service, game::event::PrimaryWagerResponseReceivedEvent::PRIMARY_WAGER_RESPONSE_RECEIVED,
        typedListener<game::event::PrimaryWagerResponseReceivedEvent>([this](const auto& event) {
            // A replayed wager is stored apart and not counted, so a wait for a live answer in
            // wager() cannot be ended by the replay.
            if (event->RestoreMode()) {
                _restoredWager = event->primaryWagerResponseModel();
                return;
            }
            ++_wagerAnswers;
            _lastWager = event->primaryWagerResponseModel();
            // An answer without a model or without a game id counts as a refusal; playRound judges
            // by the same rule.
            _refusedWagerAnswers += !_lastWager || _lastWager->gameId().empty() ? 1 : 0;
        }));
    _game->start();
    if (!waitFor([this] { return _game->initData != nullptr; }, "InitData of the game connection")) {
        return false;
    }
    // The status is optional, and a missing one differs from "OK" too, so it is treated as a
    // refusal with an empty reason.
    if (_game->initData->contentSessionStatus != "OK") {
        _failure = "the game connection was refused: " + _game->initData->contentSessionStatus.value_or("");
        return false;
    }
    return true;
}

// True at once when nothing is unfinished. Otherwise a second Init goes out on the same
// connection, for the first entry of the list.
bool HostDriver::restoreIfUnfinished() {
    if (_game->initData->RestoreContents.empty()) {
        return true;
    }
    const auto unfinished = _game->initData->RestoreContents.front();
    auto& settings = VariableHolder::getInstance();
    settings.RestoreMode(true);
    InitRequest init;
    init.contentSessionId = unfinished->ContentSessionId;
    init.loginSessionId = settings.loginId();
    init.contentId = numberOf(unfinished->ContentId);
    init.contentGroupId = numberOf(unfinished->ContentGroup);
    init.configuredContentId = numberOf(unfinished->ConfiguredContentId);
    init.egmId = numberOf(unfinished->EgmId);
    init.restore = true;
    _game->sendInit(init);
    // initData was already set when this method began, so the wait relies on sendInit clearing it
    // before the new answer arrives.
    return waitFor([this] { return _game->initData != nullptr; }, "InitData of the restore");
}

bool HostDriver::configure() {
    const auto general = _game->factory()->getGeneralService();
    bool replayed = false;
    platform::events::Subscriptions listening;
    // Added before the configuration is requested, because the replay may be over before the wait
    // at the end begins; the flag remembers it.
    listening.add(*general, client::interfaces::restore::RestoreStatusEvent::RESTORE_DONE,
                  [&replayed](const auto&) { replayed = true; });
    const auto configured = await<client::interfaces::general::event::SetGameConfigurationReceivedEvent>(
        *general,
        client::interfaces::general::event::SetGameConfigurationReceivedEvent::
            SET_GAME_CONFIGURATION_RESPONSE_RECEIVED,
        [&] { general->getGameConfiguration(); }, "the game configuration");
    if (!configured) {
        return false;
    }
    _slotConfiguration = namedText(*configured->SetGameConfig(), "Slot");
    const auto& stored = configured->SetGameConfig()->RestoreDetails;
    // With no stored exchanges there is no replay to wait for, and the configuration alone
    // completes the step.
    return !stored || stored->empty() || waitFor([&replayed] { return replayed; }, "the end of the replay");
}

// No value means that the session was not set up again or that the answer did not come; failure()
// tells which.
std::optional<double> HostDriver::credits() {
    if (!sessionReady()) {
        return std::nullopt;
    }
    const auto money = _game->factory()->getMoneyService();
    const auto answer = await<client::interfaces::money::event::GetCurrentCreditsCompletedEvent>(
        *money,
        client::interfaces::money::event::GetCurrentCreditsCompletedEvent::GET_CURRENT_CREDITS_COMPLETED,
        [&] { money->getCurrentCreditsAsync(nullptr); }, "CreditsData");
    return answer ? std::optional<double>(answer->credits()->amount) : std::nullopt;
}

// A link that comes back in a new content session leaves the wager's round to the restore,
// which the host runs as at a game start; the replayed wager is then the round's.
std::shared_ptr<game::model::PrimaryWagerResponseModel> HostDriver::wager(double stake) {
    const auto service = gameService();
    // Both counts are taken before the wager is sent, so whatever rises above them belongs to this
    // wager or came after it.
    const int answersBefore = _wagerAnswers;
    const long sessionsBefore = sessionsOpened();
    const auto restoreOffered = [this, sessionsBefore] {
        // A new session alone does not end the wait, for example a count going from 1 to 2 with an
        // empty restore list: then the answer is still awaited.
        return sessionsOpened() > sessionsBefore && _game->initData &&
               !_game->initData->RestoreContents.empty();
    };
    ++_wagersSent;
    service->primaryWagerAsync(wagerOf(stake), nullptr);
    if (!waitFor([&] { return _wagerAnswers > answersBefore || restoreOffered(); }, "PrimaryWagerResponse")) {
        return nullptr;
    }
    // A live answer takes precedence, even when a restore is on offer as well.
    if (_wagerAnswers > answersBefore) {
        return _lastWager;
    }
    // The wager is not sent again. The replay that configure() waits for delivers it to the
    // listener, which stores it in _restoredWager.
    return restoreIfUnfinished() && configure() ? _restoredWager : nullptr;
}

std::optional<RoundRecord> HostDriver::playRound(double stake, WinChoice choice) {
    // Taken before the wager, so a GameIdle that arrives while the round is still being closed
    // counts for the wait at the end.
    const int idlesBefore = _idles;
    _answeredIdle = false;
    _sessionsAtRoundStart = sessionsOpened();
    const auto wagered = wager(stake);
    if (!wagered || wagered->gameId().empty()) {
        _failure = _failure.empty() ? "the wager was refused" : _failure;
        return std::nullopt;
    }
    // The values follow the member order of RoundRecord, with final credits 0 and no gamble
    // outcome until the round is closed. Without a "SlotGameOutcome" parameter the first outcome
    // is an empty text.
    RoundRecord round{wagered->gameId(),
                      wagered->totalStake(),
                      wagered->totalWin(),
                      wagered->creditsAfterBet(),
                      0,
                      std::nullopt,
                      {namedText(*wagered, "SlotGameOutcome")}};
    if (!endRound(round, choice) || !idle(idlesBefore)) {
        return std::nullopt;
    }
    return round;
}

// Sends no wager, so it takes the starting counts itself, as playRound does, before it closes the
// round.
std::optional<RoundRecord> HostDriver::finishRestoredRound() {
    if (!_restoredWager) {
        _failure = "no wager was replayed";
        return std::nullopt;
    }
    const int idlesBefore = _idles;
    _answeredIdle = false;
    _sessionsAtRoundStart = sessionsOpened();
    RoundRecord round{_restoredWager->gameId(),
                      _restoredWager->totalStake(),
                      _restoredWager->totalWin(),
                      _restoredWager->creditsAfterBet(),
                      0,
                      std::nullopt,
                      {namedText(*_restoredWager, "SlotGameOutcome")}};
    if (!endRound(round, WinChoice::Collect) || !idle(idlesBefore)) {
        return std::nullopt;
    }
    return round;
}

bool HostDriver::endRound(RoundRecord& round, WinChoice choice) {
    const auto service = gameService();
    std::shared_ptr<game::event::PrimaryGameEndedResponseReceivedEvent> ended;
    // A primary game with free games ends unfinished once per free game still to come.
    for (int end = 0; end <= MAX_UNFINISHED_ENDS; ++end) {
        // Each pass sends the game end again for the same round. With three free games to come,
        // three answers are unfinished and the fourth is finished, so slotOutcomes ends with four
        // entries: the wager's and three more.
        ended = await<game::event::PrimaryGameEndedResponseReceivedEvent>(
            *service,
            game::event::PrimaryGameEndedResponseReceivedEvent::PRIMARY_GAME_ENDED_RESPONSE_RECEIVED,
            [&] {
                service->primaryGameEnded(std::make_shared<game::model::PrimaryGameEndedModel>(round.gameId));
            },
            "PrimaryGameEndedResponse");
        if (!ended || ended->primaryGameEndedResponseModel()->finished()) {
            break;
        }
        round.slotOutcomes.push_back(namedText(*ended->primaryGameEndedResponseModel(), "SlotGameOutcome"));
    }
    // Covers a missing answer and a loop that ran out. In the second case no wait failed, so the
    // text is set here.
    if (!ended || !ended->primaryGameEndedResponseModel()->finished()) {
        _failure = _failure.empty() ? "the primary game did not finish" : _failure;
        return false;
    }
    const auto& model = *ended->primaryGameEndedResponseModel();
    round.finalCredits = model.finalCredits();
    _answeredIdle = model.gameState() == IDLE;
    // Without a secondary game on offer there is no win to settle, and the credits just stored are
    // final.
    if (!model.secondaryGame() || !model.secondaryGameInfos() || model.secondaryGameInfos()->empty()) {
        return true;
    }
    if (choice == WinChoice::GambleOnRedOnceThenCollect) {
        return gambleOnRed(round, model.secondaryGameInfos()->front()->secondaryGameId().value_or(""));
    }
    return collect(round);
}

// Stakes the whole win on RED once. If the gamble is offered again afterwards, the rest is
// collected.
bool HostDriver::gambleOnRed(RoundRecord& round, const std::string& secondaryGameId) {
    const auto service = gameService();
    auto stake = std::make_shared<game::model::SecondaryWagerModel>();
    stake->gameId(round.gameId);
    stake->secondaryGameId(secondaryGameId);
    stake->currency("EUR");
    stake->betAmount(round.win);
    stake->AddNamedParameter("gambleInput", std::make_shared<platform::Text>("RED"));
    const auto gambled = await<game::event::SecondaryWagerResponseReceivedEvent>(
        *service, game::event::SecondaryWagerResponseReceivedEvent::SECONDARY_WAGER_RESPONSE_RECEIVED,
        [&] { service->secondaryWager(stake); }, "SecondaryWagerResponse");
    if (!gambled) {
        return false;
    }
    // The colour is derived from the win, since the stake was on RED: a gamble of 2 that answers
    // with a win of 4 is recorded as "RED", one that answers with 0 as "BLACK".
    round.gambleOutcome = gambled->secondaryWagerResponseModel()->winAmount() > 0 ? "RED" : "BLACK";
    auto end = std::make_shared<game::model::SecondaryGameEndedModel>();
    end->gameId(round.gameId);
    end->secondaryGameId(secondaryGameId);
    const auto ended = await<game::event::SecondaryGameEndedResponseReceivedEvent>(
        *service,
        game::event::SecondaryGameEndedResponseReceivedEvent::SECONDARY_GAME_ENDED_RESPONSE_RECEIVED,
        [&] { service->secondaryGameEnded(end); }, "SecondaryGameEndedResponse");
    if (!ended) {
        return false;
    }
    const auto& model = *ended->secondaryGameEndedResponseModel();
    round.finalCredits = model.finalCredits();
    _answeredIdle = model.gameState() == IDLE;
    // Any other state means that the round is closed. When collect runs, it replaces the final
    // credits and the idle mark set just above.
    return model.gameState() != GAMBLE_OFFERED_AGAIN || collect(round);
}

// Declining the secondary game is what settles the win. Its answer closes the round, so its
// credits and state overwrite those of earlier answers.
bool HostDriver::collect(RoundRecord& round) {
    const auto service = gameService();
    auto decline = std::make_shared<game::model::SecondaryGameRejectedModel>();
    decline->gameId(round.gameId);
    const auto collected = await<game::event::SecondaryGameRejectedResponseEvent>(
        *service, game::event::SecondaryGameRejectedResponseEvent::SECONDARY_GAME_REJECTED_RECEIVED,
        [&] { service->secondaryGameRejected(decline); }, "SecondaryGameRejectedResponse");
    if (!collected) {
        return false;
    }
    round.finalCredits = collected->secondaryGameRejectedResonseModel()->finalCredits();
    _answeredIdle = collected->secondaryGameRejectedResonseModel()->gameState() == IDLE;
    return true;
}

// The GameIdle push of a round whose link broke and came back may have gone with the old link;
// the answer that closed the round said idle as well.
bool HostDriver::idle(int idlesBefore) {
    return waitFor(
        [this, idlesBefore] {
            // With 3 idles and 1 session at the start, a fourth idle ends the wait. So does an
            // idle closing answer once a second session was opened; with the session unchanged,
            // the push itself is required.
            return _idles > idlesBefore || (_answeredIdle && sessionsOpened() > _sessionsAtRoundStart);
        },
        "GameIdle");
}

bool HostDriver::sessionEnded() {
    // The step log keeps the entry, so a close that came before this call is found at once.
    return waitFor([this] { return _game && _game->saw("sessionStatusReceived CLOSED"); },
                   "the end of the session");
}

} // namespace e2e
