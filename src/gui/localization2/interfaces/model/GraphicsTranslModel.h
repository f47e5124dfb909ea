#pragma once

#include "platform/Object.h"
#include "platform/display/DisplayObject.h"

#include <memory>
#include <optional>
#include <string>

namespace localization2::interfaces::model {

// The answer to a picture look-up; the picture is none when it could not be loaded.
class GraphicsTranslModel : public platform::Object {
public:
    const std::shared_ptr<platform::display::DisplayObject>& GetGraphics() const { return _graphics; }
    void SetGraphics(std::shared_ptr<platform::display::DisplayObject> graphics) {
        _graphics = std::move(graphics);
    }
    const std::optional<std::string>& Id() const { return _id; }
    void Id(std::optional<std::string> value) { _id = std::move(value); }

    std::string className() const override { return "GraphicsTranslModel"; }

private:
    std::shared_ptr<platform::display::DisplayObject> _graphics;
    std::optional<std::string> _id;
};

} // namespace localization2::interfaces::model
