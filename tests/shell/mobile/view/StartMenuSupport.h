/*
 * Provides the fixture for the start menu tests: a menu under a host container, with a manual
 * clock, a fixed random draw and a temporary data folder. SetUp resets the static state and
 * subscribes to the host, where record turns reset and sound events into plain entries of
 * requests. Tests act through click and part, or hand reply texts to the menu through
 * StartMenuMediatorTestAccess. Timed steps move when a test advances the scheduler, while settle
 * waits in real time for a real server.
 */
#pragma once

#include "shell/mobile/view/StartMenuMediator.h"

#include "foundation/events/MobileEvent.h"
#include "foundation/params/MobileParameter.h"
#include "platform/display/TextField.h"
#include "platform/input/MouseEvent.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/random/CurrentRandom.h"
#include "platform/sound/SoundMixer.h"
#include "platform/store/StoreSupport.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "shell/mobile/symbol/StartMenuSymbols.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace mobile::view {

// Hands reply texts directly to the menu's own handlers, so that a test decides what arrives and
// when, without a server.
struct StartMenuMediatorTestAccess {
    static std::shared_ptr<StartMenuMediator> create() { return StartMenuMediator::create(); }
    static void loginReply(StartMenuMediator& startMenu, const std::string& reply) {
        startMenu.urlLoader_complete(reply);
    }
    static void creditReply(StartMenuMediator& startMenu, const std::string& reply) {
        startMenu.urlLoader_credit(reply);
    }
    static void machineReply(StartMenuMediator& startMenu, const std::string& reply) {
        startMenu.urlLoader_complete_egmid(reply);
    }
    static void pictureLoaded(StartMenuMediator& startMenu, const std::string& bytes) {
        startMenu.onCompleteScreen(bytes);
    }
};

namespace support {

using params::MobileParameter;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::TextField;
using symbol::StartMenuSymbols;

// A host event flattened to two strings, so that tests can compare it without casts. The payload
// is empty when the event carried neither a text nor a flag.
struct HostRequest {
    std::string type;
    std::string payload;
};

// A draw near 1: the machine pick starts at index 0 of a short list and near index 50 of the local
// server's.
class HighDraw : public platform::random::RandomSource {
public:
    double uniform() override { return 0.99; }
};

class StartMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartMenuSymbols::setFolder(std::string(VELBROOK_ASSETS) + "/art/startmenu");
        // STATE and lastScreenType are static and would otherwise carry over the screen of the
        // test before.
        StartMenuMediator::STATE = -1;
        StartMenuMediator::lastScreenType.reset();
        MobileParameter::CONTENT_ID = "-1";
        MobileParameter::REALPLAY = false;
        platform::sound::SoundMixer::instance().setVolume(1);
        // The host is the menu's parent, and the subscriptions below listen there and not on the
        // menu.
        host->addChild(startMenu);
        subscriptions.add(*host, events::MobileEvent::DO_RESET, [this](const auto& e) { record(e); });
        subscriptions.add(*host, events::MobileEvent::TOGGLE_SOUND, [this](const auto& e) { record(e); });
    }
    void TearDown() override {
        StartMenuSymbols::setFolder(StartMenuSymbols::DEFAULT_FOLDER);
        platform::sound::SoundMixer::instance().setVolume(1);
    }

    void record(const platform::events::EventPtr& event) {
        // Both subscribed types are expected to be MobileEvents; the result of the cast is used
        // unchecked.
        auto mobile = std::dynamic_pointer_cast<events::MobileEvent>(event);
        std::string payload;
        if (auto text = std::dynamic_pointer_cast<platform::Text>(mobile->data())) {
            payload = text->value();
        } else if (auto flag = std::dynamic_pointer_cast<platform::Flag>(mobile->data())) {
            payload = flag->value() ? "true" : "false";
        }
        requests.push_back({event->type(), payload});
    }

    static void click(const std::shared_ptr<platform::display::DisplayObject>& target) {
        // A fatal gtest failure leaves the current function only: with a missing button the test
        // is marked failed but goes on after its click.
        ASSERT_TRUE(target);
        target->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
            platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
    }
    static std::shared_ptr<platform::display::DisplayObject>
    part(const std::shared_ptr<DisplayObjectContainer>& screen, const std::string& name) {
        // A null screen gives a null part, so a lookup on a screen that is not up ends in a failed
        // check in click.
        return screen ? screen->getChildByName(name) : nullptr;
    }
    // Runs the loop, on real network completions but without moving the clock, until the
    // condition holds or a few seconds passed.
    bool settle(const std::function<bool()>& done) {
        // The limit uses the real clock, since the manual scheduler's time does not move here and
        // could never run out.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            // Runs what is due at the present manual time; the short sleep leaves the network room
            // to deliver more.
            scheduler.runDue();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asks once more, so a condition met in the last round still counts.
        return done();
    }
    std::shared_ptr<TextField> field(const std::string& name) const {
        return std::dynamic_pointer_cast<TextField>(part(startMenu->login(), name));
    }
    int screensOnView() const {
        // Adds up the screens the menu reports, so two at once show as 2. The mist is left out.
        return (startMenu->login() ? 1 : 0) + (startMenu->logout() ? 1 : 0) +
               (startMenu->funGameSelectionScreen() ? 1 : 0) + (startMenu->splashScreen() ? 1 : 0);
    }

    // Members are built from here down and destroyed in reverse. The data folder, random source,
    // scheduler and tween engine are therefore in place before the menu is created and still there
    // when it goes. The current... objects hold the one declared just before them, so these pairs
    // must keep their order.
    platform::store::testsupport::TemporaryDataHome home;
    HighDraw draw;
    platform::random::CurrentRandom currentRandom{draw};
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine tweenEngine{scheduler};
    platform::tween::CurrentTweenEngine currentTweens{tweenEngine};
    std::shared_ptr<DisplayObjectContainer> host = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<StartMenuMediator> startMenu = StartMenuMediatorTestAccess::create();
    // Declared after the host, so the subscriptions end before the host and the menu are
    // destroyed.
    platform::events::Subscriptions subscriptions;
    std::vector<HostRequest> requests;
};

} // namespace support
} // namespace mobile::view
