/*
 * Creates the root movie of Lorimont through the shared factory and gives the base a callback that
 * builds the game's Content for a movie.
 */
#include "games/lorimont/Lorimont.h"

#include "games/lorimont/content/Content.h"

namespace lorimont {

std::shared_ptr<Lorimont> Lorimont::create() {
    return BrivaneCommonContentMovie::create<Lorimont>();
}

Lorimont::Lorimont()
    : BrivaneCommonContentMovie([](const std::shared_ptr<platform::display::MovieClip>& movie) {
          return std::make_shared<content::Content>(movie);
      }) {}

} // namespace lorimont
