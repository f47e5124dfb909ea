#pragma once

#include "client/interfaces/service/IService.h"

namespace client::interfaces::betting {

// The live betting service of a connection.
class IBettingServices : public service::IService {};

} // namespace client::interfaces::betting
