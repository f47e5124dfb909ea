/*
 * Keeps a table of bets by id, a list of those still to be sent, a history of placed lists for
 * undo, and the amounts that go with them. A new list is checked, recorded and then sent at once
 * or left for the timer; an undo or clear-all drops unsent bets and turns sent ones into cancels.
 * The server's verdicts later settle what stays in the table. SendingToServer marks an operation
 * under way: every path that sets it must clear it again, because undo, clear-all and verdict
 * handling otherwise postpone themselves and a send does nothing.
 */
#include "host/client/interfaces/content/betting/BettingManager.h"

#include "foundation/client/gui/components/LockScreen.h"
#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/client/util/GUID.h"
#include "foundation/client/util/Utils.h"
#include "foundation/logging/Logger.h"
#include "host/client/interfaces/content/Content.h"
#include "host/client/interfaces/content/betting/ContentBetHandlers.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/TimerEvent.h"
#include "platform/number/NumberText.h"
#include "session/client/interfaces/betting/event/BetRejectedEvent.h"
#include "session/client/interfaces/betting/model/BetStatus.h"
#include "session/client/interfaces/betting/model/BetStatusInfoModel.h"
#include "session/client/interfaces/betting/model/BetType.h"
#include "session/client/interfaces/money/event/NotEnoughCreditsEvent.h"

#include <algorithm>

namespace client::interfaces::content::betting {

namespace {

namespace model = ::client::interfaces::betting::model;
using model::BetStatus;
using model::BetType;

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.lumora.online.client.interfaces.content.betting.BettingManager");
    return *instance;
}

bool isType(const model::BetModelPtr& bet, const char* type) {
    return bet->betType() == type;
}

// The lock of the bookkeeping's dialogs, which leaves the rest of the screen as it is.
constexpr double DIALOG_LOCK_WIDTH = 1024;
constexpr double DIALOG_LOCK_HEIGHT = 786;

// Compares pointers, not contents, and removes the first match only; a bet that is not in the list
// changes nothing.
void removeByIdentity(BettingModel::BetList& list, const model::BetModelPtr& bet) {
    const auto found = std::find(list.begin(), list.end(), bet);
    if (found != list.end()) {
        list.erase(found);
    }
}

} // namespace

// The manager needs a shared owner from the start, since retryLater calls shared_from_this.
std::shared_ptr<BettingManager> BettingManager::create(std::shared_ptr<game::IGameServices> gameService) {
    return std::make_shared<BettingManager>(Passkey{}, std::move(gameService));
}

// The service is kept only as a weak pointer, so the caller must keep it alive; once it is gone,
// bets are no longer sent and stay in the unsent list. The tick handler passes its event on, which
// lets sendUnsentBets tell a tick from a send on request.
BettingManager::BettingManager(Passkey, std::shared_ptr<game::IGameServices> gameService)
    : _bettingAsyncData([this](const platform::events::EventPtr& tick) { sendUnsentBets(tick); }),
      _gameService(gameService) {}

BettingManager::~BettingManager() {
    // Waiting retries hold only a weak pointer and could not reach the manager any more;
    // cancelling them takes their entries out of the queue. The scheduler may already be
    // uninstalled at this point, so that is asked before it is used.
    if (_retries.empty() || !platform::loop::CurrentScheduler::installed()) {
        return;
    }
    auto& scheduler = platform::loop::CurrentScheduler::get();
    for (const auto id : _retries) {
        scheduler.cancel(id);
    }
}

void BettingManager::retryLater(std::function<void(BettingManager&)> call) {
    // Ids of retries that have run are dropped first, so the list does not grow with each new
    // wait.
    std::erase_if(_retries, [](platform::loop::TimerId id) {
        return !platform::loop::CurrentScheduler::get().isPending(id);
    });
    _retries.push_back(platform::loop::CurrentScheduler::get().callLater(
        RETRY_DELAY_MS,
        [self = std::weak_ptr<BettingManager>(std::static_pointer_cast<BettingManager>(shared_from_this())),
         call = std::move(call)] {
            if (const auto manager = self.lock()) {
                call(*manager);
            }
        }));
}

