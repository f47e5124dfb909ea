#pragma once

#include "foundation/client/util/InvokableMethods.h"
#include "host/client/interfaces/content/betting/BettingManager.h"
#include "platform/events/EventDispatcher.h"
#include "session/client/interfaces/betting/model/BetModel.h"
#include "session/client/interfaces/general/model/PositionTypesModel.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::content {
class Content;
}

namespace client::interfaces::content::betting {

// The base content's money, round and bet machinery: the handlers of the service events for
// money, wagers, game ends, game idle, bet phases and the game configuration; the operations by
// which a content places, undoes, repeats and clears bets through its bookkeeping; the money
// information it reports to its host; and the dialogs of these paths. One per content.
class ContentBetHandlers : public ::client::util::IInvokable {
public:
    using BetList = BettingManager::BetList;

    explicit ContentBetHandlers(Content& content);

    // Made on first use on the game service of the content's factory, and kept.
    const std::shared_ptr<BettingManager>& Betting();
    // At each start the unsent bets are forgotten and rejections are heard; stopListening ends that.
    void startListening();
    void stopListening();
    // Keeps the bookkeeping's game id with the content's.
    void gameIdChanged(const std::optional<std::string>& gameId);

    // The one entry of the money, bet, round and configuration events.
    void eventHandler(const platform::events::EventPtr& event);
    // Money information from the host.
    void changeCredits(const platform::events::EventPtr& event);
    void handleBetPhaseChanged(const platform::events::EventPtr& event);

    // Amounts of -1 are unchanged; credits not only for display also become the bookkeeping's.
    void sendMoneyInfoEvent(double win, double credits, double bet,
                            const std::optional<std::string>& currency, bool displayOnly = false);
    // Ends the current game and reports win 0 and bet 0.
    void GameOver();
    bool placeBet(const BetList& bets, bool ignoreBetLimits = false, bool ignoreLocalMoneyAmount = false);
    BetList undoLastBet();
    bool repeatLastBet(int rebetType = 1);
    void clearAllBets(bool gameVoided = false);
    platform::events::ListenerId addSplitBetWinEventListener(platform::events::Listener callback);
    void removeSplitBetWinEventListener(platform::events::ListenerId id);

    // "3.1.1" gives "3", "2.4.1" "2.4": the trailing "1" parts go, the first part stays.
    static std::optional<std::string> positionIndexRemapper(const std::optional<std::string>& position);
    // False for no bet and for the cancel, double-down, insurance and split types.
    static bool isValidBetType(const ::client::interfaces::betting::model::BetModelPtr& bet);

    const std::vector<general::model::PositionTypesModelPtr>& PositionTypes() const { return _positionTypes; }
    const std::map<std::string, std::string>& GameRules() const { return _gameRules; }
    bool allBetsHandled() const { return _allBetsHandled; }
    // The operations a game configuration may call by name; none in the base content.
    ::client::util::InvokableMethods& serverCallableMethods() { return _serverCallable; }
    const ::client::util::InvokableMethods& invokableMethods() const override { return _serverCallable; }

    void handleGetCurrentCreditsCompleted(const platform::events::EventPtr& event);
    void handlePrimaryWagerBet(const platform::events::EventPtr& event);
    void handlePrimaryWagerResult(const platform::events::EventPtr& event);
    void handleMakeBetCompletedVerification(
        const std::shared_ptr<::client::interfaces::betting::event::MakeBetCompletedEvent>& event);
    void handlePrimaryGameEndedResponseReceived(const platform::events::EventPtr& event);
    void handleGameIdle(const platform::events::EventPtr& event);
    void handleSetGameConfigurationReceived(const platform::events::EventPtr& event);
    void betRejectedCallback(const platform::events::EventPtr& event);
    // The content hears nothing more and shows the synchronisation dialog.
    void synchProblem();
    // The content locks the screen, hears nothing more and shows the session-expired dialog.
    void sessionStatusHandler(const platform::events::EventPtr& event);

private:
    void sendCurrentMoneyInfo(bool displayOnly);
    void showRejection(const std::string& titleKey, const std::string& messageKey);
    void reportDone(const platform::events::EventPtr& event);

    Content& _content;
    std::shared_ptr<BettingManager> _betting;
    platform::events::ListenerId _betRejected = 0;
    std::vector<general::model::PositionTypesModelPtr> _positionTypes;
    std::map<std::string, std::string> _gameRules;
    bool _allBetsHandled = false;
    ::client::util::InvokableMethods _serverCallable;
};

} // namespace client::interfaces::content::betting
