/*
 * Builds the generic model descriptors, each made on the first call of its function and shared by
 * later callers. Most tests are a dynamic cast to one platform class, so derived classes pass too;
 * anyObject and int32 bring tests of their own.
 */
#include "mvc/online/mvc/client/interfaces/actions/ModelClass.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/input/KeyboardEvent.h"

#include <cstdint>
#include <limits>

namespace online::mvc::client::interfaces::actions {

ModelClassPtr ModelClass::anyObject() {
    // The test can accept everything because isInstance has already refused a missing model.
    static const auto kind =
        std::make_shared<const ModelClass>("Object", [](const platform::ObjectPtr&) { return true; });
    return kind;
}

ModelClassPtr ModelClass::text() {
    static const auto kind = of<platform::Text>("String");
    return kind;
}

ModelClassPtr ModelClass::number() {
    static const auto kind = of<platform::Number>("Number");
    return kind;
}

ModelClassPtr ModelClass::int32() {
    static const auto kind = std::make_shared<const ModelClass>("int", [](const platform::ObjectPtr& model) {
        auto number = std::dynamic_pointer_cast<platform::Number>(model);
        // The null check comes first, as the cast gives none for other kinds. 2.5 fails as not
        // whole, 2147483647 passes and 2147483648 fails the upper bound; a double holds both
        // limits exactly.
        return number && number->isWhole() &&
               number->value() >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
               number->value() <= static_cast<double>(std::numeric_limits<std::int32_t>::max());
    });
    return kind;
}

ModelClassPtr ModelClass::flag() {
    static const auto kind = of<platform::Flag>("Boolean");
    return kind;
}

ModelClassPtr ModelClass::list() {
    static const auto kind = of<platform::List>("Array");
    return kind;
}

ModelClassPtr ModelClass::keyEvent() {
    static const auto kind = of<platform::input::KeyboardEvent>("KeyboardEvent");
    return kind;
}

ModelClassPtr ModelClass::displayObject() {
    static const auto kind = of<platform::display::DisplayObject>("DisplayObject");
    return kind;
}

ModelClassPtr ModelClass::interactiveDisplayObject() {
    // The same test as displayObject; only the reported name differs.
    static const auto kind = of<platform::display::DisplayObject>("InteractiveObject");
    return kind;
}

ModelClassPtr ModelClass::stage() {
    static const auto kind = of<platform::display::Stage>("Stage");
    return kind;
}

} // namespace online::mvc::client::interfaces::actions
