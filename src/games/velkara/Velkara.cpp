/*
 * Hands the base a factory that wraps the movie it receives in the game's content; create goes
 * through the base, the friend that can reach the private constructor.
 */
#include "games/velkara/Velkara.h"

#include "games/velkara/content/Content.h"

namespace velkara {

std::shared_ptr<Velkara> Velkara::create() {
    return BrivaneCommonContentMovie::create<Velkara>();
}

Velkara::Velkara()
    : BrivaneCommonContentMovie([](const std::shared_ptr<platform::display::MovieClip>& movie) {
          return std::make_shared<content::Content>(movie);
      }) {}

} // namespace velkara
