/*
 * Creates Pyrelle's root movie through the shared factory, with a callback that makes the Content
 * once a movie is given.
 */
#include "games/pyrelle/Pyrelle.h"

#include "games/pyrelle/Content.h"

namespace pyrelle {

std::shared_ptr<Pyrelle> Pyrelle::create() {
    return BrivaneCommonContentMovie::create<Pyrelle>();
}

Pyrelle::Pyrelle()
    : BrivaneCommonContentMovie([](const std::shared_ptr<platform::display::MovieClip>& movie) {
          return std::make_shared<Content>(movie);
      }) {}

} // namespace pyrelle
