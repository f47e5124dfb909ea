/*
 * Creates five marker objects that differ only by address, which is what BoundFunction compares.
 */
#include "reels/utils/PlaceHolders.h"

#include <memory>

namespace utils {

namespace {

class PlaceHolder final : public platform::Object {
public:
    std::string className() const override { return "PlaceHolder"; }
};

platform::ObjectPtr makePlaceHolder() {
    return std::make_shared<PlaceHolder>();
}

} // namespace

const platform::ObjectPtr PlaceHolders::_0 = makePlaceHolder();
const platform::ObjectPtr PlaceHolders::_1 = makePlaceHolder();
const platform::ObjectPtr PlaceHolders::_2 = makePlaceHolder();
const platform::ObjectPtr PlaceHolders::_3 = makePlaceHolder();
const platform::ObjectPtr PlaceHolders::_4 = makePlaceHolder();

// Must stay below the markers: objects in one file are initialised in order, and a list built
// earlier would copy null pointers, so that null arguments would pass for markers.
const std::array<platform::ObjectPtr, 5> PlaceHolders::list = {_0, _1, _2, _3, _4};

} // namespace utils
