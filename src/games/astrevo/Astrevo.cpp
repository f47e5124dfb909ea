/*
 * Gives the shared movie base a factory that builds this game's Content around the movie clip
 * passed to it.
 */
#include "games/astrevo/Astrevo.h"

#include "games/astrevo/Content.h"

namespace astrevo {

std::shared_ptr<Astrevo> Astrevo::create() {
    return BrivaneCommonContentMovie::create<Astrevo>();
}

Astrevo::Astrevo()
    : BrivaneCommonContentMovie([](const std::shared_ptr<platform::display::MovieClip>& movie) {
          return std::make_shared<Content>(movie);
      }) {}

} // namespace astrevo
