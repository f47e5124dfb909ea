#pragma once

#include "gui/client/menutoolbar/CommonToolbarConfigurationModel.h"

#include <optional>

namespace client::interfaces::gui {

// The functions bar's configuration: the toolbar's, with a width.
class FunctionsBarConfigurationModel : public client::menutoolbar::CommonToolbarConfigurationModel {
public:
    const std::optional<double>& Width() const { return _width; }
    void setWidth(std::optional<double> value) { _width = value; }

    std::string className() const override { return "FunctionsBarConfigurationModel"; }

private:
    std::optional<double> _width;
};

} // namespace client::interfaces::gui
