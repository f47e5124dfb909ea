#pragma once

#include "mvc/online/mvc/client/interfaces/actions/IAction.h"
#include "mvc/online/mvc/client/interfaces/actions/IActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/actions/InjectedData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace logging {
class Logger;
}

namespace online::mvc::client::interfaces::views {
class IMediatorRegistry;
}

namespace online::mvc::client::logic {
class LogicFactory;
}

namespace online::mvc::client::actions {

// Checks every raised action against its definition, reads its injected data once, and hands it
// to the mediators and then to the logics, depth first.
class ActionsFactory : public interfaces::actions::IActionsFactory {
public:
    ActionsFactory();

    void defineAction(const std::string& id, interfaces::actions::ModelClassPtr modelClass) override;
    void destroyAction(const std::string& actionId) override;
    void invokeAction(const std::string& actionId, const platform::ObjectPtr& model) override;
    void checkActionHandled(const std::string& actionId, const platform::ObjectPtr& model) override;
    void defineActionData(const std::string& actionId, const std::string& dataId, const std::string& sourceId,
                          const std::string& propertyName) override;
    std::shared_ptr<platform::display::DisplayObjectContainer> StageInstance() const override;
    std::int32_t
    addSequenceElement(const std::string& sequenceId, const std::string& requestActionId,
                       const std::vector<interfaces::actions::SequenceResponseElement>& responses) override;
    std::int32_t defineSequence(std::int32_t repeatsCount, const std::string& sequenceId) override;
    std::int32_t startSequence(const std::string& sequenceId) override;
    interfaces::actions::ActionErrorGuard& errorGuard() override { return _errorGuard; }

    // Each set once by the host, after all three factories exist; held weakly, since each
    // partner holds this registry.
    void setLogicFactory(const std::shared_ptr<logic::LogicFactory>& factory);
    void setViewsFactory(const std::shared_ptr<interfaces::views::IMediatorRegistry>& factory);

    // The definition of an id, or none.
    std::shared_ptr<interfaces::actions::IAction> getAction(const std::string& actionId) const;
    std::vector<std::string> definedActionIds() const;

private:
    void dispatchAction(const std::string& actionId, const platform::ObjectPtr& model);
    interfaces::actions::InjectedData readInjectedData(const interfaces::actions::IAction& action) const;
    std::vector<platform::ObjectPtr> readSource(const interfaces::actions::DataInjectionModel& injection,
                                                bool& found) const;

    std::shared_ptr<logging::Logger> _logger;
    std::map<std::string, std::shared_ptr<interfaces::actions::IAction>> _actions;
    std::weak_ptr<logic::LogicFactory> _logicFactory;
    std::weak_ptr<interfaces::views::IMediatorRegistry> _viewsFactory;
    std::map<std::string, interfaces::actions::SequenceModel> _sequences;
    std::vector<std::string> _activeSequences;
    interfaces::actions::ActionErrorGuard _errorGuard;
};

// The text form of a model in log lines.
std::string describeModel(const platform::ObjectPtr& model);

} // namespace online::mvc::client::actions
