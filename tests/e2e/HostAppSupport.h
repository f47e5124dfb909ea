#pragma once

#include "e2e/GamePlayFixture.h"
#include "host/content/init/GameContentStandIn.h"
#include "host/content/init/GameRootClasses.h"
#include "host/content/init/InitMovie.h"
#include "mvc/online/mvc/client/interfaces/content/IContent.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "platform/tween/TweenEngine.h"
#include "slotgame/common/content/BrivaneCommonContentMovie.h"

#include <boost/asio/io_context.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {

// Where the local game server listens.
struct HostAddress {
    std::string host = "127.0.0.1";
    std::uint16_t socketPort = 0;
    std::uint16_t httpPort = 0;
};

// The game a host start plays. Until Quintel's library is built the start plays a stand-in on
// Quintel's content; with it, the game is {"Quintel", "9"} and the stand-in goes.
struct GameUnderTest {
    std::string className;
    std::string contentId;
};

inline void PrintTo(const GameUnderTest& game, std::ostream* out) {
    *out << game.className << " (" << game.contentId << ")";
}

// A game content that does what the host waits for: it asks for the game configuration and
// reports itself configured when it arrives.
class ConfiguringContent : public content::init::testing::GameContentStandIn {
public:
    using GameContentStandIn::GameContentStandIn;

protected:
    void started() override;

private:
    platform::events::Subscriptions _listeners;
};

class ConfiguringGame : public common::content::BrivaneCommonContentMovie {
public:
    static inline const std::string NAME = "ConfiguringStandIn";
    ConfiguringGame();
};

// The login session id of the server's lobby login of the account; none when it is refused.
std::optional<std::string> lobbyLogin(boost::asio::io_context& context, const HostAddress& endpoints,
                                      const std::string& userName, const std::string& password);

// The settings and the player's choice that a host start leaves behind, put back as before it.
void forgetTheHostsStart();

// The app's host (host movie, start driver, init session, game session, game creation) started
// as the start menu would start it, against the devserver executable, on the real-time loop.
class HostApp {
public:
    // Fun play, or real play with the login session id.
    HostApp(const HostAddress& endpoints, GameUnderTest game,
            const std::optional<std::string>& loginSessionId = std::nullopt);
    ~HostApp();
    HostApp(const HostApp&) = delete;
    HostApp& operator=(const HostApp&) = delete;

    // A new game start: "DO_RESET" with "FINISHED_LOG_PROCESS".
    void start();
    bool shown() const;
    // The start ended on the fatal-error form.
    bool failed() const;
    std::shared_ptr<content::init::MainInit> driver() const { return _host->getMainInit(); }
    const std::shared_ptr<content::init::InitMovie>& host() const { return _host; }
    // The dialog the game's GUI services show: its level, or -1.
    int dialogLevel() const;
    void pressDialogButton();
    // Every message the client's transports sent, in order, as its text before encryption.
    std::vector<std::string> sent() const;

    // The shown game played as its panel would play it. `watchGame` joins the observer to the
    // game's logics as soon as the host has made them, before the game first takes input; call
    // it while waiting for the game.
    void watchGame();
    // The panel takes input and the game state is idle.
    bool atIdle() const;
    bool gambleOffered() const;
    void invoke(const std::string& actionId, const platform::ObjectPtr& model = nullptr) const;
    // The money the game has accounted, as it shows it.
    double accountedMoney() const;
    // The rounds whose win presentation the game has accounted.
    int roundsAccounted() const;
    // What the screen shows.
    platform::display::BitmapDataPtr screen() const;

    int exits = 0;

private:
    // As the app runs them: the games' tweens on the real-time loop.
    platform::tween::TweenEngine _tweens;
    platform::tween::CurrentTweenEngine _currentTweens{_tweens};
    std::shared_ptr<platform::display::Stage> _stage;
    std::shared_ptr<content::init::InitMovie> _host;
    std::shared_ptr<GameObserver> _observer;
    content::init::GameRootClasses::ExtraEntry _standIn;
    std::shared_ptr<std::vector<std::string>> _sent = std::make_shared<std::vector<std::string>>();
    // The keys the connections agreed, to read what was sent under them.
    std::shared_ptr<std::vector<std::vector<std::uint8_t>>> _keys =
        std::make_shared<std::vector<std::vector<std::uint8_t>>>();
};

} // namespace e2e
