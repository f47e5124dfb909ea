#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBaseC.h"
#include "platform/Object.h"

#include <memory>
#include <string>

namespace logging {
class Logger;
}

namespace games::common::mvc::logic {

// The model of PERSISTENT_DATA_SET_ACTION: the store and the ambience mute flag to keep in it.
class PersistentSoundModel : public platform::Object {
public:
    PersistentSoundModel(std::string correlationName, bool muted)
        : correlation(std::move(correlationName)), mute(muted) {}
    std::string correlation;
    bool mute;
    std::string className() const override { return "PersistentSoundModel"; }
};

// Reads and writes the stored ambience mute flag, the item "ambienceSound" of a local store
// named by the caller, and reports what was read as PERSISTENT_DATA_UPDATE_ACTION.
class CommonPersistentLogic : public online::mvc::client::interfaces::logic::LogicBaseC {
public:
    static constexpr const char* AMBIENCE_SOUND_ITEM = "ambienceSound";

    explicit CommonPersistentLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);

    online::mvc::client::interfaces::logic::ServiceClass getServiceClass() const override {
        return online::mvc::client::interfaces::logic::ServiceClass::IStorageServices;
    }
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

private:
    void readStoredConfigurationCompleted(const platform::ObjectPtr& model);

    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::common::mvc::logic
