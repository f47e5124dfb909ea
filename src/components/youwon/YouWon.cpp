/*
 * Builds the win dialog and the free spin summary by creating library artwork and writing the
 * given strings into its named text fields. Both go through the same null-tolerant helpers, so
 * artwork that lacks a field still yields a clip, just without that text.
 */
#include "components/youwon/YouWon.h"

#include "common/view/GameArt.h"
#include "common/view/GameSounds.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

namespace components::youwon {

namespace {

// Does nothing when the parent is null or not a container, since the cast then gives null.
void setText(const platform::display::DisplayObjectPtr& parent, const char* name, const std::string& text) {
    const auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(parent);
    if (!container) {
        return;
    }
    // A child of another type fails the cast and is left untouched.
    if (const auto field =
            std::dynamic_pointer_cast<platform::display::TextField>(container->getChildByName(name))) {
        field->setText(text);
    }
}

// Passes a null clip on as a null child, which setText() then ignores.
platform::display::DisplayObjectPtr childOf(const platform::display::MovieClipPtr& clip, const char* name) {
    return clip ? clip->getChildByName(name) : nullptr;
}

} // namespace

const platform::sound::SoundPtr& YouWon::sound() {
    return common::view::GameSounds::get(LIBRARY, "YouWon");
}

platform::display::MovieClipPtr YouWonDialog::create(const std::string& heading,
                                                     const std::string& totalWin) {
    // Null if the art is not a MovieClip; the calls below tolerate that and the caller receives
    // the null.
    auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(
        common::view::GameArt::create(YouWon::LIBRARY, "YouWonDialog"));
    setText(clip, "heading", heading);
    setText(clip, "totalWin", totalWin);
    return clip;
}

void ValueInfo::fill(const platform::display::DisplayObjectPtr& row, const std::string& label,
                     const std::string& value) {
    setText(row, "label", label);
    setText(row, "value", value);
}

platform::display::MovieClipPtr FreeSpinSummary::create(const std::string& heading, const std::string& label0,
                                                        const std::string& value0, const std::string& label1,
                                                        const std::string& value1) {
    auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(
        common::view::GameArt::create(YouWon::LIBRARY, "FreeSpinSummary"));
    setText(clip, "heading", heading);
    ValueInfo::fill(childOf(clip, "info0"), label0, value0);
    ValueInfo::fill(childOf(clip, "info1"), label1, value1);
    return clip;
}

} // namespace components::youwon
