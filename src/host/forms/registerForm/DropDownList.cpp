/*
 * Draws a closed list box and keeps its selection, the shown label and the returned data in step
 * through one index.
 */
#include "host/forms/registerForm/DropDownList.h"

#include "host/forms/loginForm/FormParts.h"

namespace forms::registerForm {

std::shared_ptr<DropDownList> DropDownList::create(double width) {
    auto list = std::make_shared<DropDownList>();
    list->graphics().lineStyle(1, 0x9fb0cc);
    list->graphics().beginFill(0xf4f4f4);
    list->graphics().drawRect(0, 0, width, 20);
    list->graphics().endFill();
    list->graphics().beginFill(0x3a4560);
    list->graphics().drawRect(width - 18, 0, 18, 20);
    list->graphics().endFill();
    // The text ends two pixels before the block at the right: for a width of 90 it spans 2 to 70
    // and the block 72 to 90.
    list->_label = forms::loginForm::FormParts::text("label", "", 2, 0, width - 22, 0x101010);
    list->addChild(list->_label);
    return list;
}

void DropDownList::addItem(const std::string& label, const std::string& data) {
    _items.emplace_back(label, data);
}

void DropDownList::setSelectedIndex(int index) {
    if (index < -1 || index >= length()) {
        return;
    }
    _selected = index;
    _label->setText(index == -1 ? "" : _items[static_cast<std::size_t>(index)].first);
}

// The -1 test must come first, as the cast would turn -1 into a huge index.
std::string DropDownList::value() const {
    return _selected == -1 ? "" : _items[static_cast<std::size_t>(_selected)].second;
}

} // namespace forms::registerForm
