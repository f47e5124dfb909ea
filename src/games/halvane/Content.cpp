/*
 * Hands the events movie and the game's title to the base.
 */
#include "games/halvane/Content.h"

namespace halvane {

Content::Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie)
    : BrivaneGameContent(eventsMovie, TITLE) {}

} // namespace halvane
