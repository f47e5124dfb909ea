// The lobby service's replies as the start menu takes them: a login reply (whose credit the lobby
// shows), a credit refresh and the free-spin picture. The first line names the reply, the rest is
// its body as it came over the wire.
#include "FuzzTarget.h"

#include "platform/loop/CurrentScheduler.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "shell/mobile/symbol/StartMenuSymbols.h"
#include "shell/mobile/view/StartMenuMediator.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace mobile::view {

// The start menu's test entry points, which the fuzz target is one of.
struct StartMenuMediatorTestAccess {
    static std::shared_ptr<StartMenuMediator> create() { return StartMenuMediator::create(); }
    static void reply(StartMenuMediator& startMenu, const std::string& kind, const std::string& body) {
        if (kind == "login") {
            startMenu.switchScreen(std::string("Login"));
            startMenu.urlLoader_complete(body);
        } else if (kind == "credit") {
            startMenu.urlLoader_credit(body);
        } else if (kind == "picture") {
            startMenu.onCompleteScreen(body);
        }
    }
    // The last picture that loaded, which no other reply replaces.
    static void forgetPicture(StartMenuMediator& startMenu) { startMenu._globalFreeSpinImage = nullptr; }
};

} // namespace mobile::view

namespace {

using mobile::view::StartMenuMediator;
using mobile::view::StartMenuMediatorTestAccess;

// The start menu keeps the user's record in the encrypted store: a folder of the fuzz run's own,
// gone when the run ends. In memory where the system has such a folder, since the store syncs
// every write to the disk.
class OwnDataHome {
public:
    OwnDataHome() {
        for (const auto& parent :
             {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path()}) {
            std::string pattern = (parent / "velbrook-fuzz-XXXXXX").string();
            if (mkdtemp(pattern.data())) {
                _path = pattern;
                setenv("XDG_DATA_HOME", _path.c_str(), 1);
                return;
            }
        }
    }
    ~OwnDataHome() {
        if (!_path.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(_path, ignored);
        }
    }
    OwnDataHome(const OwnDataHome&) = delete;
    OwnDataHome& operator=(const OwnDataHome&) = delete;

private:
    std::string _path;
};

// Quiet logs and manual time for the run; gives that time's scheduler.
platform::loop::Scheduler& runTime() {
    fuzz::quietLogs();
    fuzz::useManualTime();
    return platform::loop::CurrentScheduler::get();
}

// The one start menu of the process, with its art read once. Every reply finds it as the set-up
// login left it, logged in to the lobby, or as nothing that reply reads: a login reply builds its
// screens, reads the user and decides the session and the offer itself, so after one the lobby
// is logged in again only when a reply of another kind comes.
class Lobby {
public:
    static Lobby& get() {
        static Lobby lobby;
        return lobby;
    }

    StartMenuMediator& readyFor(const std::string& kind) {
        if (kind != LOGIN && _loginChanged) {
            logIn();
        }
        return *_startMenu;
    }
    // Takes back what a reply of the kind changed.
    void undo(const std::string& kind) {
        if (kind == LOGIN) {
            _loginChanged = true;
        } else if (kind == "credit") {
            StartMenuMediatorTestAccess::reply(*_startMenu, kind, CREDIT);
        } else if (kind == "picture") {
            StartMenuMediatorTestAccess::forgetPicture(*_startMenu);
        }
    }

private:
    static constexpr const char* LOGIN = "login";
    // The credit of the login reply.
    static constexpr const char* CREDIT = "1";
    static constexpr const char* LOGIN_REPLY =
        R"({"CreditTypeAmount":{"Amount":1},"LoginSession":{"LoginSessionId":"s","UserId":"1"}})";

    Lobby() {
        mobile::symbol::StartMenuSymbols::setFolder(fuzz::assetsFolder() + "/art/startmenu");
        _startMenu = StartMenuMediatorTestAccess::create();
        logIn();
    }

    void logIn() {
        StartMenuMediatorTestAccess::reply(*_startMenu, LOGIN, LOGIN_REPLY);
        _loginChanged = false;
    }

    OwnDataHome _dataHome;
    // The lobby screens tween their buttons: on the fuzz run's manual time.
    platform::tween::TweenEngine _tweens{runTime()};
    platform::tween::CurrentTweenEngine _currentTweens{_tweens};
    std::shared_ptr<StartMenuMediator> _startMenu;
    // A login reply of the input has replaced the set-up one.
    bool _loginChanged = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto lineEnd = input.find('\n');
    if (lineEnd == std::string::npos) {
        return 0;
    }
    const std::string kind = input.substr(0, lineEnd);
    Lobby& lobby = Lobby::get();
    StartMenuMediatorTestAccess::reply(lobby.readyFor(kind), kind, input.substr(lineEnd + 1));
    lobby.undo(kind);
    return 0;
}
