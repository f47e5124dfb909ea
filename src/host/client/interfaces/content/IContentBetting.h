#pragma once

#include "platform/events/Event.h"

namespace client::interfaces::content {

// What the base content asks of the table-game handlers that come with the live tables; a
// content without them hears no announcement.
class IContentBetting {
public:
    virtual ~IContentBetting() = default;
    // Reads the player's self-exclusion setting.
    virtual void checkSelfExclusion() = 0;
    virtual void handleAnnouncementEvent(const platform::events::EventPtr& event) = 0;
};

} // namespace client::interfaces::content
