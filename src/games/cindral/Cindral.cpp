/*
 * Creates the game's root and hands the base a factory that builds the game content around the
 * movie it is given.
 */
#include "games/cindral/Cindral.h"

#include "games/cindral/Content.h"

namespace cindral {

std::shared_ptr<Cindral> Cindral::create() {
    return BrivaneCommonContentMovie::create<Cindral>();
}

Cindral::Cindral()
    : BrivaneCommonContentMovie([](const std::shared_ptr<platform::display::MovieClip>& movie) {
          return std::make_shared<Content>(movie);
      }) {}

} // namespace cindral
