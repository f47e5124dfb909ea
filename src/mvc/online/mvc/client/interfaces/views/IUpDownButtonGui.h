#pragma once

#include "mvc/online/mvc/client/interfaces/views/IButtonGui.h"

#include <memory>

namespace online::mvc::client::interfaces::views {

// A value stepper made of two buttons; it is itself a button.
class IUpDownButtonGui : public virtual IButtonGui {
public:
    virtual std::shared_ptr<IButtonGui> UpButton() const = 0;
    virtual std::shared_ptr<IButtonGui> DownButton() const = 0;
};

} // namespace online::mvc::client::interfaces::views
