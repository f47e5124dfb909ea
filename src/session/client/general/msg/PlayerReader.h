#pragma once

#include "platform/xml/Node.h"
#include "session/client/interfaces/general/model/PlayerModel.h"

namespace client::general::msg {

// Reads one "Player" element with its avatar, as the table configuration and the players push
// both carry it.
class PlayerReader {
public:
    static interfaces::general::model::PlayerModelPtr player(const platform::xml::Node& element);
};

} // namespace client::general::msg
