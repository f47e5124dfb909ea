#include "platform/window/WindowInput.h"

#include "platform/app/NativeApplication.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/input/Keyboard.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/MouseEvent.h"
#include "platform/window/StageViewport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace platform::window {
namespace {

SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = touch;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event key(Uint32 type, SDL_Keycode symbol) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.keysym.sym = symbol;
    return event;
}

SDL_Event typed(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
    return event;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// A 640 × 1136 stage shown at half size with 100 px bars left and right, and a button in the
// stage's top left 100 × 100.
class WindowInputTest : public ::testing::Test {
protected:
    WindowInputTest() {
        auto shape = std::make_shared<display::Shape>();
        shape->graphics().beginFill(0x808080);
        shape->graphics().drawRect(0, 0, 100, 100);
        shape->graphics().endFill();
        button->addChild(shape);
        stage->addChild(button);
        for (const auto* type : {&input::MouseEvent::MOUSE_DOWN, &input::MouseEvent::CLICK}) {
            button->addEventListener(*type, [this](const events::EventPtr& event) {
                const auto mouse = std::dynamic_pointer_cast<input::MouseEvent>(event);
                log.push_back(event->type() + " " + std::to_string(int(mouse->stageX())) + "," +
                              std::to_string(int(mouse->stageY())));
            });
        }
        for (const char* type : {app::NativeApplication::DEACTIVATE, app::NativeApplication::ACTIVATE}) {
            application.addEventListener(
                type, [this](const events::EventPtr& event) { log.push_back(event->type()); });
        }
        application.onExit([this](int code) { log.push_back("exit " + std::to_string(code)); });
    }

    void send(const SDL_Event& event) { input.handle(event, viewport, 520, 568); }
    void click(int x, int y) {
        send(mouseButton(SDL_MOUSEBUTTONDOWN, x, y));
        send(mouseButton(SDL_MOUSEBUTTONUP, x, y));
    }

    display::StagePtr stage = std::make_shared<display::Stage>(640, 1136);
    display::SpritePtr button = std::make_shared<display::Sprite>();
    app::NativeApplication application{"1.0"};
    WindowInput input{stage, application, "x11"};
    StageViewport viewport{640, 1136, 520, 568};
    std::vector<std::string> log;
};

TEST_F(WindowInputTest, MapsTheMouseThroughTheViewport) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 120, 20));
    send(mouseButton(SDL_MOUSEBUTTONUP, 120, 20));
    // Presses on the bar left of the stage miss the button.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 50, 20));
    send(mouseButton(SDL_MOUSEBUTTONUP, 50, 20));
    EXPECT_EQ(log, (std::vector<std::string>{"mouseDown 40,40", "click 40,40"}));
}

TEST_F(WindowInputTest, ReadsTheFirstFingerAndIgnoresTheMouseCopyOfATouch) {
    // (100 + 30) / 520 and 20 / 568 of the window: stage point 60,40.
    const float x = 130.0F / 520;
    const float y = 20.0F / 568;
    send(finger(SDL_FINGERDOWN, 1, x, y));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 130, 20, SDL_TOUCH_MOUSEID));
    send(finger(SDL_FINGERDOWN, 2, x, y));
    send(finger(SDL_FINGERUP, 2, x, y));
    send(finger(SDL_FINGERUP, 1, x, y));
    send(mouseButton(SDL_MOUSEBUTTONUP, 130, 20, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(log, (std::vector<std::string>{"mouseDown 60,40", "click 60,40"}));
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// The pointer is gone once a finger lifts and once the mouse leaves the window: the button gets
// its out, and the frames after find nothing under the point it was at until the mouse is back.
TEST_F(WindowInputTest, ALiftedFingerAndAMouseOutOfTheWindowLeaveNoPointerBehind) {
    std::vector<std::string> overs;
    for (const auto* type : {&input::MouseEvent::MOUSE_OVER, &input::MouseEvent::MOUSE_OUT}) {
        button->addEventListener(*type,
                                 [&overs](const events::EventPtr& event) { overs.push_back(event->type()); });
    }
    const auto frames = [this] {
        for (int frame = 0; frame < 3; ++frame) {
            stage->advanceFrame();
        }
    };
    const float x = 130.0F / 520;
    const float y = 20.0F / 568;
    send(finger(SDL_FINGERDOWN, 1, x, y));
    send(finger(SDL_FINGERUP, 1, x, y));
    frames();
    EXPECT_EQ(log, (std::vector<std::string>{"mouseDown 60,40", "click 60,40"}));
    EXPECT_EQ(overs, (std::vector<std::string>{"mouseOver", "mouseOut"})) << "a tap";

    overs.clear();
    send(mouseMotion(130, 20));
    send(windowEvent(SDL_WINDOWEVENT_LEAVE));
    frames();
    send(windowEvent(SDL_WINDOWEVENT_ENTER));
    frames();
    EXPECT_EQ(overs, (std::vector<std::string>{"mouseOver", "mouseOut"})) << "the mouse out of the window";
    send(mouseMotion(130, 20));
    EXPECT_EQ(overs.back(), "mouseOver") << "the mouse back";

    overs.clear();
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 130, 20));
    send(windowEvent(SDL_WINDOWEVENT_LEAVE));
    EXPECT_TRUE(overs.empty()) << "a held button keeps the pointer";
    send(mouseButton(SDL_MOUSEBUTTONUP, 600, 20));
    frames();
    EXPECT_EQ(overs, std::vector<std::string>{"mouseOut"}) << "let go outside the window";
}

