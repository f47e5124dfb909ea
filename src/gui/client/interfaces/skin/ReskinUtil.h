#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <memory>

namespace client::interfaces::skin {

// Puts a skin's display objects in the place of built-in children. A missing object is never
// an error: the operation logs a warning and leaves the built-in graphic where it is.
class ReskinUtil {
public:
    // Puts the replacement at the child's index in the child's parent; true when it took the
    // place. With copyProperties it takes the child's position (per axis, where its own is 0),
    // visibility and mask; with copyName the child's name and the parent's member of that name.
    static bool replaceChildsSkin(const platform::display::DisplayObjectPtr& childForReskin,
                                  const platform::display::DisplayObjectPtr& reskinedChild,
                                  bool copyProperties = true, bool copyName = true);
    // The field that stands in the place afterwards: the replacement, holding the old text, or
    // the old field when it could not be replaced.
    static std::shared_ptr<platform::display::TextField>
    replaceTextFieldSkin(const std::shared_ptr<platform::display::TextField>& textFieldForReskin,
                         const std::shared_ptr<platform::display::TextField>& reskinedTextField);
    // Takes the replacement's up, over and down states, its position and its scale.
    static void
    replaceSimpleButtonSkin(const std::shared_ptr<platform::display::SimpleButton>& button,
                            const std::shared_ptr<platform::display::SimpleButton>& reskinedButton);
    // Shows the object in the one colour 0xRRGGBB; its transparency stays.
    static void tint(const platform::display::DisplayObjectPtr& displayObject, std::uint32_t color);
    // The colour 0xRRGGBB at the centre of the object drawn over white; white for an object
    // less than a pixel wide or high.
    static std::uint32_t getGraphicsColor(const platform::display::DisplayObjectPtr& g);
};

} // namespace client::interfaces::skin
