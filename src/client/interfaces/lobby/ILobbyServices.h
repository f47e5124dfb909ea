#pragma once

#include "client/interfaces/service/IService.h"

namespace client::interfaces::lobby {

// The lobby service of a connection: content launch.
class ILobbyServices : public service::IService {};

} // namespace client::interfaces::lobby
