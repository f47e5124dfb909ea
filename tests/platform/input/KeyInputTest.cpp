/*
 * Checks the way of a key from KeyInput through the display tree. A key goes to the focused object
 * and bubbles to the stage, or straight to the stage when nothing on it has focus, and the return
 * value tells the caller whether the default action may go ahead.
 */
#include "platform/input/KeyInput.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/Keyboard.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform::display;
using namespace platform::input;
using platform::events::EventPtr;

TEST(KeyInputTest, KeysGoToTheFocusedObjectAndBubbleToTheStage) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto field = std::make_shared<Sprite>();
    stage->addChild(field);
    KeyInput keys(stage);
    std::vector<std::string> log;
    field->addEventListener(KeyboardEvent::KEY_DOWN, [&](const EventPtr& e) {
        const auto key = std::dynamic_pointer_cast<KeyboardEvent>(e);
        log.push_back("field " + std::to_string(key->keyCode()) + " " + std::to_string(key->charCode()) +
                      (key->ctrlKey() ? " ctrl" : ""));
    });
    stage->addEventListener(KeyboardEvent::KEY_DOWN, [&](const EventPtr&) { log.push_back("stage"); });

    // Nothing has focus yet, so the field's listener stays silent and the log starts with "stage".
    keys.keyDown(Keyboard::A, 'a');
    stage->setFocus(field);
    // Logs twice: at the field with key code 65 and character code 97, then at the stage by
    // bubbling.
    keys.keyDown(Keyboard::A, 'a', Modifiers{.ctrl = true});
    stage->removeChild(field); // focus off the stage: the stage takes keys again
    keys.keyDown(Keyboard::SPACE, ' ');
    EXPECT_EQ(log, (std::vector<std::string>{"stage", "field 65 97 ctrl", "stage", "stage"}));
}

TEST(KeyInputTest, ListenersCanPreventTheBackKeysDefault) {
    auto stage = std::make_shared<Stage>(100, 100);
    KeyInput keys(stage);
    // True means that no listener prevented the default.
    EXPECT_TRUE(keys.keyDown(Keyboard::BACK));
    stage->addEventListener(KeyboardEvent::KEY_DOWN, [](const EventPtr& e) {
        if (std::dynamic_pointer_cast<KeyboardEvent>(e)->keyCode() == Keyboard::BACK) {
            e->preventDefault();
            e->stopPropagation();
        }
    });
    EXPECT_FALSE(keys.keyDown(Keyboard::BACK));
    // The listener is on key down alone, so releasing the same key keeps its default.
    EXPECT_TRUE(keys.keyUp(Keyboard::BACK));
}
