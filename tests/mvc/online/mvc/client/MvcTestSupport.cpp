/*
 * Implements the recording doubles shared by the action and logic tests: logics and a mediator
 * registry that note who handled which action and in what order. Their records are static, because
 * a factory makes and drops the logics itself and a test often has no instance to ask. Tests call
 * resetRecording first, or they would see the records of the test before.
 */
#include "mvc/online/mvc/client/MvcTestSupport.h"

namespace online::mvc::testing {

CallLog RecordingLogic::log;
int RecordingLogic::alive = 0;
int RecordingLogic::made = 0;
std::map<std::string, std::string> RecordingLogic::raiseOn;
platform::ObjectPtr RecordingLogic::value;
std::vector<std::string> RecordingLogic::seen;

// Leaves alive untouched: it counts living instances, and zeroing it while one exists would make
// the destructor drive it below zero.
void resetRecording() {
    RecordingLogic::log.clear();
    RecordingLogic::made = 0;
    RecordingLogic::raiseOn.clear();
    RecordingLogic::value.reset();
    RecordingLogic::seen.clear();
    ThrowingLogic::destroyed = 0;
}

RecordingLogic::RecordingLogic(client::interfaces::logic::ILogicFactory* factory) : LogicBase(factory) {
    ++alive;
    ++made;
}

RecordingLogic::~RecordingLogic() {
    --alive;
}

void RecordingLogic::handleAction(const std::string& actionId, const platform::ObjectPtr&,
                                  const client::interfaces::actions::InjectedData* injectedData) {
    log.push_back(name + ":" + actionId);
    std::string first = "-";
    // An absent or empty "Value" is recorded as "-", a first element that is not text as "?".
    if (injectedData && injectedData->count("Value") && !injectedData->at("Value").empty()) {
        auto text = std::dynamic_pointer_cast<platform::Text>(injectedData->at("Value").front());
        first = text ? text->value() : "?";
    }
    seen.push_back(first);
    auto it = raiseOn.find(actionId);
    if (it != raiseOn.end() && getLogicFactory()) {
        // Copied and erased before the nested call, so a chain that comes back to this action does
        // not raise again and no iterator is used after the map may have changed.
        auto next = it->second;
        raiseOn.erase(it);
        getLogicFactory()->invokeAction(next, nullptr);
    }
}

void RecordingLogic::destroy() {
    log.push_back(name + ":destroy");
    LogicBase::destroy();
}

platform::ObjectPtr RecordingLogic::readProperty(const std::string& name) const {
    return name == "Value" ? value : nullptr;
}

void FakeMediatorRegistry::invokeMediatorAction(
    const std::string& actionId, const platform::ObjectPtr& model,
    const client::interfaces::actions::InjectedData* injectedData) {
    // Noted even when no mediator is routed, so an empty seenData means the registry was not
    // called at all.
    seenData.push_back(injectedData);
    for (const auto& mediatorId : routes[actionId]) {
        for (const auto& slot : instances[mediatorId]) {
            if (slot.second) {
                RecordingLogic::log.push_back(mediatorId + ":" + actionId);
                slot.second->handleAction(actionId, model, injectedData);
            }
        }
    }
    if (onAction) {
        onAction(actionId);
    }
}

const client::interfaces::views::MediatorInstances*
FakeMediatorRegistry::getMediatorInstances(const std::string& mediatorId) const {
    auto it = instances.find(mediatorId);
    return it == instances.end() ? nullptr : &it->second;
}

int ThrowingLogic::destroyed = 0;

void ThrowingLogic::handleAction(const std::string&, const platform::ObjectPtr&,
                                 const client::interfaces::actions::InjectedData*) {
    throw client::interfaces::actions::ActionError(TEXT);
}

} // namespace online::mvc::testing
