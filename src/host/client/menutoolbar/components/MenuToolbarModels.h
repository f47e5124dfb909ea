#pragma once

#include "platform/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace client::menutoolbar::components {

class CommonMenuButtonModel;
using CommonMenuButtonModelPtr = std::shared_ptr<CommonMenuButtonModel>;

// A menu button or sub-menu entry, found by its Name; a button with entries opens a sub-menu.
class CommonMenuButtonModel : public platform::Object {
public:
    std::string Name;
    std::string Value;
    std::function<void(const CommonMenuButtonModelPtr&)> Listener;
    std::shared_ptr<platform::List> SubMenuButtons;

    std::string className() const override { return "CommonMenuButtonModel"; }
};

// A status field; its Name is its label and, for "Cash", "Bet" and "Win", its role.
class MenuStatusFieldModel : public platform::Object {
public:
    std::string ID;
    std::string Name;
    std::string Amount = "0";

    std::string className() const override { return "MenuStatusFieldModel"; }
};

// The chips a content asks for: colour name to value, in the order they were added.
class MenuChipMap : public platform::Object {
public:
    std::vector<std::pair<std::string, platform::ObjectPtr>> entries;

    void add(std::string color, platform::ObjectPtr value) {
        entries.emplace_back(std::move(color), std::move(value));
    }
    std::string className() const override { return "Object"; }
};

} // namespace client::menutoolbar::components
