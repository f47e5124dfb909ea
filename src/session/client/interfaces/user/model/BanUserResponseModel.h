#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <string>

namespace client::interfaces::user::model {

// The server's verdict on a ban.
class BanUserResponseModel : public platform::Object {
public:
    static constexpr const char* STATUS_OK = "OK";
    static constexpr const char* STATUS_ERROR = "ERROR";

    std::int32_t Id = 0;
    std::string Status;
    bool EmailSent = false;
    bool Disconnected = false;

    std::string toString() const {
        return "[BanUserResponseModel] Id=" + std::to_string(Id) + " Status=" + Status +
               " EmailSent=" + (EmailSent ? "true" : "false") +
               " Disconnected=" + (Disconnected ? "true" : "false");
    }
    std::string className() const override { return "BanUserResponseModel"; }
};

} // namespace client::interfaces::user::model
