/*
 * Supplies text fields that carry the look of library clips, and wraps a field in a glow clip.
 * Each call creates a fresh clip, so the message boxes share no fields.
 */
#include "gui/forms/winForm/TextClips.h"

#include "gui/forms/winForm/WinFormLibrary.h"
#include "platform/display/DisplayObjectContainer.h"

namespace forms::winform {

namespace {

using platform::display::DisplayObjectContainer;

// The clip serves just as a source of the field; the caller gets the field and places it in a
// parent of its own.
TextClips::TextFieldPtr fieldOf(const std::string& className) {
    const auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(WinFormLibrary::create(className));
    auto field =
        clip ? std::dynamic_pointer_cast<platform::display::TextField>(clip->getChildByName("text_txt"))
             : nullptr;
    // A clip without its field still leaves the text readable.
    return field ? field : std::make_shared<platform::display::TextField>();
}

} // namespace

TextClips::TextFieldPtr TextClips::titleField() {
    return fieldOf("TextFieldBannerMovie");
}

TextClips::TextFieldPtr TextClips::messageField() {
    return fieldOf("TextFieldMovie");
}

platform::display::DisplayObjectPtr TextClips::glow(const TextFieldPtr& field) {
    const auto clip = WinFormLibrary::create("GlowMovie");
    const auto glow = std::dynamic_pointer_cast<DisplayObjectContainer>(clip);
    if (!glow) {
        // Without a usable glow clip the bare field is returned, so the caller can add the result
        // either way.
        return field;
    }
    auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(glow->getChildByName("textMovie"));
    if (!holder) {
        // With no "textMovie" the field goes straight into the glow clip, whose other children
        // stay.
        holder = glow;
    } else if (holder->numChildren() > 0) {
        holder->removeChildAt(0);
    }
    holder->addChild(field);
    return glow;
}

} // namespace forms::winform
