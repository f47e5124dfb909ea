#include "gui/forms/winForm/Banner.h"

#include "gui/client/interfaces/skin/ReskinUtil.h"
#include "gui/client/interfaces/skin/WinFormReskinEnum.h"
#include "gui/forms/winForm/WinForm.h"
#include "gui/forms/winForm/WinFormLibrary.h"

namespace forms::winform {

namespace {

using client::interfaces::skin::ReskinUtil;
using client::interfaces::skin::WinFormReskinEnum;

// The skin's "stroke" and "banner" take the places of the stroke and the fill, each keeping
// its own placement and name; a part the skin lacks stays drawn as built.
template <typename Banner>
std::shared_ptr<Banner> reskinned(std::shared_ptr<Banner> banner, const std::string& key) {
    const auto skin =
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(WinForm::skinGraphics(key));
    if (!skin) {
        return banner;
    }
    const auto replace = [&](int index, const std::string& name) {
        if (auto replacement = skin->getChildByName(name); replacement && index < banner->numChildren()) {
            ReskinUtil::replaceChildsSkin(banner->getChildAt(index), replacement, false, false);
        }
    };
    replace(0, "stroke");
    replace(1, "banner");
    return banner;
}

} // namespace

std::shared_ptr<NormalBanner> NormalBanner::create() {
    return reskinned(WinFormLibrary::drawn<NormalBanner>(), WinFormReskinEnum::NORMAL_BANNER);
}

std::shared_ptr<ErrorBanner> ErrorBanner::create() {
    return reskinned(WinFormLibrary::drawn<ErrorBanner>(), WinFormReskinEnum::ERROR_BANNER);
}

} // namespace forms::winform
