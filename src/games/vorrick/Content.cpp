/*
 * Passes the events movie and TITLE to the shared content base.
 */
#include "games/vorrick/Content.h"

namespace vorrick {

Content::Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie)
    : BrivaneGameContent(eventsMovie, TITLE) {}

} // namespace vorrick
