/*
 * Creates the movie through the shared base factory and gives the base a callback that wraps a
 * movie clip in Content.
 */
#include "games/quintel/Quintel.h"

#include "games/quintel/Content.h"

namespace quintel {

std::shared_ptr<Quintel> Quintel::create() {
    return BrivaneCommonContentMovie::create<Quintel>();
}

Quintel::Quintel()
    : BrivaneCommonContentMovie([](const std::shared_ptr<platform::display::MovieClip>& movie) {
          return std::make_shared<Content>(movie);
      }) {}

} // namespace quintel
