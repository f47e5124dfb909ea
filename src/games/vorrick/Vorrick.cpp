/*
 * Gives the base class a factory that wraps the movie it receives in a Content; create leaves
 * construction to the base.
 */
#include "games/vorrick/Vorrick.h"

#include "games/vorrick/Content.h"

namespace vorrick {

std::shared_ptr<Vorrick> Vorrick::create() {
    return BrivaneCommonContentMovie::create<Vorrick>();
}

Vorrick::Vorrick()
    : BrivaneCommonContentMovie([](const std::shared_ptr<platform::display::MovieClip>& movie) {
          return std::make_shared<Content>(movie);
      }) {}

} // namespace vorrick
