#pragma once

#include "platform/display/DisplayObject.h"

#include <string>

namespace client::interfaces::skin {

// A container that keeps members pointing at some of its children by their names (a progress
// bar's running animation, a button's text field). Reskinning asks it so that a member follows
// the child that a skin puts in the old one's place.
class INamedReferences {
public:
    virtual ~INamedReferences() = default;
    // The member of that name, or null when there is none or it holds nothing.
    virtual platform::display::DisplayObjectPtr namedReference(const std::string& name) const = 0;
    // Points the member of that name at the object; a name without member changes nothing.
    virtual void setNamedReference(const std::string& name,
                                   const platform::display::DisplayObjectPtr& object) = 0;
};

} // namespace client::interfaces::skin
