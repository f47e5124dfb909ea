#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/events/EventDispatcher.h"

#include <functional>
#include <string>

namespace mobile::symbol {

// Taps on a symbol that count only when they land on its child of that name: a tap on any
// other part of the symbol does nothing.
class ChildTap {
public:
    static void listen(platform::events::Subscriptions& subscriptions,
                       platform::display::DisplayObject& symbol, const std::string& childName,
                       std::function<void()> onTap);
};

} // namespace mobile::symbol
