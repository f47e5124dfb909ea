/*
 * Hands the events movie and the title to the shared base.
 */
#include "games/quintel/Content.h"

namespace quintel {

Content::Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie)
    : BrivaneGameContent(eventsMovie, TITLE) {}

} // namespace quintel
