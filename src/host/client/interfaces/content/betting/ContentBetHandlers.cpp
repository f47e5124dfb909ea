/*
 * Turns service events into changes of the bet bookkeeping and reports the resulting money to the
 * content. eventHandler picks a handler by event type; the handler checks that the event carries
 * its model, updates the shared BettingModel held by the manager, and sends a
 * MoneyInfoChangedEvent where amounts changed for the host. Wager answers with verdicts are
 * rebuilt as a MakeBetCompletedEvent, so both routes run through the same two steps: the manager
 * first, then the verification. Rejections arrive separately, through the listener that
 * startListening registers on the manager, and end in a dialog.
 */
#include "host/client/interfaces/content/betting/ContentBetHandlers.h"

#include "foundation/client/gui/components/LockScreen.h"
#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/client/util/Utils.h"
#include "foundation/logging/Logger.h"
#include "gui/client/interfaces/gui/IGuiServices.h"
#include "gui/client/interfaces/gui/MessageLevelsEnum.h"
#include "host/client/interfaces/content/Content.h"
#include "session/client/interfaces/betting/event/BetAnnouncementEvents.h"
#include "session/client/interfaces/betting/event/BetRejectedEvent.h"
#include "session/client/interfaces/betting/event/SplitWinEvent.h"
#include "session/client/interfaces/betting/model/BetStatus.h"
#include "session/client/interfaces/betting/model/BetType.h"
#include "session/client/interfaces/game/event/GameIdleEvent.h"
#include "session/client/interfaces/game/event/PrimaryGameEndedResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/PrimaryWagerResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/SecondaryGameChoiceReceivedEvent.h"
#include "session/client/interfaces/game/event/SecondaryGameEndedResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/SecondaryWagerResponseReceivedEvent.h"
#include "session/client/interfaces/general/event/MoneyInfoChangedEvent.h"
#include "session/client/interfaces/general/event/SetGameConfigurationReceivedEvent.h"
#include "session/client/interfaces/money/IMoneyServices.h"
#include "session/client/interfaces/money/event/GetCurrentCreditsCompletedEvent.h"

#include <algorithm>
#include <cmath>

