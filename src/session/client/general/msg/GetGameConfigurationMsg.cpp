/*
 * Builds the configuration request in its constructor: the command first, then its id and type,
 * then the parameters.
 */
#include "session/client/general/msg/GetGameConfigurationMsg.h"

namespace client::general::msg {

GetGameConfigurationMsg::GetGameConfigurationMsg(
    const interfaces::general::model::GenericParamsModelPtr& params) {
    auto command = newCommand(GET_GAME_CONFIGURATION_MESSAGE_TYPE);
    addCommandIdAndType(command, MESSAGE_TYPE_COMPLEX_REQUEST);
    // Null parameters are allowed and give a request without "Parameter" children.
    if (params) {
        appendParameters(params->params(), command);
    }
}

} // namespace client::general::msg
