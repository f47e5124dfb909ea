#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace forms::registerForm {

// A closed drop-down list: items of a label and a data text, at most one selected. Its value is
// the selected item's data, or the empty text without a selection.
class DropDownList : public platform::display::Sprite {
public:
    static std::shared_ptr<DropDownList> create(double width);

    void addItem(const std::string& label, const std::string& data);
    int length() const { return static_cast<int>(_items.size()); }
    const std::pair<std::string, std::string>& getItemAt(int index) const { return _items.at(index); }
    // -1 clears the selection; an index outside the list changes nothing.
    void setSelectedIndex(int index);
    int selectedIndex() const { return _selected; }
    std::string value() const;
    std::shared_ptr<platform::display::TextField> labelField() const { return _label; }

    std::string className() const override { return "ComboBox"; }

private:
    std::vector<std::pair<std::string, std::string>> _items;
    int _selected = -1;
    std::shared_ptr<platform::display::TextField> _label;
};

} // namespace forms::registerForm
