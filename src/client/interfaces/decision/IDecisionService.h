#pragma once

#include "client/interfaces/service/IService.h"

namespace client::interfaces::decision {

// The decision service of a connection (live tables).
class IDecisionService : public service::IService {};

} // namespace client::interfaces::decision
