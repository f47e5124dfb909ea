/*
 * Drives a ScriptedInput the way a controlling process would: command lines go into a pipe, the
 * io_context runs the handlers that read them, and replies collect in a string stream. Clicks and
 * keys are seen through listeners on the stage, queries through the reply text, and quit through
 * the application's exit hook. Everything runs on one thread, so a reply appears only after send()
 * has polled the context.
 */
#include "platform/app/ScriptedInput.h"

#include "platform/app/NativeApplication.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/MouseEvent.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace platform::app {
namespace {

std::shared_ptr<display::Sprite> box(const std::string& name, double x, double y) {
    auto shape = std::make_shared<display::Shape>();
    // The filled rectangle gives the sprite its 50 by 40 size and an area that can be clicked; a
    // sprite without content has neither.
    shape->graphics().beginFill(0x808080);
    shape->graphics().drawRect(0, 0, 50, 40);
    auto sprite = std::make_shared<display::Sprite>();
    sprite->setName(name);
    sprite->addChild(shape);
    sprite->setX(x);
    sprite->setY(y);
    return sprite;
}

// A stage with a hidden button and a shown one of the same name and a text field, driven
// through a pipe as the app is through its standard input.
class ScriptedInputTest : public ::testing::Test {
protected:
    ScriptedInputTest() {
        // The hidden twin is added first, so a lookup by name that ignored visibility would find
        // it before the shown button.
        auto hidden = box("button", 0, 0);
        hidden->setVisible(false);
        stage->addChild(hidden);
        stage->addChild(button);
        field->setName("field");
        field->setText("abc");
        stage->addChild(field);
        button->addEventListener(input::MouseEvent::CLICK, [this](const events::EventPtr&) { ++clicks; });
        stage->addEventListener(input::KeyboardEvent::KEY_DOWN, [this](const events::EventPtr& event) {
            keys.push_back(std::dynamic_pointer_cast<input::KeyboardEvent>(event)->charCode());
        });
        EXPECT_EQ(pipe(fds), 0);
        driver = std::make_unique<ScriptedInput>(context, fds[0], answers, stage, application);
    }
    ~ScriptedInputTest() override {
        // The driver goes first because it reads from fds[0]; closing the descriptor under it
        // would leave it with a dead or reused number.
        driver.reset();
        close(fds[0]);
        close(fds[1]);
    }

    // Writes the lines and reads them until each is handled.
    std::string send(const std::string& lines) {
        // The write comes before any read on the same thread, so the lines have to fit the pipe's
        // buffer or the call would block.
        EXPECT_EQ(write(fds[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
        // An io_context that ran out of work stays stopped, and poll() would then do nothing until
        // restart().
        context.restart();
        context.poll();
        const std::string said = answers.str();
        // Emptying the stream makes each call return just its own replies.
        answers.str("");
        return said;
    }

    // Members are destroyed in reverse order, so the context, the stage and the reply stream,
    // which the driver is given, are declared before it.
    boost::asio::io_context context;
    NativeApplication application{"1.0.0"};
    display::StagePtr stage = std::make_shared<display::Stage>(640, 1136);
    std::shared_ptr<display::Sprite> button = box("button", 100, 200);
    std::shared_ptr<display::TextField> field = std::make_shared<display::TextField>();
    int clicks = 0;
    std::vector<std::uint32_t> keys;
    std::ostringstream answers;
    int fds[2] = {-1, -1};
    std::unique_ptr<ScriptedInput> driver;
};

TEST_F(ScriptedInputTest, ClicksAndKeysReachTheStageThroughTheWindowInput) {
    // The button covers x from 100 to 150 and y from 200 to 240, so 120,220 hits it and 10,10 does
    // not. Input commands that work give no reply.
    EXPECT_EQ(send("click 120 220\nclick 10 10\nkey d\nkey 1\n"), "");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(keys, (std::vector<std::uint32_t>{'d', '1'}));
}

TEST_F(ScriptedInputTest, AnswersWhatTheStageShowsOneLineEach) {
    const std::string shot = ::testing::TempDir() + "velbrook-scripted-" + std::to_string(getpid()) + ".png";
    // "text button" answers none although the button exists, because it is not a text field.
    EXPECT_EQ(send("find button\nfind nothing\ntext field\ntext button\nshot " + shot + "\n"),
              "found button 100 200 50 40\nnone nothing\ntext field abc\nnone button\nshot " + shot + "\n");
    EXPECT_TRUE(std::filesystem::exists(shot));
    std::filesystem::remove(shot);
}

TEST_F(ScriptedInputTest, WhatItCannotReadIsAnsweredAndQuitEndsTheApp) {
    int exits = 0;
    application.onExit([&exits](int) { ++exits; });
    // An unreadable line is echoed whole after "unknown", so the empty line leaves just the word
    // and its space.
    EXPECT_EQ(send("frobnicate 1\nclick 3\nkey NoSuchKey\n\n"),
              "unknown frobnicate 1\nunknown click 3\nunknown key NoSuchKey\nunknown \n");
    send("quit\n");
    EXPECT_EQ(exits, 1);
}

} // namespace
} // namespace platform::app
