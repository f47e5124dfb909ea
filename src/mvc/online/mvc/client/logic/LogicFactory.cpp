/*
 * Keeps one definition per logic id and a list of logic ids per action, and runs the routed logics
 * when an action is dispatched. A stateful or external logic keeps its instance between actions,
 * while a stateless one gets an instance made for a single action. Handlers may change definitions
 * and routes during a dispatch, so the code copies lists and pointers before calling out. Virtual
 * hooks let a derived factory consume actions, equip new instances and follow up a handler.
 */
#include "mvc/online/mvc/client/logic/LogicFactory.h"

#include "foundation/logging/Logger.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"

#include <algorithm>
#include <memory>

namespace online::mvc::client::logic {

using namespace interfaces::logic;

namespace {
constexpr const char* LOGGER_NAME = "net.ostelric.online.mvc.client.logic.LogicFactory";
constexpr const char* CLASS_NOT_FOUND = "logicClass not found";
} // namespace

// Instance is moved out before its destroy runs, so a nested call on this model finds nothing left
// to destroy.
void LogicFactoryModel::destroy() {
    State = 0;
    ClassRef.reset();
    if (Instance) {
        auto instance = std::move(Instance);
        instance->destroy();
    }
}

std::shared_ptr<LogicFactory>
LogicFactory::create(std::shared_ptr<interfaces::actions::IActionsFactory> actionsFactory) {
    // Plain new, because make_shared cannot reach the protected constructor.
    std::shared_ptr<LogicFactory> factory(new LogicFactory(std::move(actionsFactory)));
    factory->defineSystemActions();
    return factory;
}

LogicFactory::LogicFactory(std::shared_ptr<interfaces::actions::IActionsFactory> actionsFactory)
    : _actionsFactory(std::move(actionsFactory)), _logger(logging::Logger::getLogger(LOGGER_NAME)) {}

// Stateful, per-action and caller-owned instances are all made here and so get their assets;
// external instances bypass it. Returns null when the class makes none.
std::shared_ptr<ILogic> LogicFactory::createLogicInstance(const LogicClassPtr& logicClass) {
    auto instance = logicClass->create(this);
    if (instance) {
        assignAdditionalAssets(instance);
    }
    return instance;
}

void LogicFactory::assignAdditionalAssets(const std::shared_ptr<ILogic>&) {}

bool LogicFactory::checkSystemAction(const std::string&, const platform::ObjectPtr&) {
    return false;
}

void LogicFactory::handleActionInvoked(const std::shared_ptr<ILogic>&, const std::string&,
                                       const platform::ObjectPtr&, const interfaces::actions::InjectedData*) {
}

void LogicFactory::defineLogic(const std::string& logicId, const LogicClassPtr& logicClass,
                               std::int32_t logicState) {
    if (!logicClass || !logicClass->create) {
        _logger->warning(CLASS_NOT_FOUND);
        return;
    }
    // An earlier logic of this id is destroyed first, but its routes stay, so the new definition
    // takes over the same actions.
    destroyLogic(logicId);
    LogicFactoryModel model;
    model.ClassRef = logicClass;
    model.State = logicState;
    if (logicState == LogicStates::STATEFULL) {
        model.Instance = createLogicInstance(logicClass);
    }
    _logics[logicId] = std::move(model);
}

void LogicFactory::defineExternalLogic(const std::string& logicId, const std::shared_ptr<ILogic>& instance) {
    if (!instance) {
        return;
    }
    destroyLogic(logicId);
    LogicFactoryModel model;
    model.State = LogicStates::STATEFULL;
    model.Instance = instance;
    model.IsExternal = true;
    _logics[logicId] = std::move(model);
}

void LogicFactory::defineLogicAction(const std::string& actionId, const std::string& logicId) {
    // The id need not be defined yet, and duplicates are kept: a logic routed twice to an action
    // runs twice.
    _routes[actionId].push_back(logicId);
}

void LogicFactory::defineExternalLogicAction(const std::string& actionId, const std::string& logicId) {
    defineLogicAction(actionId, logicId);
}

bool LogicFactory::destroyLogic(const std::string& logicId) {
    auto it = _logics.find(logicId);
    if (it == _logics.end()) {
        return false;
    }
    auto model = std::move(it->second);
    // The entry leaves the map before its logic is destroyed, so callbacks find the id undefined.
    // logicId may refer to the erased key itself, as when destroy passes it, so it must not be
    // read after this line.
    _logics.erase(it);
    model.destroy();
    return true;
}

void LogicFactory::destroyLogicAction(const std::string& actionId, const std::string& logicId) {
    auto it = _routes.find(actionId);
    if (it == _routes.end()) {
        return;
    }
    if (logicId.empty()) {
        _routes.erase(it);
        return;
    }
    auto& list = it->second;
    // Only the first match goes: removing x from x, y, x leaves y, x.
    auto found = std::find(list.begin(), list.end(), logicId);
    if (found != list.end()) {
        list.erase(found);
    }
}

void LogicFactory::destroy() {
    // Takes the first entry afresh each time, since a logic's destroy may change the map. Routes
    // and the actions factory go last, so logics can still raise actions while being destroyed.
    while (!_logics.empty()) {
        destroyLogic(_logics.begin()->first);
    }
    _routes.clear();
    _actionsFactory.reset();
}

void LogicFactory::invokeAction(const std::string& actionId, const platform::ObjectPtr& model) {
    if (_actionsFactory) {
        _actionsFactory->invokeAction(actionId, model);
    }
}

std::shared_ptr<platform::display::DisplayObjectContainer> LogicFactory::StageInstance() const {
    return _actionsFactory ? _actionsFactory->StageInstance() : nullptr;
}

interfaces::actions::ActionErrorGuard* LogicFactory::errorGuard() {
    return _actionsFactory ? &_actionsFactory->errorGuard() : nullptr;
}

std::vector<std::string> LogicFactory::routesOf(const std::string& actionId) const {
    auto it = _routes.find(actionId);
    return it == _routes.end() ? std::vector<std::string>{} : it->second;
}

void LogicFactory::invokeLogicAction(const std::string& actionId, const platform::ObjectPtr& model,
                                     const interfaces::actions::InjectedData* injectedData) {
    if (_logger->isFineEnabled()) {
        _logger->fine("invokeLogicAction actionId = " + actionId +
                      ", model = " + actions::describeModel(model));
    }
    // Keeps this factory alive if a handler drops the last other reference to it.
    auto self = shared_from_this();
    if (checkSystemAction(actionId, model)) {
        return;
    }
    // Handlers may route or define while this runs; the walk keeps the list it started with.
    for (const auto& logicId : routesOf(actionId)) {
        auto it = _logics.find(logicId);
        if (it == _logics.end()) {
            _logger->severe("logic for " + logicId + " was not found. Define it first");
            continue;
        }
        // This copy holds the instance even if the handler destroys its own logic id; the iterator
        // may then be invalid and is not read again.
        if (auto instance = it->second.Instance) {
            instance->handleAction(actionId, model, injectedData);
            handleActionInvoked(instance, actionId, model, injectedData);
            continue;
        }
        auto instance = it->second.ClassRef ? createLogicInstance(it->second.ClassRef) : nullptr;
        if (!instance) {
            continue;
        }
        // Destroyed after its action also when an error in the handler unwinds the chain.
        const std::unique_ptr<ILogic, void (*)(ILogic*)> destroyAfter(
            instance.get(), [](ILogic* logic) { logic->destroy(); });
        instance->handleAction(actionId, model, injectedData);
        handleActionInvoked(instance, actionId, model, injectedData);
    }
    // A handler may have called destroy, which clears this pointer.
    if (_actionsFactory) {
        _actionsFactory->checkActionHandled(actionId, model);
    }
}

std::shared_ptr<ILogic> LogicFactory::getLogicInstance(const std::string& logicId) const {
    auto it = _logics.find(logicId);
    return it == _logics.end() ? nullptr : it->second.Instance;
}

std::shared_ptr<ILogic> LogicFactory::getStatelessLogicInstance(const std::string& logicId) {
    auto it = _logics.find(logicId);
    if (it == _logics.end() || it->second.State != LogicStates::STATELESS || !it->second.ClassRef) {
        return nullptr;
    }
    // No guard calls destroy on this instance as in a dispatch, so that is left to the caller.
    return createLogicInstance(it->second.ClassRef);
}

} // namespace online::mvc::client::logic
