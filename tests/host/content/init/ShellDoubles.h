#pragma once

#include "foundation/params/MobileParameter.h"
#include "foundation/params/StartParameters.h"
#include "host/content/init/IShellServices.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace content::init::testing {

class StartMenuDouble : public IStartMenu {
public:
    void switchScreen(const std::optional<std::string>& type) override {
        screens.push_back(type.value_or(""));
    }
    void switchMist(bool on) override { mist = on; }
    void setUserCredit(double value) override { credit = value; }
    void setGameActive(bool active) override { gameActive = active; }
    // As the shell's: the content id and class of a game of the table become the choice.
    bool chooseGame(const std::string& contentId) override {
        chosen.push_back(contentId);
        const auto game = games.find(contentId);
        if (game == games.end()) {
            return false;
        }
        params::MobileParameter::CONTENT_ID = contentId;
        params::MobileParameter::GAME_CLASS_Name = game->second;
        return true;
    }

    // Content id to game class name.
    std::map<std::string, std::string> games;
    std::vector<std::string> chosen;
    std::vector<std::string> screens;
    bool mist = false;
    double credit = 0;
    bool gameActive = false;
};

class SoundDouble : public IShellSound {
public:
    void toggleSound() override { ++toggles; }
    void killAllSounds() override { ++kills; }
    void playClickSound() override { ++clicks; }

    int toggles = 0;
    int kills = 0;
    int clicks = 0;
};

// The shell as the host sees it, installed for the life of one test.
class ShellDouble : public ShellServices {
public:
    ShellDouble() { ShellServices::install(this); }
    ~ShellDouble() override { ShellServices::install(nullptr); }
    std::shared_ptr<IStartMenu> startMenu() override { return menu; }
    std::shared_ptr<platform::display::DisplayObject> createUpdateCheck() override {
        updateCheck = std::make_shared<platform::display::Sprite>();
        return updateCheck;
    }
    IShellSound& sound() override { return sounds; }
    bool feedBackForm(const std::string& title, const std::string& message, int, int,
                      client::interfaces::gui::FormCallback callback, int messageLevel) override {
        feedBackForms.push_back({title, message, messageLevel, std::move(callback)});
        return true;
    }

    struct FeedBackForm {
        std::string title;
        std::string message;
        int level;
        client::interfaces::gui::FormCallback callback;
    };
    std::vector<FeedBackForm> feedBackForms;
    std::shared_ptr<StartMenuDouble> menu = std::make_shared<StartMenuDouble>();
    std::shared_ptr<platform::display::Sprite> updateCheck;
    SoundDouble sounds;
};

// The choice of fun play of content 9 and the start parameters of a start from the shipped
// content folder against a game server at 127.0.0.1:9001.
inline void chooseFunPlay(params::StartParameters& parameters) {
    const std::string assets = VELBROOK_ASSETS;
    params::MobileParameter::CONTENT_ID = "9";
    params::MobileParameter::REALPLAY = false;
    params::MobileParameter::EGMID = "";
    params::MobileParameter::USERID = "";
    params::MobileParameter::SESSIONID = "";
    parameters.set("LogConfFile", assets + "/Init/logging.xml");
    parameters.set("BaseContentPath", assets + "/");
    parameters.set("initContentId", "1");
    parameters.set("initConfiguredContentId", "1");
    parameters.set("dataServer", "127.0.0.1:9001");
}

} // namespace content::init::testing
