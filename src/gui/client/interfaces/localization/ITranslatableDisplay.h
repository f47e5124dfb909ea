#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <optional>
#include <vector>

namespace client::interfaces::localization {

// A display element whose text fields the localization services can fill: each text-field
// child that it offers gets the text whose item id is the field's name.
class ITranslatableDisplay {
public:
    virtual ~ITranslatableDisplay() = default;

    // The children to translate; none when the element has nothing to translate.
    virtual std::optional<std::vector<std::shared_ptr<platform::display::DisplayObject>>>
    getTranslatableChildren() const = 0;
};

} // namespace client::interfaces::localization
