/*
 * Builds the game's root by giving the base a function that makes the Content for the movie it
 * receives.
 */
#include "games/halvane/Halvane.h"

#include "games/halvane/Content.h"

namespace halvane {

std::shared_ptr<Halvane> Halvane::create() {
    return BrivaneCommonContentMovie::create<Halvane>();
}

Halvane::Halvane()
    : BrivaneCommonContentMovie([](const std::shared_ptr<platform::display::MovieClip>& movie) {
          return std::make_shared<Content>(movie);
      }) {}

} // namespace halvane
