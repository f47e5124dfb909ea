#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace online::mvc::client::interfaces::views {

// The model of "MVC_SHOW_VIEW" and "MVC_DESTROY_VIEW": the view id and where a shown view goes
// among the views (-1 in front; an index below the number of views inserts it there).
class ViewModel : public platform::Object {
public:
    explicit ViewModel(std::string viewId, std::int32_t zOrder = -1)
        : ViewId(std::move(viewId)), ZOrder(zOrder) {}
    std::string toString() const {
        return "ViewModel: Id = " + ViewId + ", zOrder = " + std::to_string(ZOrder);
    }
    std::string className() const override { return "ViewModel"; }

    std::string ViewId;
    std::int32_t ZOrder;
    // Nothing in the framework reads it; a new model holds the one entry 0.
    std::vector<std::int32_t> InstanceIds{0};
};

} // namespace online::mvc::client::interfaces::views
