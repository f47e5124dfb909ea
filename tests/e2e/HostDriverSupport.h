#pragma once

#include "e2e/GameConnectionSupport.h"
#include "platform/display/Stage.h"
#include "platform/display/StageFramePulse.h"
#include "session/client/interfaces/game/IGameServices.h"
#include "session/client/interfaces/game/model/PrimaryWagerResponseModel.h"
#include "session/client/interfaces/lobby/model/ContentLaunchConfigurationModel.h"

#include <boost/asio/io_context.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// Where the local game server listens.
struct ServerEndpoints {
    std::string host = "127.0.0.1";
    std::uint16_t socketPort = 0;
    std::uint16_t httpPort = 0;
    // Where the game connection goes instead (a proxy in front of the server); 0 for the server.
    std::uint16_t gameSocketPort = 0;
    std::uint16_t gameHttpPort = 0;
};

// The game a start asks for, and the account of real play (none for fun play).
struct GameChoice {
    double contentId = 1;
    double configuredContentId = 1;
    std::optional<std::string> userName;
    std::optional<std::string> password;
};

// What one round did to the balance, as the server's answers told it.
struct RoundRecord {
    std::string gameId;
    double stake = 0;
    double win = 0;
    double creditsAfterBet = 0;
    // The credits in the answer that closed the round.
    double finalCredits = 0;
    // "RED" or "BLACK" when the win was gambled.
    std::optional<std::string> gambleOutcome;
    // The slot outcome documents of a slot game's round: the wager's, then each unfinished game
    // end's (its free games).
    std::vector<std::string> slotOutcomes;
};

enum class WinChoice { Collect, GambleOnRedOnceThenCollect };

// One bet of the stake on the whole game, in euros.
std::shared_ptr<client::interfaces::betting::model::MakeBetModel> wagerOf(double stake);

// Plays the host's part of a game start and of a game without a display, through the client's
// own services and transports: the init connection with its key agreement, Init and login, the
// content launch, the game connection on the server and port of the launch configuration with a
// second key agreement and Init, the restore of an unfinished game, the configuration, the
// credits and the rounds. Every step waits for its answer within the real-time cap of runUntil.
class HostDriver {
public:
    HostDriver(boost::asio::io_context& context, ServerEndpoints endpoints);
    ~HostDriver();
    HostDriver(const HostDriver&) = delete;
    HostDriver& operator=(const HostDriver&) = delete;

    // True once the game's configuration has arrived (and, for an unfinished game, its stored
    // exchanges were replayed); otherwise failure() names the step that did not come.
    bool startGame(const GameChoice& choice);
    // The start up to the open game connection and its restore, without asking for the
    // configuration: for a game content that configures itself on that connection.
    bool openGame(const GameChoice& choice);
    // The credits the money service of the game connection reports.
    std::optional<double> credits();
    // One round from the wager to idle; a won round is collected or gambled as asked.
    std::optional<RoundRecord> playRound(double stake, WinChoice choice = WinChoice::Collect);
    // Only the wager of a round.
    std::shared_ptr<client::interfaces::game::model::PrimaryWagerResponseModel> wager(double stake);
    // Ends the round whose wager the restore replayed, collecting any win, back to idle.
    std::optional<RoundRecord> finishRestoredRound();
    // Waits until the server has ended the game connection's session.
    bool sessionEnded();

    const std::string& failure() const { return _failure; }
    GameConnection* gameConnection() const { return _game.get(); }
    const client::interfaces::lobby::model::ContentLaunchConfigurationModelPtr& launchConfiguration() const {
        return _launch;
    }
    // The wager of the unfinished round as the replay gave it; none without a restore.
    const std::shared_ptr<client::interfaces::game::model::PrimaryWagerResponseModel>& restoredWager() const {
        return _restoredWager;
    }
    int wagersSent() const { return _wagersSent; }
    // The slot configuration document of the game's configuration; empty for a game without one.
    const std::string& slotConfiguration() const { return _slotConfiguration; }
    // The live answers to wagers the game heard, and how many of them refused the wager.
    int wagerAnswers() const { return _wagerAnswers; }
    int refusedWagerAnswers() const { return _refusedWagerAnswers; }
    const std::shared_ptr<client::interfaces::game::model::PrimaryWagerResponseModel>& lastWager() const {
        return _lastWager;
    }
    // The game connection was given up.
    bool connectionLost() const;

private:
    bool openInitConnection(const GameChoice& choice);
    bool login(const GameChoice& choice);
    bool launch(const GameChoice& choice);
    bool openGameConnection(const GameChoice& choice);
    bool restoreIfUnfinished();
    bool configure();
    // Ends a primary game and settles its win as asked; fills the round's final credits.
    bool endRound(RoundRecord& round, WinChoice choice);
    bool gambleOnRed(RoundRecord& round, const std::string& secondaryGameId);
    bool collect(RoundRecord& round);
    bool idle(int idlesBefore);
    // How many Init answers accepted a session on the game connection so far.
    long sessionsOpened() const;
    bool sessionReady();

    // Listens for one event of the type, runs the action and waits for the event.
    template <typename Event>
    std::shared_ptr<Event> await(platform::events::EventDispatcher& source, const std::string& type,
                                 const std::function<void()>& action, const std::string& step);
    bool waitFor(const std::function<bool()>& condition, const std::string& step);
    client::interfaces::transport::ITransportServiceInfoPtr
    endpointFor(const std::string& server, std::uint16_t port, std::uint16_t httpPort) const;
    std::shared_ptr<client::interfaces::game::IGameServices> gameService() const;

    boost::asio::io_context& _context;
    ServerEndpoints _endpoints;
    std::shared_ptr<platform::display::Stage> _stage;
    std::unique_ptr<platform::display::StageFramePulse> _pulse;
    std::unique_ptr<GameConnection> _init;
    std::unique_ptr<GameConnection> _game;
    client::interfaces::lobby::model::ContentLaunchConfigurationModelPtr _launch;
    std::shared_ptr<client::interfaces::game::model::PrimaryWagerResponseModel> _restoredWager;
    std::shared_ptr<client::interfaces::game::model::PrimaryWagerResponseModel> _lastWager;
    platform::events::Subscriptions _gameListeners;
    int _idles = 0;
    // The answer that closed the round said idle.
    bool _answeredIdle = false;
    long _sessionsAtRoundStart = 0;
    int _wagersSent = 0;
    std::string _slotConfiguration;
    int _wagerAnswers = 0;
    int _refusedWagerAnswers = 0;
    std::string _failure;
};

} // namespace e2e
