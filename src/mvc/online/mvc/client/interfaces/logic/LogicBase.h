/*
 * Supplies do-nothing defaults, so a logic overrides only the actions and properties it has.
 */
#pragma once

#include "mvc/online/mvc/client/interfaces/logic/ILogic.h"
#include "mvc/online/mvc/client/interfaces/logic/ILogicFactory.h"

namespace online::mvc::client::interfaces::logic {

// Base of every logic; keeps the registry that made it until destroy.
class LogicBase : public virtual ILogic {
public:
    explicit LogicBase(ILogicFactory* logicFactory) : _logicFactory(logicFactory) {}

    // None after destroy, so late callers must check it.
    ILogicFactory* getLogicFactory() const { return _logicFactory; }
    // Only forgets the registry; an override that skips this call leaves the pointer set.
    void destroy() override { _logicFactory = nullptr; }
    void handleAction(const std::string&, const platform::ObjectPtr&, const actions::InjectedData*) override {
    }
    platform::ObjectPtr readProperty(const std::string&) const override { return nullptr; }

private:
    // Not owned: it does not keep the registry alive.
    ILogicFactory* _logicFactory;
};

} // namespace online::mvc::client::interfaces::logic
