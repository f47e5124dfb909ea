/*
 * Creates the caption's field at construction, so text can be set before the start; startMVC adds
 * it once, checking by name.
 */
#include "mvc/games/common/mvc/view/impl/CommonMeterLabel.h"

namespace games::common::mvc::view::impl {

CommonMeterLabel::CommonMeterLabel() : _title(std::make_shared<platform::display::TextField>()) {
    _title->setName("title_txt");
    _title->setSelectable(false);
}

void CommonMeterLabel::startMVC(online::mvc::client::interfaces::views::IViewsFactory* viewsFactory) {
    CommonTextField::startMVC(viewsFactory);
    if (!getChildByName(_title->name())) {
        addChild(_title);
    }
}

} // namespace games::common::mvc::view::impl
