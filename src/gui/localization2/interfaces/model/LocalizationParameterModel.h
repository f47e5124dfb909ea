#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <string>

namespace localization2::interfaces::model {

// One substitution a caller passes to a look-up: the first "{Index}" of the text becomes Text.
class LocalizationParameterModel : public platform::Object {
public:
    LocalizationParameterModel() = default;
    LocalizationParameterModel(std::int32_t index, std::string text)
        : _index(index), _text(std::move(text)) {}

    std::int32_t Index() const { return _index; }
    void Index(std::int32_t value) { _index = value; }
    const std::string& Text() const { return _text; }
    void Text(std::string value) { _text = std::move(value); }

    std::string className() const override { return "LocalizationParameterModel"; }

private:
    std::int32_t _index = 0;
    std::string _text;
};

} // namespace localization2::interfaces::model
