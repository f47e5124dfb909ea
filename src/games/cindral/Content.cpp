/*
 * Passes the events movie and the game's title to the base.
 */
#include "games/cindral/Content.h"

namespace cindral {

Content::Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie)
    : BrivaneGameContent(eventsMovie, TITLE) {}

} // namespace cindral
