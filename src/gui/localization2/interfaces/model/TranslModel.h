#pragma once

#include "gui/client/localization/model/TextConfig.h"
#include "platform/Object.h"

#include <string>

namespace localization2::interfaces::model {

// The answer to a text look-up: the text ("Item not found" for a missing entry) and the
// formatting the file gives it.
class TranslModel : public platform::Object {
public:
    const std::string& Text() const { return _text; }
    void Text(std::string value) { _text = std::move(value); }
    const client::localization::model::TextConfigList& TextConfig() const { return _textConfig; }
    void TextConfig(client::localization::model::TextConfigList value) { _textConfig = std::move(value); }

    std::string className() const override { return "TranslModel"; }

private:
    std::string _text;
    client::localization::model::TextConfigList _textConfig;
};

} // namespace localization2::interfaces::model
