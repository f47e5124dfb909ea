/*
 * Prepares the shared state a message box depends on before a test body runs: the art folder and a
 * text engine with fixed metrics. A test then builds a form, finds its buttons or a text field by
 * walking the display tree, and presses a button by sending it a click event. The search helpers
 * only read the tree, so a test can repeat them after the form has changed.
 */
#pragma once

#include "gui/client/interfaces/util/button/BaseButton.h"
#include "gui/forms/winForm/WinForm.h"
#include "gui/forms/winForm/WinFormLibrary.h"
#include "platform/display/FixedMetricsTextEngine.h"
#include "platform/display/TextEngine.h"
#include "platform/display/TextField.h"
#include "platform/input/MouseEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace forms::winform::test {

// The shipped message-box art, wherever the test runs.
inline const std::string SHIPPED_ART = std::string(VELBROOK_ASSETS) + "/art/winform";

// Message-box tests draw from the shipped art and measure text with the fixed metrics, so
// heights can be worked out by hand.
class WinFormFixture : public ::testing::Test {
protected:
    void SetUp() override {
        WinFormLibrary::setFolder(SHIPPED_ART);
        platform::display::TextEngine::setCurrent(
            std::make_shared<platform::display::FixedMetricsTextEngine>());
    }
    // Resets the text engine alone; the art folder stays set once the first of these tests has
    // run.
    void TearDown() override { platform::display::TextEngine::setCurrent(nullptr); }

    // Looks at direct children only and keeps child order, so tests can match buttons to expected
    // ids by index.
    static std::vector<std::shared_ptr<client::interfaces::util::button::BaseButton>>
    buttonsOf(const WinForm& form) {
        std::vector<std::shared_ptr<client::interfaces::util::button::BaseButton>> buttons;
        for (const auto& child : form.children()) {
            if (auto button =
                    std::dynamic_pointer_cast<client::interfaces::util::button::BaseButton>(child)) {
                buttons.push_back(button);
            }
        }
        return buttons;
    }

    // The text field holding exactly that text, however deep in the form.
    static std::shared_ptr<platform::display::TextField>
    fieldHolding(const platform::display::DisplayObjectContainer& container, const std::string& text) {
        // Depth first in child order, and the first exact match wins; null means that no field
        // holds the text.
        for (int i = 0; i < container.numChildren(); ++i) {
            const auto child = container.getChildAt(i);
            if (auto field = std::dynamic_pointer_cast<platform::display::TextField>(child);
                field && field->text() == text) {
                return field;
            }
            if (auto inner = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(child)) {
                if (auto found = fieldHolding(*inner, text)) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    static void click(const std::shared_ptr<client::interfaces::util::button::BaseButton>& button) {
        button->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
            platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
    }
};

} // namespace forms::winform::test
