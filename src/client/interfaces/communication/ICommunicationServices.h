#pragma once

#include "client/interfaces/service/IService.h"

namespace client::interfaces::communication {

// The generic method-call service of a connection.
class ICommunicationServices : public service::IService {};

} // namespace client::interfaces::communication
