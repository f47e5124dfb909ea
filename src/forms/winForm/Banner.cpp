/*
 * Builds both banner styles through the same WinFormLibrary helper, so the two factories differ
 * only in the requested type.
 */
#include "forms/winForm/Banner.h"

#include "forms/winForm/WinFormLibrary.h"

namespace forms::winform {

std::shared_ptr<NormalBanner> NormalBanner::create() {
    return WinFormLibrary::drawn<NormalBanner>();
}

std::shared_ptr<ErrorBanner> ErrorBanner::create() {
    return WinFormLibrary::drawn<ErrorBanner>();
}

} // namespace forms::winform
