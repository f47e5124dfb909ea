#pragma once

#include "client/interfaces/service/IService.h"

namespace client::interfaces::chat {

// The chat service of a connection; a plain event dispatcher, its events skip the event services.
class IChatServices : public service::IService {};

} // namespace client::interfaces::chat