// Each case: the video driver, the window's events and, after each, what the display would answer once the
// frame's events are taken (the mouse outside the window though SDL has it inside: yes or no); then the
// button's pointer events, with "|" where a frame's events were taken. On X11 the display knows; on
// Wayland SDL has no screen position and the window's rectangle against the mouse's window point
// would put the mouse outside at every frame. With mouse-to-touch on, SDL copies every mouse press as
// a finger of its mouse touch id; a real touch comes with SDL's mouse copy of it.
TEST_F(WindowInputTest, TheOversLeaveWithThePointerAndOnlyOnce) {
    struct Step {
        SDL_Event event;
        std::optional<bool> leftUntold;
    };
    struct Case {
        const char* what;
        const char* driver;
        std::vector<Step> steps;
        std::vector<std::string> expected;
    };
    const float x = 130.0F / 520;
    const float y = 20.0F / 568;
    const SDL_Event over = mouseMotion(130, 20);
    const SDL_Event down = mouseButton(SDL_MOUSEBUTTONDOWN, 130, 20);
    const SDL_Event up = mouseButton(SDL_MOUSEBUTTONUP, 130, 20);
    const SDL_Event leave = windowEvent(SDL_WINDOWEVENT_LEAVE);
    const std::vector<Case> cases{
        {"x11: the mouse jumped out before SDL told",
         "x11",
         {{over, false}, {over, true}, {leave, true}},
         {"mouseOver", "|", "mouseOut", "|", "|"}},
        {"x11: a held button keeps the pointer outside",
         "x11",
         {{over, std::nullopt}, {down, true}, {mouseButton(SDL_MOUSEBUTTONUP, 600, 20), false}},
         {"mouseOver", "mouseDown", "|", "mouseOut", "|"}},
        {"wayland: only the leave event takes the overs",
         "wayland",
         {{over, true}, {over, true}, {leave, true}},
         {"mouseOver", "|", "|", "mouseOut", "|"}},
        {"another driver than x11 is not asked either", "offscreen", {{over, true}}, {"mouseOver", "|"}},
        {"a click with SDL's finger copy of it",
         "wayland",
         {{over, true},
          {down, std::nullopt},
          {finger(SDL_FINGERDOWN, 0, x, y, SDL_MOUSE_TOUCHID), std::nullopt},
          {finger(SDL_FINGERMOTION, 0, 0.9F, 0.9F, SDL_MOUSE_TOUCHID), std::nullopt},
          {up, std::nullopt},
          {finger(SDL_FINGERUP, 0, x, y, SDL_MOUSE_TOUCHID), true}},
         {"mouseOver", "|", "mouseDown", "click", "|"}},
        {"a real finger with SDL's mouse copy of it",
         "wayland",
         {{finger(SDL_FINGERDOWN, 7, x, y), std::nullopt},
          {mouseButton(SDL_MOUSEBUTTONDOWN, 130, 20, SDL_TOUCH_MOUSEID), true},
          {finger(SDL_FINGERUP, 7, x, y), std::nullopt},
          {mouseButton(SDL_MOUSEBUTTONUP, 130, 20, SDL_TOUCH_MOUSEID), true}},
         {"mouseOver", "mouseDown", "|", "click", "mouseOut", "|"}},
    };
    for (const auto& c : cases) {
        auto caseStage = std::make_shared<display::Stage>(640, 1136);
        auto target = std::make_shared<display::Sprite>();
        target->graphics().beginFill(0x808080);
        target->graphics().drawRect(0, 0, 100, 100);
        target->graphics().endFill();
        caseStage->addChild(target);
        std::vector<std::string> seen;
        for (const auto* type : {&input::MouseEvent::MOUSE_OVER, &input::MouseEvent::MOUSE_OUT,
                                 &input::MouseEvent::MOUSE_DOWN, &input::MouseEvent::CLICK}) {
            target->addEventListener(
                *type, [&seen](const events::EventPtr& event) { seen.push_back(event->type()); });
        }
        WindowInput window(caseStage, application, c.driver);
        for (const auto& step : c.steps) {
            window.handle(step.event, viewport, 520, 568);
            if (step.leftUntold) {
                window.eventsTaken([&step] { return *step.leftUntold; });
                seen.push_back("|");
            }
            caseStage->advanceFrame();
        }
        EXPECT_EQ(seen, c.expected) << c.what;
    }
}

