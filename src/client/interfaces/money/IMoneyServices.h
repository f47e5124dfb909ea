#pragma once

#include "client/interfaces/service/IService.h"

namespace client::interfaces::money {

// The money service of a connection: credits and deposit.
class IMoneyServices : public service::IService {};

} // namespace client::interfaces::money
