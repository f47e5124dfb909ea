#pragma once

#include "platform/Object.h"

#include <string>

namespace client::menutoolbar {

// The menu toolbar's configuration. The lists are untyped: the toolbar's own configuration
// holds lists of its button, status field and chip records, a reconfiguration request a map
// of chip names to values in MenuChips.
class CommonToolbarConfigurationModel : public platform::Object {
public:
    static inline const std::string DEFAULT_CURRENCY = "€";

    const platform::ObjectPtr& MenuButtons() const { return _menuButtons; }
    void setMenuButtons(platform::ObjectPtr value) { _menuButtons = std::move(value); }
    const platform::ObjectPtr& MenuStatusFields() const { return _menuStatusFields; }
    void setMenuStatusFields(platform::ObjectPtr value) { _menuStatusFields = std::move(value); }
    const platform::ObjectPtr& MenuChips() const { return _menuChips; }
    void setMenuChips(platform::ObjectPtr value) { _menuChips = std::move(value); }
    const std::string& Currency() const { return _currency; }
    void setCurrency(std::string value) { _currency = std::move(value); }
    bool ShowChips() const { return _showChips; }
    void setShowChips(bool value) { _showChips = value; }

    std::string className() const override { return "CommonToolbarConfigurationModel"; }

private:
    platform::ObjectPtr _menuButtons;
    platform::ObjectPtr _menuStatusFields;
    platform::ObjectPtr _menuChips;
    std::string _currency = DEFAULT_CURRENCY;
    bool _showChips = false;
};

} // namespace client::menutoolbar
