#include "mvc/games/common/mvc/view/impl/CommonComponentPlaceHolder.h"

#include "platform/display/Graphics.h"

namespace games::common::mvc::view::impl {

// The rectangle shows nothing (a fill of alpha 0, no outline): it only gives the place its size.
CommonComponentPlaceHolder::CommonComponentPlaceHolder() {
    graphics().beginFill(0, 0);
    graphics().drawRect(0, 0, SIZE, SIZE);
    graphics().endFill();
}

} // namespace games::common::mvc::view::impl
