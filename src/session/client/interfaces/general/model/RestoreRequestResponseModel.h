#pragma once

#include <memory>
#include <string>

namespace client::interfaces::general::model {

// One stored exchange of an unfinished game.
class RestoreRequestResponseModel {
public:
    // The stored request command as XML text.
    std::string Request;
    // The whole stored answer message as XML text, each command marked with "Restore".
    std::string Response;
};

using RestoreRequestResponseModelPtr = std::shared_ptr<RestoreRequestResponseModel>;

} // namespace client::interfaces::general::model
