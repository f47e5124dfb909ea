#pragma once

#include "mvc/games/common/mvc/view/impl/CommonTextField.h"
#include "platform/display/TextField.h"

#include <memory>

namespace games::common::mvc::view::impl {

// A meter caption: its drawn content is one text field "title_txt", whose text is the caption's.
// The field goes into the element once the views factory owns and starts it.
class CommonMeterLabel : public CommonTextField {
public:
    CommonMeterLabel();
    void startMVC(online::mvc::client::interfaces::views::IViewsFactory* viewsFactory) override;
    void setText(const std::string& text) override { _title->setText(text); }
    std::string text() const override { return _title->text(); }
    const std::shared_ptr<platform::display::TextField>& title_txt() const { return _title; }

private:
    std::shared_ptr<platform::display::TextField> _title;
};

class CommonCreditMeterLabel : public CommonMeterLabel {
public:
    std::string className() const override { return "CommonCreditMeterLabel"; }
};

class CommonWinMeterLabel : public CommonMeterLabel {
public:
    std::string className() const override { return "CommonWinMeterLabel"; }
};

} // namespace games::common::mvc::view::impl
