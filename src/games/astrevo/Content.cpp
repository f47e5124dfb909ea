/*
 * Passes the events movie and the game's title to the shared content base.
 */
#include "games/astrevo/Content.h"

namespace astrevo {

Content::Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie)
    : BrivaneGameContent(eventsMovie, TITLE) {}

} // namespace astrevo
