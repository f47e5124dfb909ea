/*
 * Either wraps a received command or builds a new one that derived senders then complete.
 */
#include "session/client/game/msg/GameParamsMsg.h"

namespace client::game::msg {

GameParamsMsg::GameParamsMsg(const std::string& methodName, const std::string& methodType,
                             const interfaces::general::model::GenericParamsModelPtr& params,
                             const std::optional<platform::xml::Node>& command)
    : GameServiceMsg(command) {
    // _built stays empty on this path, so builtCommand() may only be called on a message made
    // without a received command.
    if (command) {
        return;
    }
    _built = newCommand(methodName);
    addCommandIdAndType(*_built, methodType);
    appendParameters(params ? params->params() : nullptr, *_built);
}

} // namespace client::game::msg
