#pragma once

#include "mvc/online/mvc/client/interfaces/views/ViewBaseVexel.h"

#include <cstdint>
#include <string>

namespace games::slot::common::views::impl {

// The marker of one payline beside the reels. Its placement id is the marker prefix followed by
// the line's number; its drawing holds a child "text_txt" with the text field "txt".
class SlotCommonLineMark : public online::mvc::client::interfaces::views::ViewBaseVexel {
public:
    // The number behind the first marker prefix of the id; 0 when there is none or it is no number.
    std::int32_t getLineId() const;
    // Shows the line number as the caption.
    void startMVC(online::mvc::client::interfaces::views::IViewsFactory* viewsFactory) override;
    void setLabel(const std::string& caption);

    std::string className() const override { return "SlotCommonLineMark"; }
};

} // namespace games::slot::common::views::impl
