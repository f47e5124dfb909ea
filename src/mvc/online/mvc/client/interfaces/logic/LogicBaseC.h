#pragma once

#include "mvc/online/mvc/client/interfaces/logic/ILogicC.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"

namespace online::mvc::client::interfaces::logic {

// Base of the logics that use a service; a subclass names the interface it needs by
// overriding getServiceClass, and reads it back with Service<T>().
class LogicBaseC : public LogicBase, public ILogicC {
public:
    explicit LogicBaseC(ILogicFactory* logicFactory) : LogicBase(logicFactory) {}

    void setService(InjectedService service) override { _service = std::move(service); }
    ServiceClass getServiceClass() const override { return ServiceClass::IService; }
    // The injected service under T, or none.
    template <typename T> std::shared_ptr<T> Service() const {
        const auto* service = std::get_if<std::shared_ptr<T>>(&_service);
        return service ? *service : nullptr;
    }

    void destroy() override {
        _service = std::monostate{};
        LogicBase::destroy();
    }
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const actions::InjectedData* injectedData) override {
        LogicBase::handleAction(actionId, model, injectedData);
    }
    platform::ObjectPtr readProperty(const std::string& name) const override {
        return LogicBase::readProperty(name);
    }

private:
    InjectedService _service;
};

} // namespace online::mvc::client::interfaces::logic
