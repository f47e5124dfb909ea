#pragma once

#include "gui/client/interfaces/util/button/BaseButton.h"
#include "gui/forms/winForm/Frame.h"
#include "gui/forms/winForm/WinForm.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace forms::winform::test {

// The stage as the player sees it: a game drawn turned for landscape is shown turned back, as a
// phone held sideways (or the desktop window) shows it. Maps a stage point to a point of that view.
inline platform::display::Matrix playersView(const platform::display::Stage& stage) {
    if (stage.contentTurn() == 90) {
        // The stage's top right corner is the player's top left.
        return {0, -1, 1, 0, 0, double(stage.stageWidth())};
    }
    return {};
}

// The screen in the player's view.
inline platform::display::Rectangle playersScreen(const platform::display::Stage& stage) {
    const bool turned = stage.contentTurn() == 90;
    return {0, 0, double(turned ? stage.stageHeight() : stage.stageWidth()),
            double(turned ? stage.stageWidth() : stage.stageHeight())};
}

// Where the object's box lies in the player's view.
inline platform::display::Rectangle seenAt(const platform::display::Stage& stage,
                                           const platform::display::DisplayObject& object) {
    return playersView(stage).apply(object.getBounds(&stage));
}

// Whether the object reads upright in the player's view: neither turned nor mirrored.
inline ::testing::AssertionResult readsUpright(const platform::display::Stage& stage,
                                               const platform::display::DisplayObject& object) {
    const auto seen = object.concatenatedMatrix().then(playersView(stage));
    const double turn = std::atan2(seen.b, seen.a) * 180 / std::numbers::pi;
    if (std::abs(seen.b) < 1e-9 && std::abs(seen.c) < 1e-9 && seen.a > 0 && seen.d > 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << object.className() << " \"" << object.name() << "\" is turned by "
                                         << turn << " degrees for the player";
}

namespace detail {

inline bool inside(const platform::display::Rectangle& inner, const platform::display::Rectangle& outer) {
    constexpr double SLACK = 0.5;
    return inner.left() >= outer.left() - SLACK && inner.top() >= outer.top() - SLACK &&
           inner.right() <= outer.right() + SLACK && inner.bottom() <= outer.bottom() + SLACK;
}

inline std::string text(const platform::display::Rectangle& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return out.str();
}

inline void collect(const platform::display::DisplayObjectContainer& container,
                    std::vector<std::shared_ptr<platform::display::TextField>>& fields) {
    for (const auto& child : container.children()) {
        if (!child->visible()) {
            continue;
        }
        if (auto field = std::dynamic_pointer_cast<platform::display::TextField>(child)) {
            if (!field->text().empty()) {
                fields.push_back(field);
            }
        } else if (auto inner = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(child)) {
            collect(*inner, fields);
        }
    }
}

} // namespace detail

// Whether the popup's box stands upright for the player and shows itself whole: the box, its frame,
// its buttons and each of its texts read upright; the box lies on the screen; the title, the message
// and the row of buttons lie inside it, one below the other, the message and the buttons on the frame;
// and every text fits its field, so that none is cut.
inline ::testing::AssertionResult standsUprightAndWhole(const platform::display::Stage& stage,
                                                        const WinForm& box, const std::string& title,
                                                        const std::string& message) {
    using detail::inside;
    using detail::text;
    if (box.stage().get() != &stage || !box.visible()) {
        return ::testing::AssertionFailure() << "the box is not shown on the stage";
    }
    std::vector<std::shared_ptr<platform::display::TextField>> fields;
    detail::collect(box, fields);
    std::shared_ptr<platform::display::DisplayObject> frame;
    std::vector<std::shared_ptr<client::interfaces::util::button::BaseButton>> buttons;
    for (const auto& child : box.children()) {
        if (std::dynamic_pointer_cast<NormalFrame>(child) || std::dynamic_pointer_cast<ErrorFrame>(child)) {
            frame = child;
        } else if (auto button =
                       std::dynamic_pointer_cast<client::interfaces::util::button::BaseButton>(child)) {
            buttons.push_back(button);
        }
    }
    const auto holding =
        [&fields](const std::string& wanted) -> std::shared_ptr<platform::display::TextField> {
        const auto found = std::find_if(fields.begin(), fields.end(),
                                        [&wanted](const auto& field) { return field->text() == wanted; });
        return found == fields.end() ? nullptr : *found;
    };
    const auto titleField = holding(title);
    const auto messageField = holding(message);
    if (!frame || !titleField || !messageField) {
        return ::testing::AssertionFailure()
               << "the box shows no frame, title \"" << title << "\" or message \"" << message << "\"";
    }

    std::vector<const platform::display::DisplayObject*> parts{&box, frame.get()};
    for (const auto& button : buttons) {
        parts.push_back(button.get());
    }
    for (const auto* part : parts) {
        if (auto upright = readsUpright(stage, *part); !upright) {
            return upright;
        }
    }
    for (const auto& field : fields) {
        if (auto upright = readsUpright(stage, *field); !upright) {
            return upright << " (\"" << field->text() << "\")";
        }
        constexpr double SLACK = 0.5;
        if (field->textWidth() > field->width() + SLACK || field->textHeight() > field->height() + SLACK) {
            return ::testing::AssertionFailure()
                   << "\"" << field->text() << "\" is cut: " << field->textWidth() << " x "
                   << field->textHeight() << " in a field of " << field->width() << " x " << field->height();
        }
    }

    const auto screen = playersScreen(stage);
    const auto boxSeen = seenAt(stage, box);
    const auto frameSeen = seenAt(stage, *frame);
    const auto titleSeen = seenAt(stage, *titleField);
    const auto messageSeen = seenAt(stage, *messageField);
    if (!inside(boxSeen, screen)) {
        return ::testing::AssertionFailure()
               << "the box " << text(boxSeen) << " leaves the screen " << text(screen);
    }
    for (const auto& field : fields) {
        if (const auto seen = seenAt(stage, *field); !inside(seen, boxSeen)) {
            return ::testing::AssertionFailure() << "\"" << field->text() << "\" " << text(seen)
                                                 << " sticks out of the box " << text(boxSeen);
        }
    }
    if (!inside(messageSeen, frameSeen)) {
        return ::testing::AssertionFailure()
               << "the message " << text(messageSeen) << " is not on the frame " << text(frameSeen);
    }
    if (titleSeen.bottom() > messageSeen.top() + 0.5) {
        return ::testing::AssertionFailure()
               << "the title " << text(titleSeen) << " is not above the message " << text(messageSeen);
    }
    for (const auto& button : buttons) {
        const auto seen = seenAt(stage, *button);
        if (!inside(seen, frameSeen) || seen.top() < messageSeen.bottom() - 0.5) {
            return ::testing::AssertionFailure()
                   << "a button " << text(seen) << " is not on the frame " << text(frameSeen)
                   << " below the message " << text(messageSeen);
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace forms::winform::test