void BettingManager::showLimitDialog(Content& content, const std::string& titleKey,
                                     const std::string& textKey, bool closesSession) {
    // Without closesSession the callback stays empty and the dialog only informs. With it, the
    // content is captured by reference and must still exist when the dialog is answered.
    Content::Callback callback;
    if (closesSession) {
        callback = [&content](const gui::FormCallbackArgument&) { content.closeBrowserWindow(); };
    }
    content.showMessage(std::move(callback), content.getTranslations(titleKey),
                        content.getTranslations(textKey), enums::MessageTypes::ERROR_MESSAGE,
                        enums::OptionTypes::DEFAULT_OPTION,
                        client::gui::components::LockScreen::create(DIALOG_LOCK_WIDTH, DIALOG_LOCK_HEIGHT));
}

bool BettingManager::placeBet(const BetList& bets, Content& content, bool ignoreBetLimits,
                              bool ignoreLocalMoneyAmount) {
    if (!_semaphors.checkPlaceBet()) {
        return false;
    }
    if (!_bettingData.checkMaxCredits()) {
        logger().info("max credit limit reached");
        showLimitDialog(content, "creditLimitReachedTitle", "widrawMoney", true);
        _semaphors.SendingToServer = false;
        return false;
    }
    // Set while the list is checked and recorded. The refusals below raise their event or dialog
    // with the flag still set, so a sendUnsentBets called from a listener returns without sending.
    _semaphors.SendingToServer = true;
    double total = 0;
    for (const auto& bet : bets) {
        // A fresh id for each bet keeps a list placed again from replacing earlier entries in the
        // table, which is keyed by id.
        bet->betId(::client::util::GUID::create());
        if (!bet->betType()) {
            bet->betType(BetType::BASE);
        }
        bet->win(0);
        total += bet->stake();
    }
    if (!ignoreLocalMoneyAmount && !_bettingData.checkCredits(total)) {
        logger().info("bet is not possible. Not enough credits. CREDITS: " +
                      platform::number::toString(_bettingData.CurrentCredits) +
                      " AMOUNT: " + platform::number::toString(total));
        dispatchEvent(std::make_shared<money::event::NotEnoughCreditsEvent>());
        _semaphors.SendingToServer = false;
        return false;
    }
    if (!ignoreBetLimits && !_bettingData.checkBetLimits(total)) {
        logger().info("bet is not within bet limits");
        showLimitDialog(content, "betLimitsExceeded", "cannotPlaceTheBet", false);
        _semaphors.SendingToServer = false;
        return false;
    }
    // Recording starts only after the last check has passed, so a refused list leaves the table,
    // the history and the amounts as they were.
    for (const auto& bet : bets) {
        _bettingData.UnsentBets.push_back(bet);
        _bettingData.Bets[*bet->betId()] = bet;
    }
    _bettingData.BettingHistoryStack.push_back(bets);
    // Rounding to two decimals keeps binary fractions from piling up over many bets. With 100
    // credits and nothing staked, a list of 2.50 and 5 leaves 92.50 after the bet and a bet amount
    // of 7.50.
    _bettingData.CreditsAfterBet = ::client::util::Utils::roundValue(_bettingData.CreditsAfterBet - total, 2);
    _bettingData.BetAmount = ::client::util::Utils::roundValue(_bettingData.BetAmount + total, 2);
    // The flag must be cleared before the sends below, because sendUnsentBets returns at once
    // while it is set.
    _semaphors.SendingToServer = false;
    // A full backlog goes out without waiting for the timer. With a limit of 3, two waiting bets
    // and two new ones make 4 and are sent as commands of 3 and 1. The made-up timer event lets
    // IgnoreServerUntilStopBetting hold this send back just as it does a real tick.
    if (_maxBetsPerMsg != 0 && _bettingData.UnsentBets.size() >= static_cast<std::size_t>(_maxBetsPerMsg)) {
        sendUnsentBets(std::make_shared<platform::loop::TimerEvent>(platform::loop::TimerEvent::TIMER));
        return true;
    }
    sendBet(bets);
    return true;
}

