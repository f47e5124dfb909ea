/*
 * Hands the events movie and the game's title to the shared content base.
 */
#include "games/lorimont/content/Content.h"

namespace lorimont::content {

Content::Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie)
    : BrivaneGameContent(eventsMovie, TITLE) {}

} // namespace lorimont::content
