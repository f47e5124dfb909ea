/*
 * Reads the server's answer into a record by walking the position elements of the command in the
 * order they are returned. The whole read runs inside guardedRead, so looking up the command and
 * copying its values form one guarded step.
 */
#include "session/client/general/msg/SelectPositionResponseMsg.h"

namespace client::general::msg {

namespace {

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.general.msg.SelectPositionResponseMsg");
    return *instance;
}

} // namespace

interfaces::general::model::SelectPositionResponseModelPtr
SelectPositionResponseMsg::getSelectPositionResponseModel() const {
    using namespace interfaces::general::model;
    return guardedRead(logger(), [this] {
        const auto positions = commandElement(SELECT_POSITION_RESPONSE_MESSAGE_TYPE)
                                   .elements(SELECT_POSITION_RESPONSE_POSITION_ELEMENT);
        logger().fine("Number of positions: " + std::to_string(positions.size()));
        auto model = std::make_shared<SelectPositionResponseModel>();
        for (const auto& element : positions) {
            auto position = std::make_shared<PositionModel>();
            // Both values are kept as text, so a status that this client does not know is passed
            // on unchanged.
            position->id = text(element, SELECT_POSITION_RESPONSE_ID);
            position->status = text(element, SELECT_POSITION_RESPONSE_STATUS);
            model->AddPosition(position);
        }
        return model;
    });
}

} // namespace client::general::msg