// While timed sending runs, ordinary bets just stay in the unsent list until a tick or a full
// backlog sends them; handleAsyncBets acts on a lone CANCEL_ALL only.
void BettingManager::sendBet(const BetList& bets) {
    if (_bettingAsyncData.AsyncBettingEnabled && _bettingAsyncData.AsyncBettingInProgress()) {
        handleAsyncBets(bets);
    } else {
        sendBetsToServer(bets);
    }
}

// Only the bets sent leave the unsent list: a send of one list must not drop others that wait.
void BettingManager::sendBetsToServer(BetList bets) {
    if (bets.empty()) {
        return;
    }
    const auto gameService = _gameService.lock();
    if (!gameService) {
        logger().severe("No game service: the bets are not sent");
        return;
    }
    // Without a limit the whole list makes one batch. The empty list was turned away above, so the
    // batch size is at least 1 and the loop moves forward.
    const std::size_t batchSize = _maxBetsPerMsg > 0 ? static_cast<std::size_t>(_maxBetsPerMsg) : bets.size();
    for (std::size_t first = 0; first < bets.size(); first += batchSize) {
        auto wager = std::make_shared<model::MakeBetModel>();
        wager->gameId(_bettingData.CurrentGameId);
        wager->currencyBet(_bettingData.Currency);
        const auto last = std::min(bets.size(), first + batchSize);
        for (std::size_t index = first; index < last; ++index) {
            bets[index]->sentToServer(true);
            wager->addBet(bets[index]);
        }
        gameService->primaryWagerAsync(wager, nullptr);
    }
    // The parameter is a copy because callers pass UnsentBets itself, which shrinks here while the
    // copy is walked.
    for (const auto& sent : bets) {
        removeByIdentity(_bettingData.UnsentBets, sent);
    }
}

// The whole list is checked first, so that an undo changes all of it or nothing.
bool BettingManager::cancelBet(const BetList& bets) {
    const bool allKnown = std::all_of(bets.begin(), bets.end(), [this](const auto& bet) {
        return bet && bet->betId() && _bettingData.Bets.count(*bet->betId()) != 0;
    });
    if (!allKnown) {
        logger().severe("Cannot cancel the bet. It does not exist");
        return false;
    }
    double total = 0;
    for (const auto& listed : bets) {
        const auto bet = _bettingData.Bets.at(*listed->betId());
        // A bet the server has not seen can simply vanish from the table and the unsent list. One
        // already sent stays in the table as canceled and is queued again, its sent mark cleared,
        // so that the server hears of the cancel.
        if (!bet->sentToServer() && !bet->canceled()) {
            _bettingData.Bets.erase(*bet->betId());
            removeByIdentity(_bettingData.UnsentBets, bet);
        } else {
            bet->canceled(true);
            bet->sentToServer(false);
            _bettingData.UnsentBets.push_back(bet);
        }
        total += bet->stake();
    }
    // The stakes come back at once, before the server confirms: with 90 credits after the bet and
    // 10 staked, undoing a bet of 4 gives 94 and 6. A refused cancel is booked back in
    // handleMakeBetCompleted.
    _bettingData.CreditsAfterBet += total;
    _bettingData.BetAmount -= total;
    // The whole unsent list is handed over, so bets that were waiting from earlier go out together
    // with the cancels.
    sendBet(_bettingData.UnsentBets);
    return true;
}