namespace client::interfaces::content::betting {

namespace {

namespace model = ::client::interfaces::betting::model;
namespace bettingEvents = ::client::interfaces::betting::event;
using general::event::MoneyInfoChangedEvent;
using model::BetStatus;
using model::BetType;

// The static local is looked up at the first call and holds the logger for the rest of the run, so
// the returned reference stays valid and nothing is read during static initialisation.
logging::Logger& logger() {
    static const auto instance = logging::Logger::getLogger(Content::LOGGER_NAME);
    return *instance;
}

// The rejection dialogs lock only their own rectangle.
constexpr double REJECTION_LOCK_WIDTH = 1024;
constexpr double REJECTION_LOCK_HEIGHT = 786;
constexpr std::uint32_t REJECTION_TEXT_COLOUR = 0;
constexpr double REJECTION_TEXT_SIZE = 22;

// The untyped pointer lets one check serve every model class. Callers leave their state as it was
// when this returns false, so an event without its model costs a warning and no amounts.
bool hasModel(const void* model, const std::string& event) {
    if (!model) {
        logger().warning(event + " without a model: ignored");
    }
    return model != nullptr;
}

} // namespace

// Only the reference is stored and nothing is called on the content, so it may still be under
// construction here. It must outlive this object.
ContentBetHandlers::ContentBetHandlers(Content& content) : _content(content) {}

// Creation waits for the first call because the message size and the game id are read from the
// content at that moment. Without a factory the manager is created with a null game service, and
// it is kept like that: a factory that turns up later is not picked up.
const std::shared_ptr<BettingManager>& ContentBetHandlers::Betting() {
    if (!_betting) {
        const auto factory = _content.getServiceFactory();
        _betting = BettingManager::create(factory ? factory->getGameService() : nullptr);
        _betting->MaxBetsPerMsg(_content.MaxBetsPerMsg());
        _betting->BettingData().CurrentGameId = _content.GameId();
    }
    return _betting;
}

void ContentBetHandlers::startListening() {
    Betting()->BettingData().UnsentBets.clear();
    // Drops an earlier registration first, so that starting twice does not leave two listeners and
    // show each rejection dialog twice.
    stopListening();
    // The callback captures this object, so stopListening has to run before the object goes if the
    // manager is still held elsewhere.
    _betRejected = Betting()->addBetRejectedEventListener(
        [this](const platform::events::EventPtr& event) { betRejectedCallback(event); });
}

void ContentBetHandlers::stopListening() {
    // An id of 0 stands for not registered, which makes a second stop harmless. The member is
    // tested directly because Betting() would create a manager just to stop listening to it.
    if (_betRejected != 0 && _betting) {
        _betting->removeBetRejectedEventListener(_betRejected);
    }
    _betRejected = 0;
}

void ContentBetHandlers::gameIdChanged(const std::optional<std::string>& gameId) {
    // Before the manager exists there is nothing to update: Betting() reads the content's current
    // game id when it creates one.
    if (_betting) {
        _betting->BettingData().CurrentGameId = gameId;
    }
}

void ContentBetHandlers::reportDone(const platform::events::EventPtr& event) {
    _content.reportDone(event);
}

void ContentBetHandlers::eventHandler(const platform::events::EventPtr& event) {
    if (!event) {
        return;
    }
    const auto& type = event->type();
    if (type == money::event::GetCurrentCreditsCompletedEvent::GET_CURRENT_CREDITS_COMPLETED) {
        handleGetCurrentCreditsCompleted(event);
    } else if (type == bettingEvents::MakeBetCompletedEvent::MAKE_BET_COMPLETED) {
        const auto verdicts = std::dynamic_pointer_cast<bettingEvents::MakeBetCompletedEvent>(event);
        // The manager takes the verdicts before the verification, which reads the handled flags
        // and the credits left after the bets. If the cast fails, the verification returns at once
        // on the null pointer and the event is still reported as done.
        Betting()->handleMakeBetCompleted(verdicts);
        handleMakeBetCompletedVerification(verdicts);
        reportDone(event);
    } else if (type == game::event::PrimaryWagerResponseReceivedEvent::PRIMARY_WAGER_RESPONSE_RECEIVED) {
        handlePrimaryWagerBet(event);
    } else if (type ==
               game::event::PrimaryGameEndedResponseReceivedEvent::PRIMARY_GAME_ENDED_RESPONSE_RECEIVED) {
        handlePrimaryGameEndedResponseReceived(event);
    } else if (type == game::event::GameIdleEvent::GAME_IDLE) {
        handleGameIdle(event);
    } else if (type == game::event::SecondaryWagerResponseReceivedEvent::SECONDARY_WAGER_RESPONSE_RECEIVED ||
               type == game::event::SecondaryGameEndedResponseReceivedEvent::
                           SECONDARY_GAME_ENDED_RESPONSE_RECEIVED ||
               type == game::event::SecondaryGameChoiceReceivedEvent::SECONDARY_GAME_CHOICE_RECEIVED) {
        // These answers change no amounts and no bets here; they are only reported as done.
        reportDone(event);
    } else if (type ==
               general::event::SetGameConfigurationReceivedEvent::SET_GAME_CONFIGURATION_RESPONSE_RECEIVED) {
        handleSetGameConfigurationReceived(event);
    }
}

void ContentBetHandlers::sendMoneyInfoEvent(double win, double credits, double bet,
                                            const std::optional<std::string>& currency, bool displayOnly) {
    auto info = std::make_shared<MoneyInfoChangedEvent>();
    info->currentCredits = ::client::util::Utils::roundValue(credits);
    info->win = ::client::util::Utils::roundValue(win);
    info->betSum = ::client::util::Utils::roundValue(bet);
    info->currency = currency;
    info->onlyForDisplay = displayOnly;
    // The credits are stored before the dispatch, so a listener that reads the bookkeeping from
    // inside the event finds the new value. The stored figure is the unrounded one, while the
    // event carries the rounded one.
    if (credits > MoneyInfoChangedEvent::NOT_GIVEN && !displayOnly) {
        Betting()->BettingData().CurrentCredits = credits;
    }
    _content.dispatchEvent(info);
}

// The credits sent are those left after the bets. With displayOnly false, sendMoneyInfoEvent also
// makes them the CurrentCredits; with true, CurrentCredits keeps its own value.
void ContentBetHandlers::sendCurrentMoneyInfo(bool displayOnly) {
    auto& data = Betting()->BettingData();
    sendMoneyInfoEvent(MoneyInfoChangedEvent::NOT_GIVEN, data.CreditsAfterBet, data.BetAmount, data.Currency,
                       displayOnly);
}

void ContentBetHandlers::changeCredits(const platform::events::EventPtr& event) {
    const auto info = std::dynamic_pointer_cast<MoneyInfoChangedEvent>(event);
    if (!info) {
        return;
    }
    auto& data = Betting()->BettingData();
    // Each amount is taken on its own, so the host can send just one of them. A bet sum or win of
    // 0 is a real value and is stored; only the not-given marker leaves the old one. Credits meant
    // for display are skipped here, as in sendMoneyInfoEvent.
    if (info->currentCredits > MoneyInfoChangedEvent::NOT_GIVEN && !info->onlyForDisplay) {
        data.CurrentCredits = info->currentCredits;
    }
    if (info->betSum > MoneyInfoChangedEvent::NOT_GIVEN) {
        data.BetAmount = info->betSum;
    }
    if (info->win > MoneyInfoChangedEvent::NOT_GIVEN) {
        data.WonAmount = info->win;
    }
    // A missing or empty currency keeps the one already known.
    if (info->currency && !info->currency->empty()) {
        data.Currency = info->currency;
    }
}

void ContentBetHandlers::handleGetCurrentCreditsCompleted(const platform::events::EventPtr& event) {
    const auto answer = std::dynamic_pointer_cast<money::event::GetCurrentCreditsCompletedEvent>(event);
    if (!answer || !hasModel(answer->credits().get(), event->type())) {
        return;
    }
    auto& data = Betting()->BettingData();
    data.CurrentCredits = answer->credits()->amount;
    data.CreditsAfterBet = data.CurrentCredits;
    data.Currency = answer->credits()->currency;
    // The service's figure does not yet contain bets that were never sent, so their stakes come
    // off here: credits of 100 with unsent stakes of 10 and 5 give 85 after the bets, while
    // CurrentCredits stays 100.
    for (const auto& unsent : data.UnsentBets) {
        data.CreditsAfterBet -= unsent->stake();
    }
    // While a bet sum stands, the report is for display only; otherwise the reduced figure would
    // replace the CurrentCredits set above.
    sendMoneyInfoEvent(MoneyInfoChangedEvent::NOT_GIVEN, data.CreditsAfterBet,
                       MoneyInfoChangedEvent::NOT_GIVEN, data.Currency, data.BetAmount > 0);
}

void ContentBetHandlers::handlePrimaryWagerBet(const platform::events::EventPtr& event) {
    const auto wager = std::dynamic_pointer_cast<game::event::PrimaryWagerResponseReceivedEvent>(event);
    if (!wager || !hasModel(wager->primaryWagerResponseModel().get(), event->type())) {
        return;
    }
    const auto& answer = *wager->primaryWagerResponseModel();
    // Set before the verdicts are built, because their model takes its game id from the content.
    _content.GameId(answer.gameId());
    if (!answer.betInfos().empty()) {
        // The bet infos are wrapped in the event that a separate bet answer would bring, so they
        // pass the manager and the verification in the same order as in eventHandler.
        auto verdicts = std::make_shared<bettingEvents::MakeBetCompletedEvent>();
        auto info = std::make_shared<model::BetInfoModel>();
        info->gameId(_content.GameId());
        info->bets(model::BetInfoModel::BetList(answer.betInfos().begin(), answer.betInfos().end()));
        verdicts->betInfoModel(info);
        Betting()->handleMakeBetCompleted(verdicts);
        handleMakeBetCompletedVerification(verdicts);
        reportDone(event);
    }
    // One answer can hold verdicts and results. The results come second, so the totals they bring
    // are the ones that remain in the bookkeeping.
    if (!answer.betResults().empty()) {
        handlePrimaryWagerResult(event);
    }
}

void ContentBetHandlers::handlePrimaryWagerResult(const platform::events::EventPtr& event) {
    const auto wager = std::dynamic_pointer_cast<game::event::PrimaryWagerResponseReceivedEvent>(event);
    if (!wager || !hasModel(wager->primaryWagerResponseModel().get(), event->type())) {
        return;
    }
    const auto& answer = *wager->primaryWagerResponseModel();
    auto& data = Betting()->BettingData();
    for (const auto& result : answer.betResults()) {
        if (!result) {
            continue;
        }
        const auto position = result->position().value_or("");
        const bool doubleDown = result->betType() == BetType::DOUBLE_DOWN;
        // The split event goes out before the local lookup, so a split win is announced even when
        // no local bet has that id. A double-down counts as one when its position is longer than
        // one character: "3.1" is announced as position "3", whereas a split keeps its position as
        // it came.
        if (result->betType() == BetType::SPLIT || (doubleDown && position.size() > 1)) {
            auto split = std::make_shared<bettingEvents::SplitWinEvent>();
            split->Position(doubleDown ? positionIndexRemapper(position).value_or("") : position);
            split->WinAmount(result->win());
            _content.dispatchEvent(split);
        }
        // A result without a bet id, or with an id not in the table, changes no local bet; the
        // totals below still include whatever the server counted for it.
        const auto local = result->betId() ? data.Bets.find(*result->betId()) : data.Bets.end();
        if (local == data.Bets.end()) {
            continue;
        }
        local->second->betResult(result->betResult());
        // A double-down on a plain position adds its win to the first other bet there: a base bet
        // with a win of 20 and a double-down win of 20 read 40 on the base bet. A double-down on a
        // longer position stores no win here, since the split event has carried it.
        if (doubleDown && position.size() == 1) {
            const auto base = std::find_if(data.Bets.begin(), data.Bets.end(), [&](const auto& held) {
                return held.second->position() == result->position() &&
                       held.second->betType() != BetType::DOUBLE_DOWN;
            });
            if (base != data.Bets.end()) {
                base->second->win(base->second->win() + result->win());
            }
        } else if (!doubleDown) {
            local->second->win(result->win());
        }
    }
    // The server's totals replace the local sums instead of being added to them.
    data.BetAmount = answer.totalStake();
    data.WonAmount = answer.totalWin();
    data.CreditsAfterBet = answer.creditsAfterBet();
    // NaN differs from every number, the not-given marker included, so it needs its own test. In
    // both cases CurrentCredits stays as it was.
    if (answer.finalCredits() != MoneyInfoChangedEvent::NOT_GIVEN && !std::isnan(answer.finalCredits())) {
        data.CurrentCredits = answer.finalCredits();
    }
    data.Currency = answer.currency();
    // For display only, so that the credits after the bet do not overwrite the final credits just
    // stored.
    sendCurrentMoneyInfo(true);
}

void ContentBetHandlers::handleMakeBetCompletedVerification(
    const std::shared_ptr<bettingEvents::MakeBetCompletedEvent>& event) {
    if (!event ||
        !hasModel(event->betInfoModel().get(), bettingEvents::MakeBetCompletedEvent::MAKE_BET_COMPLETED)) {
        return;
    }
    auto& data = Betting()->BettingData();
    bool insufficientFunds = false;
    for (const auto& entry : event->betInfoModel()->bets().value_or(model::BetInfoModel::BetList{})) {
        const auto verdict = std::dynamic_pointer_cast<model::BetStatusInfoModel>(entry);
        if (!verdict) {
            continue;
        }
        if (verdict->betStatus() == BetStatus::OK) {
            const auto bet = verdict->betId() ? data.Bets.find(*verdict->betId()) : data.Bets.end();
            if (bet == data.Bets.end() || !isValidBetType(bet->second)) {
                break;
            }
        } else if (verdict->betStatus() == BetStatus::INSUFFICIENT_FUNDS) {
            insufficientFunds = true;
        }
    }
    // True for an empty table as well: with no bets held, nothing is waiting for a verdict.
    _allBetsHandled = std::all_of(data.Bets.begin(), data.Bets.end(),
                                  [](const auto& held) { return held.second->handled(); });
    // The credits are not asked for while a bet still lacks its verdict, since the amount could
    // change again.
    if (!_allBetsHandled) {
        return;
    }
    // Fresh credits are requested when a bet failed for lack of funds or when what is left cannot
    // cover the smallest bet, for example 3 left with a minimum of 5. Without limits only the
    // first case counts.
    const bool belowMinimum = data.BetLimits && data.CreditsAfterBet < data.BetLimits->MinBet();
    if (insufficientFunds || belowMinimum) {
        const auto factory = _content.getServiceFactory();
        if (const auto moneyService = factory ? factory->getMoneyService() : nullptr) {
            moneyService->getCurrentCreditsAsync(nullptr);
        }
    }
}

void ContentBetHandlers::handlePrimaryGameEndedResponseReceived(const platform::events::EventPtr& event) {
    const auto ended = std::dynamic_pointer_cast<game::event::PrimaryGameEndedResponseReceivedEvent>(event);
    if (ended && hasModel(ended->primaryGameEndedResponseModel().get(), event->type())) {
        auto& data = Betting()->BettingData();
        data.CurrentCredits = ended->primaryGameEndedResponseModel()->finalCredits();
        // Win and bet are marked as not given and the currency is left out, so changeCredits on
        // such an event would touch the credits alone.
        sendMoneyInfoEvent(MoneyInfoChangedEvent::NOT_GIVEN, data.CurrentCredits,
                           MoneyInfoChangedEvent::NOT_GIVEN, std::nullopt);
    }
    // Outside the condition, so the event is reported as done even when its model is missing.
    reportDone(event);
}

void ContentBetHandlers::GameOver() {
    const auto factory = _content.getServiceFactory();
    if (const auto gameService = factory ? factory->getGameService() : nullptr) {
        gameService->primaryGameEnded(
            std::make_shared<game::model::PrimaryGameEndedModel>(_content.GameId()));
    }
    auto& data = Betting()->BettingData();
    // The reset comes before the report: it sets win and bet sum to 0, and those zeros are what
    // the event carries. It runs even when there is no game service to tell. CurrentCredits is not
    // touched by it.
    data.resetBetCounters();
    sendMoneyInfoEvent(data.WonAmount, data.CurrentCredits, data.BetAmount, data.Currency);
}

void ContentBetHandlers::handleGameIdle(const platform::events::EventPtr& event) {
    // Without a game id, handleBetPhaseChanged accepts a phase from any game, until a wager answer
    // sets the id again.
    _content.GameId(std::nullopt);
    _content.GameDisplayId(std::nullopt);
    reportDone(event);
}

void ContentBetHandlers::handleBetPhaseChanged(const platform::events::EventPtr& event) {
    const auto changed = std::dynamic_pointer_cast<bettingEvents::BetPhaseChangedEvent>(event);
    if (!changed || !hasModel(changed->betPhaseChangedModel().get(), event->type())) {
        return;
    }
    const auto& phase = *changed->betPhaseChangedModel();
    // A phase of another game means that client and server disagree about the round. It is not
    // stored, and the content stops at the synchronisation dialog.
    if (_content.GameId() && *_content.GameId() != phase.gameId) {
        logger().severe("game ids do not match");
        synchProblem();
        return;
    }
    Betting()->BettingData().CurrentBetPhase = phase.phase;
}

void ContentBetHandlers::handleSetGameConfigurationReceived(const platform::events::EventPtr& event) {
    const auto received = std::dynamic_pointer_cast<general::event::SetGameConfigurationReceivedEvent>(event);
    if (received && hasModel(received->SetGameConfig().get(), event->type())) {
        const auto& configuration = *received->SetGameConfig();
        // A configuration without limits clears the earlier ones, after which checkBetLimits
        // passes every amount. Position types and rules are replaced in the same way, by empty
        // collections when absent.
        Betting()->BettingData().BetLimits = configuration.betLimits;
        _positionTypes =
            configuration.PositionTypes.value_or(std::vector<general::model::PositionTypesModelPtr>{});
        // The ids are compared as text, not as numbers: 1, 2 and 10 end up as 1, 10, 2. Code that
        // walks PositionTypes() sees that order.
        std::stable_sort(_positionTypes.begin(), _positionTypes.end(),
                         [](const auto& left, const auto& right) {
                             return std::to_string(left->Id) < std::to_string(right->Id);
                         });
        _gameRules = configuration.GameRules.value_or(std::map<std::string, std::string>{});
        // Called last, so the named operation already finds the new limits, position types and
        // rules.
        if (const auto& method = configuration.methodName()) {
            // The called operation may keep or change its list: each call gets its own.
            const auto params = configuration.params();
            ::client::util::Utils::InvokeMethod(
                *this, *method, params ? std::make_shared<platform::List>(params->items()) : nullptr);
        }
    }
    reportDone(event);
}

bool ContentBetHandlers::placeBet(const BetList& bets, bool ignoreBetLimits, bool ignoreLocalMoneyAmount) {
    // A refusal by the manager sends no money information, as no amount is to be shown anew.
    if (!Betting()->placeBet(bets, _content, ignoreBetLimits, ignoreLocalMoneyAmount)) {
        return false;
    }
    sendCurrentMoneyInfo(false);
    return true;
}

ContentBetHandlers::BetList ContentBetHandlers::undoLastBet() {
    // The undo runs first so that the report carries the amounts after it; the undone bets are
    // held meanwhile and handed to the caller.
    auto undone = Betting()->undoLastBet();
    sendCurrentMoneyInfo(false);
    return undone;
}

bool ContentBetHandlers::repeatLastBet(int rebetType) {
    return Betting()->repeatLastBet(_content, rebetType);
}

void ContentBetHandlers::clearAllBets(bool gameVoided) {
    Betting()->clearAllBets(gameVoided);
    sendCurrentMoneyInfo(false);
}

platform::events::ListenerId
ContentBetHandlers::addSplitBetWinEventListener(platform::events::Listener callback) {
    // Registered on the content because handlePrimaryWagerResult dispatches the split events
    // there; the id is therefore valid only for removal from the content.
    return _content.addEventListener(bettingEvents::SplitWinEvent::SPLIT_WIN, std::move(callback));
}

void ContentBetHandlers::removeSplitBetWinEventListener(platform::events::ListenerId id) {
    _content.removeEventListener(id);
}

std::optional<std::string>
ContentBetHandlers::positionIndexRemapper(const std::optional<std::string>& position) {
    if (!position) {
        return std::nullopt;
    }
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (auto dot = position->find('.'); dot != std::string::npos; dot = position->find('.', start)) {
        parts.push_back(position->substr(start, dot - start));
        start = dot + 1;
    }
    // The text after the last dot is added even when there is no dot, so the list has at least one
    // part and front() is valid for an empty position too.
    parts.push_back(position->substr(start));
    std::size_t keep = parts.size();
    // Stops at the first part from the end that is not "1": "2.1.3" stays whole and "1.1" becomes
    // "1". The bound on keep preserves the first part even if it is "1" itself.
    while (keep > 1 && parts[keep - 1] == "1") {
        --keep;
    }
    std::string joined = parts.front();
    for (std::size_t index = 1; index < keep; ++index) {
        joined += "." + parts[index];
    }
    return joined;
}

bool ContentBetHandlers::isValidBetType(const model::BetModelPtr& bet) {
    if (!bet) {
        return false;
    }
    const auto& type = bet->betType();
    // A list of exclusions: a type not named here, even an unknown one, counts as valid, so a new
    // decision type has to be added.
    for (const char* invalid : {BetType::CANCEL_ALL, BetType::CANCEL, BetType::CANCEL_BET,
                                BetType::DOUBLE_DOWN, BetType::INSURANCE, BetType::SPLIT}) {
        if (type == invalid) {
            return false;
        }
    }
    return true;
}

void ContentBetHandlers::betRejectedCallback(const platform::events::EventPtr& event) {
    const auto rejected = std::dynamic_pointer_cast<bettingEvents::BetRejectedEvent>(event);
    if (!rejected) {
        return;
    }
    const auto reason = rejected->Reason().value_or("");
    // Refused bets take precedence: when refused cancellations come in the same event, only the
    // dialog for the bets appears. A cancelled bet is no error to the player and shows nothing,
    // and an unknown or missing reason ends in the general error message.
    if (!rejected->UnacceptedBets().empty()) {
        if (reason == BetStatus::CANCEL_BET) {
            return;
        }
        if (reason == BetStatus::GAME_ID_MISMATCH) {
            synchProblem();
        } else if (reason == BetStatus::INSUFFICIENT_FUNDS) {
            showRejection("betsRejectedTitle", "betsRejectedInsufficientFundsMessage");
        } else if (reason == BetStatus::NOT_ON_TIME) {
            showRejection("betsRejectedTitle", "betsRejectedNotOnTimeMessage");
        } else if (reason == BetStatus::OVERRIDE) {
            showRejection("decisionRejectedTitle", "decisionRejectedOverrideMessage");
        } else if (reason == BetStatus::BET_NOT_ALLOWED) {
            showRejection("spendingLimitReachedTitle", "spendingLimitReached");
        } else {
            showRejection("betsRejectedTitle", "betsRejectedErrorMessage");
        }
    } else if (!rejected->UnacceptedCancelBets().empty()) {
        showRejection("cancelBetRejectedTitle", reason == BetStatus::NOT_ON_TIME
                                                    ? "cancelBetRejectedNotOnTimeMessage"
                                                    : "cancelBetRejectedErrorMessage");
    }
}

void ContentBetHandlers::showRejection(const std::string& titleKey, const std::string& messageKey) {
    const auto factory = _content.getServiceFactory();
    const auto gui = factory ? factory->getGuiServices() : nullptr;
    std::optional<platform::display::TextFormat> messageFormat;
    // Without gui services the format stays unset and the message is still shown.
    if (gui) {
        messageFormat = gui->DefaultTextFormat(REJECTION_TEXT_COLOUR, REJECTION_TEXT_SIZE);
    }
    _content.showMessage(
        {}, _content.getTranslations(titleKey), _content.getTranslations(messageKey),
        enums::MessageTypes::ERROR_MESSAGE, enums::OptionTypes::DEFAULT_OPTION,
        client::gui::components::LockScreen::create(REJECTION_LOCK_WIDTH, REJECTION_LOCK_HEIGHT), nullptr,
        std::nullopt, messageFormat, false, nullptr, gui::MessageLevelsEnum::ERROR);
}

void ContentBetHandlers::synchProblem() {
    logger().severe("synchProblem!");
    // Listening ends before the dialog appears, so that later events do not change a state already
    // known to be out of step. The dialog offers a reload.
    _content.removeAllEventListeners();
    _content.showMessage({}, _content.getTranslations("error"), _content.getTranslations("synchProblem"),
                         enums::MessageTypes::ERROR_MESSAGE, enums::OptionTypes::RELOAD_OPTION, nullptr,
                         nullptr, std::nullopt, std::nullopt, false, nullptr,
                         gui::MessageLevelsEnum::GAME_MESSAGE);
}

// The event itself is not read: any call ends the session for this content. The screen is locked
// first, and the dialog has no button, so the player is left with the text asking for a restart.
void ContentBetHandlers::sessionStatusHandler(const platform::events::EventPtr&) {
    _content.lockEntireScreen(0);
    _content.removeAllEventListeners();
    _content.showMessage({}, _content.getTranslations("sessionExpired"),
                         _content.getTranslations("restartClient"), enums::MessageTypes::ERROR_MESSAGE,
                         enums::OptionTypes::NO_BUTTON_OPTION, nullptr, nullptr, std::nullopt, std::nullopt,
                         false, nullptr, gui::MessageLevelsEnum::FATAL_ERROR);
}

} // namespace client::interfaces::content::betting
