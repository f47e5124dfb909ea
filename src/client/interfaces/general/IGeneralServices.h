#pragma once

#include "client/interfaces/service/IService.h"

namespace client::interfaces::general {

// The general service of a connection: session start, key agreement and restore replay.
class IGeneralServices : public service::IService {};

} // namespace client::interfaces::general
