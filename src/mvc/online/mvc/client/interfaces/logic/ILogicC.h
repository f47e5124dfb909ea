#pragma once

#include "mvc/online/mvc/client/interfaces/logic/ILogic.h"
#include "mvc/online/mvc/client/interfaces/logic/ServiceClass.h"

namespace online::mvc::client::interfaces::logic {

// A logic that gets a service injected by the service bridge.
class ILogicC : public virtual ILogic {
public:
    virtual void setService(InjectedService service) = 0;
    virtual ServiceClass getServiceClass() const = 0;
};

} // namespace online::mvc::client::interfaces::logic
