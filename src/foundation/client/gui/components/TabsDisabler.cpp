#include "foundation/client/gui/components/TabsDisabler.h"

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"

namespace client::gui::components {

namespace {

using platform::display::DisplayObject;
using platform::display::MovieClip;

// Shapes and bitmaps only draw; every other display object can take the focus.
bool takesInput(const DisplayObject& object) {
    return !dynamic_cast<const platform::display::Shape*>(&object) &&
           !dynamic_cast<const platform::display::Bitmap*>(&object);
}

bool isClipWithChildren(const std::shared_ptr<DisplayObject>& object) {
    auto clip = std::dynamic_pointer_cast<MovieClip>(object);
    return clip && clip->numChildren() > 0;
}

// Tab-key focus off for the movie and, through disableTabs, in the clips below its children;
// onInput is applied to each of its direct children that takes input.
void disableBelow(const std::shared_ptr<DisplayObject>& movie, void (*onInput)(DisplayObject&)) {
    if (!movie) {
        return;
    }
    movie->setTabEnabled(false);
    auto clip = std::dynamic_pointer_cast<MovieClip>(movie);
    if (!clip) {
        return;
    }
    for (const auto& child : clip->children()) {
        if (isClipWithChildren(child)) {
            TabsDisabler::disableTabs(child);
        }
        if (takesInput(*child)) {
            onInput(*child);
        }
    }
}

} // namespace

void TabsDisabler::disableTabs(const std::shared_ptr<DisplayObject>& movie) {
    disableBelow(movie, [](DisplayObject& child) { child.setTabEnabled(false); });
}

void TabsDisabler::disableFocusRect(const std::shared_ptr<DisplayObject>& movie) {
    disableBelow(movie, [](DisplayObject& child) { child.setFocusRect(false); });
}

} // namespace client::gui::components
