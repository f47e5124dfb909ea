#pragma once

#include "client/interfaces/service/IService.h"

namespace client::interfaces::card {

// The card service of a connection (live tables).
class ICardServices : public service::IService {};

} // namespace client::interfaces::card
