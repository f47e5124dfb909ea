/*
 * Builds a typed envelope in two nested steps: the command record goes into a service container,
 * and the container into the envelope. Record classes and fields are found by name at run time, so
 * a wrong name shows up as a reason text from wrap, which wrapAround logs before returning null.
 * CommandQueue later walks the same two levels to find the command again.
 */
#include "comm/client/protocol/msg/SerializationWrapper.h"

#include "comm/client/interfaces/models/ProtocolRecords.h"
#include "foundation/logging/Logger.h"

#include <optional>

namespace client::protocol::msg {

namespace {

logging::Logger& logger() {
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.protocol.msg.SerializationWrapper");
    return *instance;
}

// Looks the class up by its full name, the package and serviceName joined by a dot, and makes an
// empty instance. Null covers an unknown name, a class that is not a record, and a creation that
// yields no record object.
std::shared_ptr<platform::reflect::Record> createContainer(const std::string& serviceName) {
    const auto registry = interfaces::models::ProtocolRecords::registry();
    const auto* recordClass =
        registry->lookUp(std::string(interfaces::models::ProtocolRecords::PACKAGE) + "." + serviceName);
    if (!recordClass || !recordClass->isRecord()) {
        return nullptr;
    }
    const auto made = recordClass->createEmpty();
    return std::holds_alternative<platform::ObjectPtr>(made)
               ? std::dynamic_pointer_cast<platform::reflect::Record>(std::get<platform::ObjectPtr>(made))
               : nullptr;
}

// The reason the envelope cannot be built, or none when it was.
std::optional<std::string> wrap(const std::shared_ptr<platform::reflect::Record>& record,
                                const std::string& recordName, const std::string& serviceName,
                                interfaces::models::Message& envelope) {
    const auto container = createContainer(serviceName);
    if (!container) {
        return "no service container record " + serviceName;
    }
    // The field name chosen here is the one CommandQueue reads back as the typed command's
    // recordName, by which the answer is matched.
    if (!container->set(recordName, platform::ObjectPtr(record))) {
        return "the container " + serviceName + " has no field " + recordName + " for the record";
    }
    if (!envelope.set(serviceName, platform::ObjectPtr(container))) {
        return "the envelope has no field " + serviceName;
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<interfaces::models::Message>
SerializationWrapper::wrapAround(const std::shared_ptr<platform::reflect::Record>& record,
                                 const std::string& recordName, const std::string& serviceName) {
    // On failure this envelope is dropped, so a caller gets either a fully nested envelope or
    // null.
    auto envelope = std::make_shared<interfaces::models::Message>();
    if (const auto error = wrap(record, recordName, serviceName, *envelope)) {
        logger().warning("Cannot wrap the message correctly");
        logger().warning("Error = " + *error);
        return nullptr;
    }
    return envelope;
}

} // namespace client::protocol::msg
