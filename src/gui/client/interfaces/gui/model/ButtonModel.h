#pragma once

#include <string>

namespace client::interfaces::gui::model {

// A button's id (one of WinFormButtonIds) and its label.
class ButtonModel {
public:
    const std::string& Id() const { return _id; }
    void setId(std::string id) { _id = std::move(id); }
    const std::string& Text() const { return _text; }
    void setText(std::string text) { _text = std::move(text); }

private:
    std::string _id;
    std::string _text;
};

} // namespace client::interfaces::gui::model
