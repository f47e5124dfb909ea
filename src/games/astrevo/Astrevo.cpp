#include "astrevo/Astrevo.h"

#include "astrevo/Content.h"

namespace astrevo {

std::shared_ptr<Astrevo> Astrevo::create() {
    return BrivaneCommonContentMovie::create<Astrevo>();
}

Astrevo::Astrevo()
    : BrivaneCommonContentMovie([](const std::shared_ptr<platform::display::MovieClip>& movie) {
          return std::make_shared<Content>(movie);
      }) {}

} // namespace astrevo
