#pragma once

#include "platform/Object.h"

#include <limits>
#include <memory>
#include <string>

namespace client::interfaces::lobby::model {

// The identity of a launched or configured content (a game).
class ContentInfoModel : public platform::Object {
public:
    std::string name;
    double contentId = std::numeric_limits<double>::quiet_NaN();
    double configuredContentId = std::numeric_limits<double>::quiet_NaN();
    std::string description;
    // Set only for the configured games list.
    double gameTypeId = std::numeric_limits<double>::quiet_NaN();
    // Host, ":" and port of an outside chat server, or empty.
    std::string chatServer;

    std::string className() const override { return "ContentInfoModel"; }
};

using ContentInfoModelPtr = std::shared_ptr<ContentInfoModel>;

} // namespace client::interfaces::lobby::model
