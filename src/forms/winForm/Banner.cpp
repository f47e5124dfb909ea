#include "forms/winForm/Banner.h"

#include "forms/winForm/WinFormLibrary.h"

namespace forms::winform {

std::shared_ptr<NormalBanner> NormalBanner::create() {
    auto banner = std::make_shared<NormalBanner>();
    WinFormLibrary::drawInto(*banner, banner->className());
    return banner;
}

std::shared_ptr<ErrorBanner> ErrorBanner::create() {
    auto banner = std::make_shared<ErrorBanner>();
    WinFormLibrary::drawInto(*banner, banner->className());
    return banner;
}

} // namespace forms::winform
