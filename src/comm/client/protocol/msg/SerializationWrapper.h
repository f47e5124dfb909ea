#pragma once

#include "comm/client/interfaces/models/Message.h"
#include "platform/reflect/Record.h"

#include <memory>
#include <string>

namespace client::protocol::msg {

// Wraps one typed command record in a typed envelope, for the commands sent as records.
class SerializationWrapper {
public:
    // The envelope holding the container of serviceName, whose recordName field holds the
    // record itself (not a copy); null, after two warnings, when a name has no record or field.
    static std::shared_ptr<interfaces::models::Message>
    wrapAround(const std::shared_ptr<platform::reflect::Record>& record, const std::string& recordName,
               const std::string& serviceName);
};

} // namespace client::protocol::msg
