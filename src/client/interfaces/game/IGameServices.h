#pragma once

#include "client/interfaces/service/IService.h"

namespace client::interfaces::game {

// The game-round service of a connection: wager, game end and gamble.
class IGameServices : public service::IService {};

} // namespace client::interfaces::game
