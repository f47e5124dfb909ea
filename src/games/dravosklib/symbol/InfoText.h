#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

#include <memory>
#include <optional>

namespace dravosklib::symbol {

// An info line of the win plans: an icon and a text beside it, children of one element of the art.
struct InfoText {
    static constexpr const char* SYMBOL = "symbol";
    static constexpr const char* TEXT = "text";

    // The icon and the field of the element; none when the element or either child is missing.
    static std::optional<InfoText>
    of(const std::shared_ptr<platform::display::DisplayObjectContainer>& element);

    platform::display::DisplayObjectPtr symbol;
    std::shared_ptr<platform::display::TextField> text;
};

} // namespace dravosklib::symbol