BettingManager::BetList BettingManager::undoLastBet() {
    if (!_semaphors.checkUndoBet()) {
        _semaphors.WaitingForUndoLast = true;
        // The retry runs on its own and its result reaches nobody; the present caller gets an
        // empty list.
        retryLater([](BettingManager& manager) { manager.undoLastBet(); });
        return {};
    }
    _semaphors.SendingToServer = true;
    _semaphors.WaitingForUndoLast = false;
    auto& history = _bettingData.BettingHistoryStack;
    if (history.empty()) {
        _semaphors.SendingToServer = false;
        return {};
    }
    BetList result(history.back().rbegin(), history.back().rend());
    if (!cancelBet(result)) {
        _semaphors.SendingToServer = false;
        return {};
    }
    // The list leaves the history only after cancelBet has accepted it, so a failed undo can be
    // tried again.
    history.pop_back();
    _semaphors.SendingToServer = false;
    return result;
}

void BettingManager::clearAllBets(bool gameVoided) {
    if (!_semaphors.checkUndoAll()) {
        _semaphors.WaitingForUndoAll = true;
        retryLater([gameVoided](BettingManager& manager) { manager.clearAllBets(gameVoided); });
        return;
    }
    _semaphors.SendingToServer = true;
    _semaphors.WaitingForUndoAll = false;
    if (_bettingData.BetAmount == 0) {
        _semaphors.SendingToServer = false;
        return;
    }
    _bettingData.BettingHistoryStack.clear();
    bool sentCounted = false;
    // Unsent bets are erased, while sent ones stay marked as canceled until the server's verdict
    // on CANCEL_ALL. The reference to the bet points into the table entry and must not be used
    // after the erase, which also supplies the next iterator.
    for (auto entry = _bettingData.Bets.begin(); entry != _bettingData.Bets.end();) {
        const auto& bet = entry->second;
        if (isType(bet, BetType::CANCEL_ALL)) {
            ++entry;
        } else if (!bet->sentToServer()) {
            entry = _bettingData.Bets.erase(entry);
        } else {
            bet->canceled(true);
            sentCounted = true;
            ++entry;
        }
    }
    _bettingData.UnsentBets.clear();
    // The staked amount has to be added back before it is set to 0: 90 after the bet and 10 staked
    // give 100 for both credit values.
    _bettingData.CurrentCredits = _bettingData.CreditsAfterBet + _bettingData.BetAmount;
    _bettingData.CreditsAfterBet = _bettingData.CurrentCredits;
    _bettingData.BetAmount = 0;
    // One CANCEL_ALL with no stake stands for all the sent bets. It is recorded in the table so
    // that its verdict can be matched by id; for a voided game it is recorded but not sent.
    if (sentCounted) {
        auto cancelAll = std::make_shared<model::BetModel>();
        cancelAll->betType(BetType::CANCEL_ALL);
        cancelAll->betId(::client::util::GUID::create());
        cancelAll->stake(0);
        cancelAll->position(BetType::CANCEL_ALL);
        _bettingData.Bets[*cancelAll->betId()] = cancelAll;
        if (!gameVoided) {
            sendBet({cancelAll});
        }
    }
    _semaphors.SendingToServer = false;
}

// Bets of the four types skipped here are not repeated; the others are copied as BASE bets with
// the same stake and position. A rebetType of 2 places each twice, and 0 or less places nothing
// and gives false. The copies go through the content's placeBet, so they are checked like a new
// list.
bool BettingManager::repeatLastBet(Content& content, int rebetType) {
    BetList repeated;
    for (const auto& [id, bet] : _bettingData.PreviousBets()) {
        if (isType(bet, BetType::SPLIT) || isType(bet, BetType::DOUBLE_DOWN) ||
            isType(bet, BetType::INSURANCE) || isType(bet, BetType::BASE_BACKBET)) {
            continue;
        }
        for (int count = 1; count <= rebetType; ++count) {
            auto again = std::make_shared<model::BetModel>();
            again->stake(bet->stake());
            again->position(bet->position());
            again->betType(BetType::BASE);
            repeated.insert(repeated.begin(), again);
        }
    }
    return !repeated.empty() && content.bets().placeBet(repeated);
}

