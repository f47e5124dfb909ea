#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace client::interfaces::general::model {

// A message box that the server asks the client to show.
class ShowMessageModel : public platform::Object {
public:
    std::int32_t messageCode = 0;
    // The message-box kind, a value of MessageTypes.
    std::int32_t type = 0;
    // The button set, a value of OptionTypes; 0 is no button set.
    std::int32_t option = 0;
    std::string message;
    std::string title;
    // A key of ShowMessageReceivedEvent that selects the client's own texts, or empty.
    std::string key;
    bool transparent = false;
    std::int32_t timeout = 0;
    // Never read from the server.
    std::function<void()> CallbackFunction;

    std::string className() const override { return "ShowMessageModel"; }
};

using ShowMessageModelPtr = std::shared_ptr<ShowMessageModel>;

} // namespace client::interfaces::general::model
