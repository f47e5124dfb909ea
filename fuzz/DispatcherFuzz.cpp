// The received-command path: a message text parsed by the dispatcher, each command mapped to
// its typed record through the protocol schema and handed to its service, whose stand-in here
// writes the record back out through the same mapper.
#include "FuzzTarget.h"

#include "comm/client/interfaces/serialization/IXMLSerializationController.h"
#include "comm/client/interfaces/transport/msg/IMessageHandler.h"
#include "comm/client/transport/dispatcher/Dispatcher.h"
#include "foundation/client/settings/VariableHolder.h"

#include <array>
#include <memory>
#include <string>

namespace {

using client::interfaces::transport::msg::MessageHandlerInfo;
using client::interfaces::transport::msg::MessageHandlerInfoPtr;

class RoundTripHandler : public client::interfaces::transport::msg::IMessageHandler {
public:
    explicit RoundTripHandler(bool handles) : _handles(handles) {}

    MessageHandlerInfoPtr handleMessage(const platform::xml::Node& command, const platform::ObjectPtr& record,
                                        const platform::ObjectPtr&) override {
        const auto& settings = client::settings::VariableHolder::getInstance();
        if (record) {
            if (const auto written = settings.SerializationController()->serializeObject(
                    settings.CommunicationShema(), record)) {
                written->toXmlString();
            }
        }
        command.toXmlString();
        auto info = std::make_shared<MessageHandlerInfo>();
        info->handled(_handles);
        return info;
    }

private:
    bool _handles;
};

const std::array<const char*, 5> SERVICES = {"GeneralServices", "GameServices", "MoneyServices",
                                             "UserServices", "LobbyServices"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    fuzz::quietLogs();
    fuzz::installProtocolSchema();
    // The first byte says which services handle their commands and which one takes the whole
    // message at once; the rest is the message text.
    const std::uint8_t choice = data[0];
    auto dispatcher = std::make_shared<client::transport::dispatcher::Dispatcher>();
    for (std::size_t i = 0; i < SERVICES.size(); ++i) {
        dispatcher->registerService(SERVICES[i], std::make_shared<RoundTripHandler>((choice >> i) & 1),
                                    (choice >> 5) % 8 == i);
    }
    client::settings::VariableHolder::getInstance().RestoreMode(false);
    dispatcher->DispatchMessage(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    return 0;
}
