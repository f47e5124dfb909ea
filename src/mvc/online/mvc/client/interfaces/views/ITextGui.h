#pragma once

#include "mvc/online/mvc/client/interfaces/views/IGui.h"

#include <string>

namespace online::mvc::client::interfaces::views {

// A text element: the text it shows.
class ITextGui : public virtual IGui {
public:
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
};

} // namespace online::mvc::client::interfaces::views
