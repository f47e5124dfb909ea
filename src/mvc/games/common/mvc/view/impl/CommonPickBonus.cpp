/*
 * Both steps answer within the call itself, so callbacks must be set beforehand; an unset one is
 * skipped.
 */
#include "mvc/games/common/mvc/view/impl/CommonPickBonus.h"

namespace games::common::mvc::view::impl {

void CommonPickBonus::intro() {
    if (_buttonCallback) {
        _buttonCallback(0);
    }
}

void CommonPickBonus::win(std::int32_t, const std::vector<std::int32_t>&) {
    if (_finishCallback) {
        _finishCallback();
    }
}

} // namespace games::common::mvc::view::impl
