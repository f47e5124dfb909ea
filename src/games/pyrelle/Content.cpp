/*
 * Passes the events movie and the title to the shared base.
 */
#include "games/pyrelle/Content.h"

namespace pyrelle {

Content::Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie)
    : BrivaneGameContent(eventsMovie, TITLE) {}

} // namespace pyrelle
