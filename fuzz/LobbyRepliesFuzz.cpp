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
};

} // namespace mobile::view

namespace {

std::string& dataHome() {
    static std::string path;
    return path;
}

// The start menu keeps the user's record in the encrypted store: a folder of the fuzz run's own,
// gone when the run ends.
void useOwnDataHome() {
    static const bool done = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "velbrook-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            dataHome() = pattern;
            setenv("XDG_DATA_HOME", pattern.c_str(), 1);
            std::atexit([] {
                std::error_code ignored;
                std::filesystem::remove_all(dataHome(), ignored);
            });
        }
        return true;
    }();
    (void)done;
}

// The lobby screens tween their buttons: on the fuzz run's manual time.
void useTweens() {
    static platform::tween::TweenEngine engine{platform::loop::CurrentScheduler::get()};
    static platform::tween::CurrentTweenEngine installed{engine};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLogs();
    fuzz::useManualTime();
    useOwnDataHome();
    useTweens();
    mobile::symbol::StartMenuSymbols::setFolder(fuzz::assetsFolder() + "/art/startmenu");
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto lineEnd = input.find('\n');
    if (lineEnd == std::string::npos) {
        return 0;
    }
    // A logged-in lobby first, so that every reply finds the screen it is meant for.
    auto startMenu = mobile::view::StartMenuMediatorTestAccess::create();
    mobile::view::StartMenuMediatorTestAccess::reply(
        *startMenu, "login",
        R"({"CreditTypeAmount":{"Amount":1},"LoginSession":{"LoginSessionId":"s","UserId":"1"}})");
    mobile::view::StartMenuMediatorTestAccess::reply(*startMenu, input.substr(0, lineEnd),
                                                     input.substr(lineEnd + 1));
    return 0;
}
