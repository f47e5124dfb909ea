/*
 * Compares a rendered picture with a stored PNG, or stores it when the environment asks for that.
 * The checks run from cheap to costly: the golden file must be readable, the sizes must agree, and
 * then the pixels are compared one by one. A mismatch of size or pixels leaves the actual picture
 * in a scratch file.
 */
#include "platform/display/GoldenImage.h"
#include "platform/display/ScratchPath.h"

#include <cstdlib>
#include <sstream>

namespace platform::display::testing {

::testing::AssertionResult matchesGolden(const BitmapData& actual, const std::string& name, int tolerance) {
    const std::string path = std::string(VELBROOK_TEST_DATA) + "/golden/" + name + ".png";
    const char* update = std::getenv("VELBROOK_UPDATE_GOLDEN");
    // This comes before the golden file is read, so a picture that has none yet can be stored. Any
    // value but exactly "1" compares as usual.
    if (update && std::string(update) == "1") {
        return actual.writePng(path) ? ::testing::AssertionSuccess()
                                     : ::testing::AssertionFailure() << "cannot write " << path;
    }
    const auto expected = BitmapData::readPng(path);
    if (!expected) {
        return ::testing::AssertionFailure() << "no golden picture " << path;
    }
    const std::string actualPath = scratchPath(name + ".actual.png");
    // The loop below reads both pictures by the actual one's size, so the sizes must match first.
    if (expected->width() != actual.width() || expected->height() != actual.height()) {
        actual.writePng(actualPath);
        return ::testing::AssertionFailure() << name << ": size " << actual.width() << "x" << actual.height()
                                             << ", golden " << expected->width() << "x" << expected->height();
    }
    int worst = 0, worstX = 0, worstY = 0, off = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const std::uint32_t a = actual.getPixel32(x, y);
            const std::uint32_t e = expected->getPixel32(x, y);
            int diff = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                // The channels become int before subtracting, as unsigned values would wrap. A
                // pixel's difference is that of its worst channel: 0x20 against 0x2A gives 10.
                diff = std::max(diff, std::abs(int((a >> shift) & 0xFF) - int((e >> shift) & 0xFF)));
            }
            off += diff > tolerance;
            if (diff > worst) {
                worst = diff, worstX = x, worstY = y;
            }
        }
    }
    if (off == 0) {
        return ::testing::AssertionSuccess();
    }
    actual.writePng(actualPath);
    std::ostringstream text;
    text << name << ": " << off << " pixels differ by more than " << tolerance << ", worst " << worst
         << " at (" << worstX << ", " << worstY << "); actual picture in " << actualPath;
    return ::testing::AssertionFailure() << text.str();
}

} // namespace platform::display::testing