TEST_F(WindowInputTest, TurnsWindowEventsIntoTheApplicationsEvents) {
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    send(windowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate", "exit 0"}));
}

TEST_F(WindowInputTest, EscapeIsTheBackKeyAndEndsTheAppUnlessPrevented) {
    std::vector<std::uint32_t> stageKeys;
    stage->addEventListener(input::KeyboardEvent::KEY_DOWN, [&](const events::EventPtr& event) {
        stageKeys.push_back(std::dynamic_pointer_cast<input::KeyboardEvent>(event)->keyCode());
    });
    const auto prevent = application.addEventListener(
        input::KeyboardEvent::KEY_DOWN, [](const events::EventPtr& event) { event->preventDefault(); });
    send(key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_TRUE(log.empty());

    send(key(SDL_KEYDOWN, SDLK_a));
    send(key(SDL_KEYDOWN, SDLK_RETURN));
    EXPECT_EQ(stageKeys, (std::vector<std::uint32_t>{input::Keyboard::A, input::Keyboard::ENTER}));

    application.removeEventListener(prevent);
    send(key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_EQ(log, std::vector<std::string>{"exit 0"});
}

TEST_F(WindowInputTest, AGameTurnedForLandscapeTakesThePointerTurnedBackWithIt) {
    // A 1136 × 640 window shows the turned stage upright at scale 1: the player's top left is
    // the stage's top right, the player's bottom left the stage's top left.
    const StageViewport turned(640, 1136, 1136, 640, 90);
    const auto press = [&](int x, int y) {
        input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, x, y), turned, 1136, 640);
        input.handle(mouseButton(SDL_MOUSEBUTTONUP, x, y), turned, 1136, 640);
    };
    press(40, 600);
    press(40, 40); // the stage's top right corner, beside the button
    EXPECT_EQ(log, (std::vector<std::string>{"mouseDown 40,40", "click 40,40"}));
    const float x = 30.0F / 1136;
    const float y = 580.0F / 640;
    input.handle(finger(SDL_FINGERDOWN, 1, x, y), turned, 1136, 640);
    input.handle(finger(SDL_FINGERUP, 1, x, y), turned, 1136, 640);
    EXPECT_EQ(log.back(), "click 60,30");
}

// A returning player taps the remembered address, erases it and types another in the keyboard's
// own layout: shifted characters such as "@" arrive as text, each character once.
TEST_F(WindowInputTest, APreFilledFieldCanBeRetypedWithTheKeyboardsCharacters) {
    auto field = std::make_shared<display::TextField>();
    field->setType("input");
    field->setY(200);
    field->setWidth(300);
    field->setHeight(60);
    field->setText("old@mail.com");
    stage->addChild(field);
    click(200, 120); // stage point 200,240 on the field
    ASSERT_EQ(stage->focus(), field);
    send(key(SDL_KEYDOWN, SDLK_LEFT));
    send(key(SDL_KEYDOWN, SDLK_DELETE));
    EXPECT_EQ(field->text(), "old@mail.co") << "the caret starts at the end";
    for (int k = 0; k < 11; ++k) {
        send(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    }
    EXPECT_EQ(field->text(), "");
    for (const char* text : {"m", "e", "@", "h", "ö", "m", "e", ".", "d", "e"}) {
        if (text[0] >= 'a' && text[0] <= 'z') {
            send(key(SDL_KEYDOWN, SDL_Keycode(text[0])));
        }
        send(typed(text));
    }
    EXPECT_EQ(field->text(), "me@höme.de");
    send(key(SDL_KEYDOWN, SDLK_HOME));
    send(typed("x"));
    send(key(SDL_KEYDOWN, SDLK_END));
    send(typed("!"));
    EXPECT_EQ(field->text(), "xme@höme.de!");
}

} // namespace
} // namespace platform::window
