#pragma once

#include "client/interfaces/service/IService.h"

namespace client::interfaces::user {

// The user service of a connection: framework login, logout and registration.
class IUserServices : public service::IService {};

} // namespace client::interfaces::user