void BettingManager::handleMakeBetCompleted(
    const std::shared_ptr<::client::interfaces::betting::event::MakeBetCompletedEvent>& event) {
    // Verdicts that arrive during another operation are kept in the retry and handled later, so
    // that the table and the amounts are not changed in the middle of it.
    if (_semaphors.SendingToServer) {
        _semaphors.WaitingForParsingResponse = true;
        retryLater([event](BettingManager& manager) { manager.handleMakeBetCompleted(event); });
        return;
    }
    if (!event || !event->betInfoModel()) {
        logger().warning("Bet verdicts without a model: nothing to reconcile");
        return;
    }
    _semaphors.SendingToServer = true;
    _semaphors.WaitingForParsingResponse = false;
    BetList refusedBets;
    BetList refusedCancels;
    double refusedBetSum = 0;
    double refusedCancelSum = 0;
    std::optional<std::string> reason;
    const auto refuseCanceled = [&](const model::BetModelPtr& bet) {
        refusedCancels.push_back(bet);
        refusedCancelSum += bet->stake();
    };
    // An absent list counts as empty. Verdicts without an id, or for an id that is no longer in
    // the table, are passed over.
    for (const auto& entry : event->betInfoModel()->bets().value_or(model::BetInfoModel::BetList{})) {
        const auto verdict = std::dynamic_pointer_cast<model::BetStatusInfoModel>(entry);
        if (!verdict || !verdict->betId()) {
            continue;
        }
        const auto found = _bettingData.Bets.find(*verdict->betId());
        if (found == _bettingData.Bets.end()) {
            continue;
        }
        // This copy of the pointer keeps the bet alive when its table entry is erased below.
        const auto bet = found->second;
        bet->handled(true);
        if (!bet->betType()) {
            bet->betType(BetType::BASE);
        }
        const bool cancelAll = isType(bet, BetType::CANCEL_ALL);
        if (verdict->betStatus() == BetStatus::OK) {
            // An accepted CANCEL_ALL removes its own entry and every bet still marked as canceled.
            // For a single bet, OK confirms either the bet, which stays, or its cancel, which
            // removes it.
            if (cancelAll) {
                deleteBet(bet->betId());
                std::erase_if(_bettingData.Bets, [](const auto& held) { return held.second->canceled(); });
            } else {
                bet->accepted(true);
                if (bet->canceled()) {
                    deleteBet(bet->betId());
                }
            }
            continue;
        }
        if (verdict->betStatus() == BetStatus::INSUFFICIENT_FUNDS) {
            logger().info("bet refused: insufficient funds");
        }
        // A refused CANCEL_ALL means that none of the canceled bets was taken back, so each of
        // them counts as a refused cancel.
        if (cancelAll) {
            deleteBet(bet->betId());
            for (const auto& [id, held] : _bettingData.Bets) {
                if (held->canceled()) {
                    refuseCanceled(held);
                }
            }
        } else if (bet->canceled()) {
            refuseCanceled(bet);
            reason = verdict->betStatus();
        } else {
            refusedBets.push_back(bet);
            refusedBetSum += bet->stake();
            reason = verdict->betStatus();
        }
    }
    if (refusedBetSum != 0 || refusedCancelSum != 0) {
        // A refused bet gives its stake back, while a refused cancel takes it again. With 10
        // refused and a cancel of 4 refused, the difference is 6: the bet amount falls by 6 and
        // the credits after the bet rise by 6.
        const double difference = refusedBetSum - refusedCancelSum;
        _bettingData.BetAmount -= difference;
        _bettingData.CreditsAfterBet += difference;
        _bettingData.CurrentCredits += difference;
        // Bets whose cancel was refused become valid again and stay in the table, while refused
        // bets leave it. Both happen before the event, so listeners find the table already
        // settled.
        restoreCanceledBets(refusedCancels);
        handleUnacceptedBets(refusedBets);
        if (!refusedBets.empty() || !refusedCancels.empty()) {
            auto rejected = std::make_shared<::client::interfaces::betting::event::BetRejectedEvent>();
            rejected->UnacceptedBets(refusedBets);
            rejected->UnacceptedCancelBets(refusedCancels);
            rejected->Reason(reason);
            dispatchEvent(rejected);
        }
    }
    _semaphors.SendingToServer = false;
}

