#pragma once

#include "online/mvc/client/interfaces/actions/InjectedData.h"
#include "platform/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace games::slot::common::logic::imp {

// The first value injected under the data id, as T; none when absent or of another class.
template <typename T>
std::shared_ptr<T> injectedValue(const online::mvc::client::interfaces::actions::InjectedData* injectedData,
                                 const std::string& dataId) {
    if (!injectedData) {
        return nullptr;
    }
    auto it = injectedData->find(dataId);
    return it == injectedData->end() || it->second.empty() ? nullptr
                                                           : std::dynamic_pointer_cast<T>(it->second.front());
}

// The pieces between the separators; an empty text is one empty piece.
std::vector<std::string> splitText(std::string_view text, char separator);

// The whole number at the start of the text (leading blanks and a sign allowed); 0 when the
// text starts with no digit.
std::int32_t leadingWholeNumber(std::string_view text);

} // namespace games::slot::common::logic::imp
