#include "platform/display/ClipLibrary.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/input/PointerTargetFinder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace platform::display;
using platform::input::PointerTargetFinder;

namespace {

bool within(const DisplayObjectPtr& object, const DisplayObjectPtr& ancestor) {
    for (auto node = object; node; node = node->parent()) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

void collectButtons(const DisplayObjectPtr& object, std::vector<std::shared_ptr<SimpleButton>>& buttons) {
    if (!object->visible()) {
        return;
    }
    if (auto button = std::dynamic_pointer_cast<SimpleButton>(object)) {
        buttons.push_back(button);
    }
    if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(object)) {
        for (const auto& child : container->children()) {
            collectButtons(child, buttons);
        }
    }
}

// The first text field of a clip holding the button that takes a tap on the button's hit area,
// or null. Lettering inside a panel laid over the button (an offer, a dialog) belongs to that
// panel and is not looked for.
TextFieldPtr letteringOver(const StagePtr& stage, const std::shared_ptr<SimpleButton>& button) {
    constexpr int STEPS = 8;
    // The grid covers the hit state, which takes the taps however little the up state shows.
    const auto& hit = button->hitTestState() ? button->hitTestState() : button->upState();
    if (!hit) {
        return nullptr;
    }
    Rectangle area = hit->getBounds(hit.get());
    area.x += hit->x();
    area.y += hit->y();
    for (int i = 1; i < STEPS; ++i) {
        for (int j = 1; j < STEPS; ++j) {
            const Point local{area.x + area.width * i / STEPS, area.y + area.height * j / STEPS};
            if (!button->hitsLocal(local, true)) {
                continue;
            }
            const auto target = PointerTargetFinder::find(stage, button->localToGlobal(local));
            auto field = std::dynamic_pointer_cast<TextField>(target);
            if (field && !within(target, button) && within(button, target->parent())) {
                return field;
            }
        }
    }
    return nullptr;
}

} // namespace

// A clip's lettering over its own button never swallows the button's taps.
TEST(ShippedArtTapTest, NoTextFieldOfTheArtTakesATapMeantForAButtonUnderIt) {
    std::size_t buttonsSeen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VELBROOK_ASSETS) + "/art")) {
        if (!std::filesystem::exists(entry.path() / "library.json")) {
            continue;
        }
        std::string error;
        const auto library = ClipLibrary::load(entry.path().string(), error);
        ASSERT_NE(library, nullptr) << error;
        for (const auto& className : library->classNames()) {
            const auto instance = library->create(className);
            if (!instance) {
                continue;
            }
            auto stage = std::make_shared<Stage>(2000, 2000);
            stage->addChild(instance);
            std::vector<std::shared_ptr<SimpleButton>> buttons;
            collectButtons(instance, buttons);
            buttonsSeen += buttons.size();
            for (const auto& button : buttons) {
                if (const auto field = letteringOver(stage, button)) {
                    ADD_FAILURE() << library->name() << "." << className << ": the text field \""
                                  << field->name() << "\" lies over the button \"" << button->name() << "\"";
                }
            }
        }
    }
    EXPECT_GT(buttonsSeen, 0u) << "the art has buttons to tap";
}
