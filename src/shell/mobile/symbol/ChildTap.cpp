/*
 * Registers one click listener on the whole symbol and filters by the name of the event's target.
 * The name must match exactly, so a click whose target is something nested inside the child does
 * not count.
 */
#include "shell/mobile/symbol/ChildTap.h"

#include "platform/input/MouseEvent.h"

namespace mobile::symbol {

void ChildTap::listen(platform::events::Subscriptions& subscriptions,
                      platform::display::DisplayObject& symbol, const std::string& childName,
                      std::function<void()> onTap) {
    subscriptions.add(symbol, platform::input::MouseEvent::CLICK,
                      [childName, onTap = std::move(onTap)](const platform::events::EventPtr& event) {
                          const auto* target =
                              dynamic_cast<platform::display::DisplayObject*>(event->target());
                          // The cast gives null for a target that is not a display object; such a
                          // click is ignored.
                          if (target && target->name() == childName) {
                              onTap();
                          }
                      });
}

} // namespace mobile::symbol
