#pragma once

#include "mvc/online/mvc/client/interfaces/actions/ActionErrorGuard.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"
#include "mvc/online/mvc/client/interfaces/views/IMediatorRegistry.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace online::mvc::testing {

// Who handled what, in order: "<handler>:<action id>".
using CallLog = std::vector<std::string>;

// A logic that records its calls in a shared log and publishes a "Value" property.
class RecordingLogic : public client::interfaces::logic::LogicBase {
public:
    explicit RecordingLogic(client::interfaces::logic::ILogicFactory* factory);
    ~RecordingLogic() override;

    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;
    platform::ObjectPtr readProperty(const std::string& name) const override;

    static CallLog log;
    static int alive;
    static int made;
    // Raised from the handler of the key action, once.
    static std::map<std::string, std::string> raiseOn;
    static platform::ObjectPtr value;
    // The first injected "Value" each handler saw, as text ("-" when absent).
    static std::vector<std::string> seen;
    std::string name = "logic";
};

// A second logic class, so that routing order between two logics shows.
class OtherLogic : public RecordingLogic {
public:
    explicit OtherLogic(client::interfaces::logic::ILogicFactory* factory) : RecordingLogic(factory) {
        name = "other";
    }
};

// A logic that meets an impossible state in every action it handles.
class ThrowingLogic : public client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override {
        ++destroyed;
        LogicBase::destroy();
    }
    static constexpr const char* TEXT = "No valid bets found!";
    static int destroyed;
};

// The errors that reached a guard's handler: "<action id>: <text>".
struct CaughtErrors {
    std::vector<std::string> seen;
    client::interfaces::actions::ActionErrorGuard::Handler handler() {
        return [this](const std::string& actionId, const client::interfaces::actions::ActionError& error) {
            seen.push_back(actionId + ": " + error.what());
        };
    }
};

// A stand-in for the views factory: mediators with the "Value" property, called in order.
class FakeMediatorRegistry : public client::interfaces::views::IMediatorRegistry {
public:
    void invokeMediatorAction(const std::string& actionId, const platform::ObjectPtr& model,
                              const client::interfaces::actions::InjectedData* injectedData) override;
    const client::interfaces::views::MediatorInstances*
    getMediatorInstances(const std::string& mediatorId) const override;
    std::shared_ptr<platform::display::DisplayObjectContainer> StageInstance() const override {
        return nullptr;
    }

    std::map<std::string, client::interfaces::views::MediatorInstances> instances;
    std::map<std::string, std::vector<std::string>> routes;
    std::function<void(const std::string&)> onAction;
    std::vector<const client::interfaces::actions::InjectedData*> seenData;
};

void resetRecording();

} // namespace online::mvc::testing
