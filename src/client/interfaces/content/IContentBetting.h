#pragma once

#include "platform/events/Event.h"

#include <functional>

namespace client::interfaces::content {

// What the base content asks of the client-side bet bookkeeping and of the table-game handlers
// that come with the live tables; a content without them takes no bets and hears no
// announcement.
class IContentBetting {
public:
    virtual ~IContentBetting() = default;
    // Forgets every unsent bet and names who hears of a rejected bet.
    virtual void startBetting(std::function<void(const platform::events::EventPtr&)> betRejected) = 0;
    virtual void stopBetting() = 0;
    // Reads the player's self-exclusion setting.
    virtual void checkSelfExclusion() = 0;
    virtual void handleAnnouncementEvent(const platform::events::EventPtr& event) = 0;
};

} // namespace client::interfaces::content
