#pragma once

#include "host/client/interfaces/content/betting/AsyncBettingModel.h"
#include "host/client/interfaces/content/betting/BettingModel.h"
#include "host/client/interfaces/content/betting/BettingSemaphors.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/TimerQueue.h"
#include "session/client/interfaces/betting/event/MakeBetCompletedEvent.h"
#include "session/client/interfaces/game/IGameServices.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace client::interfaces::content {
class Content;
}

namespace client::interfaces::content::betting {

// The client-side bet bookkeeping of a base content: it checks each new list of bets against the
// credit ceiling, the credits and the bet limits, sends bets to the game service as PrimaryWager
// commands in batches, turns an undo or a clear-all into cancel bets, and reconciles the server's
// verdicts with its amounts. It raises "notEnoughCredits" and "betRejected".
class BettingManager : public platform::events::EventDispatcher {
    struct Passkey {};

public:
    using BetList = BettingModel::BetList;
    // The wait before an operation that found another under way tries again.
    static constexpr double RETRY_DELAY_MS = 100;

    static std::shared_ptr<BettingManager> create(std::shared_ptr<game::IGameServices> gameService);
    BettingManager(Passkey, std::shared_ptr<game::IGameServices> gameService);
    ~BettingManager() override;

    // 0: no limit of bets per wager command.
    std::int32_t MaxBetsPerMsg() const { return _maxBetsPerMsg; }
    void MaxBetsPerMsg(std::int32_t value) { _maxBetsPerMsg = value; }
    BettingModel& BettingData() { return _bettingData; }
    AsyncBettingModel& BettingAsyncData() { return _bettingAsyncData; }
    const BettingSemaphors& Semaphors() const { return _semaphors; }

    // True when the list was recorded and handed on for sending. The bets get new ids, "BASE"
    // for an unset type and a win of 0, which stay even when a later check refuses the list.
    bool placeBet(const BetList& bets, Content& content, bool ignoreBetLimits = false,
                  bool ignoreLocalMoneyAmount = false);
    // The bets taken back, most recent first; empty when nothing was undone.
    BetList undoLastBet();
    void clearAllBets(bool gameVoided = false);
    // The result of placing the previous game's bets again, rebetType times each.
    bool repeatLastBet(Content& content, int rebetType = 1);
    void handleMakeBetCompleted(
        const std::shared_ptr<::client::interfaces::betting::event::MakeBetCompletedEvent>& event);

    void startAsyncBetting();
    void stopAsyncBetting();
    // Stops timed sending and sends what waits.
    void stopBetting();
    // tick: the timer's event, or none for a send on request.
    void sendUnsentBets(const platform::events::EventPtr& tick);
    void handleCancelAllAsync(const BetList& bets);

    platform::events::ListenerId addBetRejectedEventListener(platform::events::Listener listener);
    void removeBetRejectedEventListener(platform::events::ListenerId id);
    platform::events::ListenerId addBManagerEventListener(const std::string& type,
                                                          platform::events::Listener listener);
    void removeBManagerEventListener(platform::events::ListenerId id);

    std::string className() const override { return "BettingManager"; }

protected:
    // False, with nothing changed, when a bet of the list is not in the table.
    bool cancelBet(const BetList& bets);
    void restoreCanceledBets(const BetList& bets);
    void handleAsyncBets(const BetList& bets);

private:
    void sendBet(const BetList& bets);
    void sendBetsToServer(BetList bets);
    void handleUnacceptedBets(const BetList& bets);
    void deleteBet(const std::optional<std::string>& betId);
    // Runs the call again after RETRY_DELAY_MS, unless the manager is gone by then.
    void retryLater(std::function<void(BettingManager&)> call);
    // The credit-limit or bet-limit dialog through the content.
    static void showLimitDialog(Content& content, const std::string& titleKey, const std::string& textKey,
                                bool closesSession);

    std::int32_t _maxBetsPerMsg = 0;
    BettingModel _bettingData;
    AsyncBettingModel _bettingAsyncData;
    BettingSemaphors _semaphors;
    std::weak_ptr<game::IGameServices> _gameService;
    std::vector<platform::loop::TimerId> _retries;
};

} // namespace client::interfaces::content::betting
