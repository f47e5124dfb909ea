#include "foundation/client/settings/VariableHolder.h"
#include "foundation/logging/LogManager.h"
#include "foundation/params/MobileParameter.h"
#include "games/quintel/GameArt.h"
#include "gui/content/main/ContentHooks.h"
#include "gui/forms/winForm/WinFormLibrary.h"
#include "host/content/init/ClientServices.h"
#include "host/content/init/InitMovie.h"
#include "livetable/client/livetable/LiveTableServiceCreators.h"
#include "platform/app/AppRunner.h"
#include "platform/app/AssetFolder.h"
#include "platform/app/LaunchOptions.h"
#include "platform/display/Stage.h"
#include "shell/mobile/MobileShellServices.h"
#include "shell/mobile/Velbrook.h"
#include "shell/mobile/symbol/StartMenuSymbols.h"
#include "shell/mobile/view/StartMenuMediator.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"

#include <functional>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

namespace {

using params::MobileParameter;
using platform::app::LaunchOptions;

bool isAddress(const std::string& location) {
    return location.rfind("http://", 0) == 0 || location.rfind("https://", 0) == 0;
}

// The art and sounds that ship with the app, for a content location that is a web address or
// none: those the binary finds beside itself, so that the start folder does not matter.
void useShippedArt() {
    const auto executable = platform::app::AssetFolder::ownExecutable();
    const auto folder = executable ? platform::app::AssetFolder::beside(*executable) : std::nullopt;
    if (!folder) {
        std::cerr << "velbrook: no art and sounds beside the program; its parts are drawn empty\n";
        return;
    }
    const std::string root = folder->string();
    forms::winform::WinFormLibrary::setFolder(root + "/art/winform");
    mobile::symbol::StartMenuSymbols::setFolder(root + "/art/startmenu");
    common::view::GameArt::setFolder(root + "/art");
    common::view::GameSounds::setFolder(root + "/sounds");
    quintel::GameArt::setFolder(root + "/art/quintel");
    quintel::GameArt::setSoundFolder(root + "/sounds/quintel");
}

// The content location and start parameters of the command line. The player's choice of game
// (CONTENT_ID, GAME_CLASS_Name) goes where the start menu would put it.
void applyOptions(const LaunchOptions& options) {
    if (options.content) {
        std::string location = *options.content;
        while (location.size() > 1 && location.back() == '/') {
            location.pop_back();
        }
        MobileParameter::CONTENT_LOCATION = location;
        if (!isAddress(location)) {
            forms::winform::WinFormLibrary::setFolder(location + "/art/winform");
            mobile::symbol::StartMenuSymbols::setFolder(location + "/art/startmenu");
        }
    }
    if (!options.content || isAddress(*options.content)) {
        useShippedArt();
    }
    for (const auto& [name, value] : options.params) {
        if (name == "CONTENT_ID") {
            MobileParameter::CONTENT_ID = value;
        } else if (name == "GAME_CLASS_Name") {
            MobileParameter::GAME_CLASS_Name = value;
        } else if (name == "OperatorSite") {
            // The operator's web site as host and port; the local game server stands in for it.
            MobileParameter::OPERATOR_SITE_HOST = value;
        } else {
            MobileParameter::START_PARAMETERS[name] = value;
        }
    }
}

// The shell's main class is the app's one child; it puts the host's preloader under itself,
// which runs the update check and then shows the start menu.
std::function<void()> startHost(platform::display::Stage& stage,
                                platform::app::NativeApplication& application,
                                const platform::app::DeviceFacts& device, const LaunchOptions& options) {
    applyOptions(options);
    static mobile::MobileShellServices shell;
    content::init::ShellServices::install(&shell);
    content::init::provideClientServices();
    client::livetable::LiveTableServiceCreators::provideToServiceFactories();
    content::main::ContentHooks::setExitHook([&application] { application.exit(0); });
    stage.addChild(mobile::Velbrook::create(application, device));
    // The host lives on in the settings; its loads end here, before the loop that runs them.
    return [] {
        auto& settings = client::settings::VariableHolder::getInstance();
        if (auto host = std::dynamic_pointer_cast<content::init::InitMovie>(settings.StageMC())) {
            if (auto driver = host->getMainInit()) {
                driver->resetMainInit();
            }
        }
        mobile::view::StartMenuMediator::init()->shutDown();
        content::main::ContentHooks::setExitHook({});
        settings.StageMC(nullptr);
        settings.currentContent(nullptr);
        // The connections' timers run on the loop: they go with it.
        settings.setServiceFactory(nullptr);
        settings.DefaultServiceFactory(nullptr);
        settings.setContentLaunchConf(nullptr);
        content::init::endClientServices();
        logging::LogManager::getInstance().closeReading();
    };
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = LaunchOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "velbrook: " << *error << '\n' << LaunchOptions::USAGE << '\n';
        return 2;
    }
    const auto& options = std::get<LaunchOptions>(parsed);
    if (options.help) {
        std::cout << LaunchOptions::USAGE << '\n';
        return 0;
    }
    if (options.version) {
        std::cout << "velbrook " << VELBROOK_VERSION << '\n';
        return 0;
    }
    return platform::app::AppRunner(options, VELBROOK_VERSION, &startHost).run();
}
