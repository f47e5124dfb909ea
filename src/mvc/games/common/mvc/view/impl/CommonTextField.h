#pragma once

#include "mvc/online/mvc/client/interfaces/views/ITextGui.h"
#include "mvc/online/mvc/client/interfaces/views/ViewBaseSprite.h"

namespace games::common::mvc::view::impl {

// A text element without text of its own: setting text does nothing, reading gives an empty text. The base
// of the meter captions, which draw their own field.
class CommonTextField : public online::mvc::client::interfaces::views::ViewBaseSprite,
                        public online::mvc::client::interfaces::views::ITextGui {
public:
    void setText(const std::string&) override {}
    std::string text() const override { return {}; }
    std::string className() const override { return "CommonTextField"; }
};

} // namespace games::common::mvc::view::impl
