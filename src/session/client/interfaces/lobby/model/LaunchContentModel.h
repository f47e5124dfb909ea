#pragma once

#include "platform/Object.h"

#include <limits>

namespace client::interfaces::lobby::model {

// The request to launch a content.
class LaunchContentModel : public platform::Object {
public:
    double content = std::numeric_limits<double>::quiet_NaN();
    double configuredContentId = std::numeric_limits<double>::quiet_NaN();
    // -1: no content group.
    double groupContentId = -1;
    bool OnlyForFake = false;

    std::string className() const override { return "LaunchContentModel"; }
};

} // namespace client::interfaces::lobby::model
