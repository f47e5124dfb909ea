/*
 * Holds the action definitions and delivers raised actions to the views and logic factories.
 * invokeAction runs dispatchAction through the error guard; the dispatch checks the model against
 * the definition, collects the declared injected data from mediators or logics, and passes both
 * on. The two partner factories are held weakly and locked at each use, so a missing one is
 * skipped. Named sequences are kept here too and must be defined, then filled, then started.
 */
#include "mvc/online/mvc/client/actions/ActionsFactory.h"

#include "foundation/logging/Logger.h"
#include "mvc/online/mvc/client/interfaces/actions/ActionBase.h"
#include "mvc/online/mvc/client/interfaces/logic/ILogic.h"
#include "mvc/online/mvc/client/interfaces/views/IMediatorRegistry.h"
#include "mvc/online/mvc/client/logic/LogicFactory.h"
#include "platform/number/NumberText.h"

namespace online::mvc::client::actions {

using namespace interfaces::actions;

namespace {
constexpr const char* LOGGER_NAME = "net.lumora.online.client.actions.ActionsFactory";
constexpr const char* WRONG_MODEL = "Provided model object is not correct type. Original type = ";
constexpr const char* EXPECTED = ", expected = ";
constexpr const char* ACTION_NOT_FOUND = "actionData cannot be added. Action was not found";
constexpr const char* INJECTION_INCOMPLETE =
    "data injection cannot be added. Some provided major parameters are null";
constexpr const char* NO_INJECTED_DATA = "no injected data will be created for current injection definition";
constexpr const char* SEQUENCE_BAD_ID = "sequence has an incorrect id. it cannot be added";
constexpr const char* SEQUENCE_ID_MISSING = "cannot proceed. Sequence id is not defined!";
constexpr const char* SEQUENCE_NOT_DEFINED = "sequence wasn't defined yet. Please define the sequence first!";
constexpr const char* SEQUENCE_NOT_ENOUGH = "there is not enough data provided to construct new action";
constexpr const char* START_ID_MISSING =
    "sequence id is not defined. Cannot continue. Sequence will not be started.";
constexpr const char* START_NOT_DEFINED = "sequence cannot be started before it is defined.";
constexpr const char* START_ACTION_MISSING = "start ActionId is not defined";
} // namespace

// Texts, numbers and flags appear by value, other objects by class name alone. Null has to be
// handled first because the last line dereferences the model.
std::string describeModel(const platform::ObjectPtr& model) {
    if (!model) {
        return "null";
    }
    if (auto text = std::dynamic_pointer_cast<platform::Text>(model)) {
        return text->value();
    }
    if (auto number = std::dynamic_pointer_cast<platform::Number>(model)) {
        return platform::number::toString(number->value());
    }
    if (auto flag = std::dynamic_pointer_cast<platform::Flag>(model)) {
        return flag->value() ? "true" : "false";
    }
    return model->className();
}

ActionsFactory::ActionsFactory() : _logger(logging::Logger::getLogger(LOGGER_NAME)) {}

void ActionsFactory::defineAction(const std::string& id, ModelClassPtr modelClass) {
    // Defining an id again replaces the earlier definition, and the data injections added to that
    // one are lost with it.
    _actions[id] = std::make_shared<ActionBase>(id, std::move(modelClass));
}

void ActionsFactory::destroyAction(const std::string& actionId) {
    auto it = _actions.find(actionId);
    // An id without a definition is ignored.
    if (it != _actions.end()) {
        it->second->destroy();
        _actions.erase(it);
    }
}

std::shared_ptr<IAction> ActionsFactory::getAction(const std::string& actionId) const {
    auto it = _actions.find(actionId);
    return it == _actions.end() ? nullptr : it->second;
}

std::vector<std::string> ActionsFactory::definedActionIds() const {
    std::vector<std::string> ids;
    // The map is ordered by key, so the ids come out sorted.
    for (const auto& entry : _actions) {
        ids.push_back(entry.first);
    }
    return ids;
}

void ActionsFactory::invokeAction(const std::string& actionId, const platform::ObjectPtr& model) {
    _errorGuard.dispatch(actionId, [&] { dispatchAction(actionId, model); });
}

void ActionsFactory::dispatchAction(const std::string& actionId, const platform::ObjectPtr& model) {
    // The level is tested first so that no model text is built when fine logging is off.
    if (_logger->isFineEnabled()) {
        _logger->fine("invokeAction actionId = " + actionId + ", model = " + describeModel(model));
    }
    auto action = getAction(actionId);
    // An undefined id ends here without a warning. For a defined one, the local pointer keeps the
    // definition alive even if a handler destroys the action during the dispatch.
    if (!action) {
        return;
    }
    const auto& modelClass = action->ModelClass();
    // A definition with a null class accepts only a null model: raising it with a Text is refused,
    // and the warning ends in "expected = null". With a class, isInstance decides.
    bool fits = modelClass ? modelClass->isInstance(model) : model == nullptr;
    if (!fits) {
        _logger->warning(WRONG_MODEL + describeModel(model) + EXPECTED +
                         (modelClass ? modelClass->toString() : std::string("null")));
        return;
    }
    // Read before any handler runs, so the logics get the same values as the mediators even if a
    // mediator gives a source property a new value in between.
    const InjectedData injectedData = readInjectedData(*action);
    if (auto views = _viewsFactory.lock()) {
        views->invokeMediatorAction(actionId, model, &injectedData);
    }
    if (auto logics = _logicFactory.lock()) {
        logics->invokeLogicAction(actionId, model, &injectedData);
    }
}

InjectedData ActionsFactory::readInjectedData(const IAction& action) const {
    InjectedData data;
    for (const auto& [dataId, injection] : action.DataInjections()) {
        bool found = false;
        auto values = readSource(injection, found);
        // The flag tells a source that does not exist from one that yields no values. The first
        // gets no entry in the data, the second an entry with an empty list.
        if (!found) {
            _logger->fine(NO_INJECTED_DATA);
            continue;
        }
        data[dataId] = std::move(values);
    }
    return data;
}

std::vector<platform::ObjectPtr> ActionsFactory::readSource(const DataInjectionModel& injection,
                                                            bool& found) const {
    std::vector<platform::ObjectPtr> values;
    auto views = _viewsFactory.lock();
    // Mediators take precedence: once the views factory has instances for the source id, the
    // logics are not asked, even if all the slots are empty.
    if (const auto* instances = views ? views->getMediatorInstances(injection.SourceId) : nullptr) {
        found = true;
        for (const auto& slot : *instances) {
            // Each filled slot adds one value, so three slots with one empty give a list of two.
            // Positions in the list therefore need not match the slots.
            if (slot.second) {
                values.push_back(slot.second->readProperty(injection.PropertyId));
            }
        }
        return values;
    }
    auto logics = _logicFactory.lock();
    if (!logics) {
        return values;
    }
    auto instance = logics->getLogicInstance(injection.SourceId);
    if (!instance) {
        // Made only for this read and released after it, without destroy.
        instance = logics->getStatelessLogicInstance(injection.SourceId);
    }
    if (instance) {
        found = true;
        // A logic source gives exactly one value, found at index 0.
        values.push_back(instance->readProperty(injection.PropertyId));
    }
    return values;
}

void ActionsFactory::checkActionHandled(const std::string&, const platform::ObjectPtr&) {}

void ActionsFactory::defineActionData(const std::string& actionId, const std::string& dataId,
                                      const std::string& sourceId, const std::string& propertyName) {
    auto action = getAction(actionId);
    // The injection is stored on the definition itself, so defineAction has to come before this
    // call.
    if (!action) {
        _logger->warning(ACTION_NOT_FOUND);
        return;
    }
    // All three names are required; an incomplete injection is logged and not stored.
    if (dataId.empty() || sourceId.empty() || propertyName.empty()) {
        _logger->warning(INJECTION_INCOMPLETE);
        return;
    }
    action->addDataInjectionModel(dataId, DataInjectionModel{dataId, sourceId, propertyName});
}

std::shared_ptr<platform::display::DisplayObjectContainer> ActionsFactory::StageInstance() const {
    auto views = _viewsFactory.lock();
    // Null until the views factory is linked, and again once it is gone.
    return views ? views->StageInstance() : nullptr;
}

void ActionsFactory::setLogicFactory(const std::shared_ptr<logic::LogicFactory>& factory) {
    _logicFactory = factory;
}

void ActionsFactory::setViewsFactory(const std::shared_ptr<interfaces::views::IMediatorRegistry>& factory) {
    _viewsFactory = factory;
}

std::int32_t ActionsFactory::defineSequence(std::int32_t repeatsCount, const std::string& sequenceId) {
    if (sequenceId.empty()) {
        _logger->warning(SEQUENCE_BAD_ID);
        return -1;
    }
    SequenceModel sequence;
    sequence.Id = sequenceId;
    sequence.RepeatCounts = repeatsCount;
    // Defining an id again discards the elements added to it and begins with a fresh model.
    _sequences[sequenceId] = std::move(sequence);
    return 0;
}

// Answers 0 when the element is stored, -2 for an id without defineSequence, and -1 for an empty
// id, an empty request action or an empty response list. Elements keep the order in which they
// were added.
std::int32_t ActionsFactory::addSequenceElement(const std::string& sequenceId,
                                                const std::string& requestActionId,
                                                const std::vector<SequenceResponseElement>& responses) {
    if (sequenceId.empty()) {
        _logger->warning(SEQUENCE_ID_MISSING);
        return -1;
    }
    auto it = _sequences.find(sequenceId);
    if (it == _sequences.end()) {
        _logger->warning(SEQUENCE_NOT_DEFINED);
        return -2;
    }
    if (requestActionId.empty() || responses.empty()) {
        _logger->warning(SEQUENCE_NOT_ENOUGH);
        return -1;
    }
    it->second.ActionElements.push_back(SequenceActionElement{requestActionId, responses});
    return 0;
}

std::int32_t ActionsFactory::startSequence(const std::string& sequenceId) {
    if (sequenceId.empty()) {
        _logger->warning(START_ID_MISSING);
        return -1;
    }
    auto it = _sequences.find(sequenceId);
    if (it == _sequences.end()) {
        _logger->warning(START_NOT_DEFINED);
        return -2;
    }
    auto& sequence = it->second;
    sequence.IsStarted = true;
    _activeSequences.push_back(sequenceId);
    // A negative CurrentPos becomes a huge value in this cast. The sign test comes first in the
    // condition below, and the size test before the indexing, so neither a negative nor a too
    // large position reaches the vector.
    const auto position = static_cast<std::size_t>(sequence.CurrentPos);
    if (sequence.CurrentPos < 0 || position >= sequence.ActionElements.size() ||
        sequence.ActionElements[position].RequestActionId.empty()) {
        _logger->warning(START_ACTION_MISSING);
        return -1;
    }
    // The request goes out with a null model, which fits an action defined without a model class.
    // The 0 below means that the request was raised; dispatchAction reports no outcome back.
    invokeAction(sequence.ActionElements[position].RequestActionId, nullptr);
    return 0;
}

} // namespace online::mvc::client::actions
