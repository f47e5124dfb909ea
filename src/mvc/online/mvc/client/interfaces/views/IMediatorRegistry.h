#pragma once

#include "mvc/online/mvc/client/interfaces/actions/InjectedData.h"
#include "mvc/online/mvc/client/interfaces/views/IMediator.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::display {
class DisplayObjectContainer;
}

namespace online::mvc::client::interfaces::views {

// The live instances of one mediator id in creation order, keyed by internal id; the slot of a
// destroyed element stays and holds no instance.
using MediatorInstances = std::vector<std::pair<std::string, std::shared_ptr<IMediator>>>;

// What the action registry needs of the views factory to dispatch and to read injected data.
class IMediatorRegistry {
public:
    virtual ~IMediatorRegistry() = default;
    virtual void invokeMediatorAction(const std::string& actionId, const platform::ObjectPtr& model,
                                      const actions::InjectedData* injectedData) = 0;
    // None when no element naming the id was built or its instances were destroyed as a whole.
    virtual const MediatorInstances* getMediatorInstances(const std::string& mediatorId) const = 0;
    virtual std::shared_ptr<platform::display::DisplayObjectContainer> StageInstance() const = 0;
};

} // namespace online::mvc::client::interfaces::views
