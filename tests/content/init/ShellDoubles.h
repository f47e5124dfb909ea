#pragma once

#include "content/init/IShellServices.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace content::init::testing {

class StartMenuDouble : public IStartMenu {
public:
    void switchScreen(const std::optional<std::string>& type) override {
        // A missing type is recorded as an empty string, so the list grows by one with every call.
        screens.push_back(type.value_or(""));
    }
    void switchMist(bool on) override { mist = on; }
    void setUserCredit(double value) override { credit = value; }
    void setGameActive(bool active) override { gameActive = active; }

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
    // Without this the installed pointer would outlive the object.
    ~ShellDouble() override { ShellServices::install(nullptr); }
    std::shared_ptr<IStartMenu> startMenu() override { return menu; }
    std::shared_ptr<platform::display::DisplayObject> createUpdateCheck() override {
        // Each call makes a new sprite and updateCheck keeps the last one; it is null until the
        // first call.
        updateCheck = std::make_shared<platform::display::Sprite>();
        return updateCheck;
    }
    IShellSound& sound() override { return sounds; }

    std::shared_ptr<StartMenuDouble> menu = std::make_shared<StartMenuDouble>();
    std::shared_ptr<platform::display::Sprite> updateCheck;
    SoundDouble sounds;
};

} // namespace content::init::testing
