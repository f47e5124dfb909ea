#pragma once

#include "session/client/game/msg/GameServiceMsg.h"
#include "session/client/interfaces/general/model/GenericParamsModel.h"

#include <optional>
#include <string>

namespace client::game::msg {

// The base of the game-round messages whose command carries generic parameters.
class GameParamsMsg : public GameServiceMsg {
public:
    static constexpr const char* GENERIC_PARAMETER_ELEMENT = "Parameter";

    // With a received command it only wraps it; otherwise it builds the command methodName,
    // stamped with methodType, with one "Parameter" child per entry of the model's list.
    GameParamsMsg(const std::string& methodName, const std::string& methodType,
                  const interfaces::general::model::GenericParamsModelPtr& params,
                  const std::optional<platform::xml::Node>& command);

protected:
    // The command built by the constructor.
    platform::xml::Node builtCommand() const { return *_built; }

private:
    std::optional<platform::xml::Node> _built;
};

} // namespace client::game::msg
