#pragma once

#include "mvc/games/common/mvc/view/impl/TextFormatModel.h"
#include "mvc/online/mvc/client/interfaces/views/ITextGui.h"
#include "mvc/online/mvc/client/interfaces/views/ViewBaseVexel.h"
#include "platform/display/TextField.h"

#include <memory>
#include <optional>

namespace logging {
class Logger;
}

namespace games::common::mvc::view::impl {

// A text element with its own field "value_txt", formatted from a TextFormatModel or by the
// setters. A subclass configures it in configure(); the field joins the element once the views
// factory owns and starts it.
class CommonDynamicTextField : public online::mvc::client::interfaces::views::ViewBaseVexel,
                               public online::mvc::client::interfaces::views::ITextGui {
public:
    CommonDynamicTextField();
    ~CommonDynamicTextField() override;

    void startMVC(online::mvc::client::interfaces::views::IViewsFactory* viewsFactory) override;
    const std::shared_ptr<platform::display::TextField>& textField() const { return value_txt; }
    void setText(const std::string& text) override;
    std::string text() const override;
    void applyTextFormatModel(const TextFormatModel& model);
    void setFontSize(double size);
    void setTextFiledWidth(double width);
    void setTextAlign(const std::string& alignment);
    void setTextColor(std::uint32_t colour);
    // The name of an embedded font.
    void setFont(const std::string& font);
    std::string className() const override { return "CommonDynamicTextField"; }

    std::shared_ptr<platform::display::TextField> value_txt;

protected:
    virtual void configure();
    virtual void drawTextField();

private:
    void applyOwnFormat();

    std::optional<TextFormatModel> _textFormatModel;
    platform::display::TextFormat _textFormat;
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::common::mvc::view::impl
