#pragma once

#include "mvc/online/mvc/client/interfaces/actions/IActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/actions/InjectedData.h"
#include "mvc/online/mvc/client/interfaces/logic/ILogic.h"
#include "mvc/online/mvc/client/interfaces/logic/ILogicFactory.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace logging {
class Logger;
}

namespace online::mvc::client::logic {

// The definition of one logic id.
struct LogicFactoryModel {
    std::int32_t State = 0;
    interfaces::logic::LogicClassPtr ClassRef;
    std::shared_ptr<interfaces::logic::ILogic> Instance;
    bool IsExternal = false;

    void destroy();
};

// Holds the game's logics and calls those routed to an action, in routing order, depth first.
class LogicFactory : public interfaces::logic::ILogicFactory,
                     public std::enable_shared_from_this<LogicFactory> {
public:
    // The registry's construction ends with defineSystemActions, which a derived registry
    // overrides; so registries are made only through this function.
    static std::shared_ptr<LogicFactory>
    create(std::shared_ptr<interfaces::actions::IActionsFactory> actionsFactory);

    void defineLogic(const std::string& logicId, const interfaces::logic::LogicClassPtr& logicClass,
                     std::int32_t logicState) override;
    void defineExternalLogic(const std::string& logicId,
                             const std::shared_ptr<interfaces::logic::ILogic>& instance) override;
    void defineLogicAction(const std::string& actionId, const std::string& logicId) override;
    void defineExternalLogicAction(const std::string& actionId, const std::string& logicId) override;
    bool destroyLogic(const std::string& logicId) override;
    void destroyLogicAction(const std::string& actionId, const std::string& logicId = {}) override;
    void destroy() override;
    void invokeAction(const std::string& actionId, const platform::ObjectPtr& model) override;
    std::shared_ptr<platform::display::DisplayObjectContainer> StageInstance() const override;
    interfaces::actions::ActionErrorGuard* errorGuard() override;

    // The logic half of a dispatch; injectedData none for server answers.
    void invokeLogicAction(const std::string& actionId, const platform::ObjectPtr& model,
                           const interfaces::actions::InjectedData* injectedData);
    // The kept instance of a stateful or external logic, else none.
    std::shared_ptr<interfaces::logic::ILogic> getLogicInstance(const std::string& logicId) const;
    // A new instance of a stateless logic, owned by the caller; none for any other id.
    std::shared_ptr<interfaces::logic::ILogic> getStatelessLogicInstance(const std::string& logicId);

    // The logic ids routed to an action, in routing order.
    std::vector<std::string> routesOf(const std::string& actionId) const;
    bool isLogicDefined(const std::string& logicId) const { return _logics.count(logicId) != 0; }

protected:
    explicit LogicFactory(std::shared_ptr<interfaces::actions::IActionsFactory> actionsFactory);

    std::shared_ptr<interfaces::logic::ILogic>
    createLogicInstance(const interfaces::logic::LogicClassPtr& logicClass);
    virtual void assignAdditionalAssets(const std::shared_ptr<interfaces::logic::ILogic>& logic);
    virtual void defineSystemActions() {}
    // True when the action was consumed and no logic may see it.
    virtual bool checkSystemAction(const std::string& actionId, const platform::ObjectPtr& model);
    virtual void handleActionInvoked(const std::shared_ptr<interfaces::logic::ILogic>& logicInstance,
                                     const std::string& actionId, const platform::ObjectPtr& model,
                                     const interfaces::actions::InjectedData* injectedData);

    std::shared_ptr<interfaces::actions::IActionsFactory> _actionsFactory;

private:
    std::shared_ptr<logging::Logger> _logger;
    std::map<std::string, LogicFactoryModel> _logics;
    std::map<std::string, std::vector<std::string>> _routes;
};

} // namespace online::mvc::client::logic