void BettingManager::restoreCanceledBets(const BetList& bets) {
    for (const auto& bet : bets) {
        bet->canceled(false);
    }
}

void BettingManager::handleUnacceptedBets(const BetList& bets) {
    for (const auto& bet : bets) {
        deleteBet(bet->betId());
    }
}

// An id that is not in the table is no error; only a missing id is logged.
void BettingManager::deleteBet(const std::optional<std::string>& betId) {
    if (!betId) {
        logger().warning("bet was not deleted correctly");
        return;
    }
    _bettingData.Bets.erase(*betId);
}

void BettingManager::startAsyncBetting() {
    _bettingAsyncData.AsyncBettingEnabled = true;
    if (!_bettingAsyncData.AsyncBettingInProgress()) {
        _bettingAsyncData.startTimer();
    }
}

void BettingManager::stopAsyncBetting() {
    if (_bettingAsyncData.AsyncBettingInProgress()) {
        _bettingAsyncData.stopTimer();
        _bettingAsyncData.AsyncBettingEnabled = false;
    }
}

void BettingManager::stopBetting() {
    stopAsyncBetting();
    // No tick is passed, so the send goes ahead even while IgnoreServerUntilStopBetting holds the
    // timer's sends back.
    sendUnsentBets(nullptr);
}

void BettingManager::sendUnsentBets(const platform::events::EventPtr& tick) {
    if (_semaphors.SendingToServer) {
        return;
    }
    if (_bettingAsyncData.AsyncBettingEnabled && _bettingAsyncData.IgnoreServerUntilStopBetting && tick) {
        return;
    }
    _semaphors.SendingToServer = true;
    _semaphors.WaitingForServerToSendBets = false;
    // Goes straight to the sending step instead of through sendBet, which would leave the bets
    // waiting while the timer runs.
    sendBetsToServer(_bettingData.UnsentBets);
    _semaphors.SendingToServer = false;
}

void BettingManager::handleAsyncBets(const BetList& bets) {
    if (bets.size() == 1 && isType(bets.front(), BetType::CANCEL_ALL)) {
        handleCancelAllAsync(bets);
    }
}

// Sends the CANCEL_ALL ahead of the next tick, but only if the server holds at least one bet that
// is now canceled. The marker itself is left out of the search, since it says nothing about such a
// bet.
void BettingManager::handleCancelAllAsync(const BetList& bets) {
    const bool cancelledSent =
        std::any_of(_bettingData.Bets.begin(), _bettingData.Bets.end(), [](const auto& held) {
            const auto& bet = held.second;
            return bet->sentToServer() && bet->canceled() && !isType(bet, BetType::CANCEL_ALL);
        });
    if (cancelledSent) {
        sendBetsToServer(bets);
    }
}

platform::events::ListenerId
BettingManager::addBetRejectedEventListener(platform::events::Listener listener) {
    return addEventListener(::client::interfaces::betting::event::BetRejectedEvent::BET_REJECTED,
                            std::move(listener));
}

void BettingManager::removeBetRejectedEventListener(platform::events::ListenerId id) {
    removeEventListener(id);
}

platform::events::ListenerId BettingManager::addBManagerEventListener(const std::string& type,
                                                                      platform::events::Listener listener) {
    return addEventListener(type, std::move(listener));
}

// Both remove methods end in the same call, so an id from either add method works with either of
// them.
void BettingManager::removeBManagerEventListener(platform::events::ListenerId id) {
    removeEventListener(id);
}

} // namespace client::interfaces::content::betting
