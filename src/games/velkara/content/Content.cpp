/*
 * Passes the events movie and the game's title on to the shared content base.
 */
#include "games/velkara/content/Content.h"

namespace velkara::content {

Content::Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie)
    : BrivaneGameContent(eventsMovie, TITLE) {}

} // namespace velkara::content
