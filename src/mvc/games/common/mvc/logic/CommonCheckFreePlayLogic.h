#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBaseC.h"

#include <string>

namespace games::common::mvc::logic {

// Finds out whether the session is fun play, tells the other logics and the player so, and then
// asks for the game configuration "base".
class CommonCheckFreePlayLogic : public online::mvc::client::interfaces::logic::LogicBaseC {
public:
    static constexpr const char* FREE_PLAY_TEXT = "Demo play";
    static constexpr const char* BASE_CONFIGURATION = "base";

    using LogicBaseC::LogicBaseC;

    online::mvc::client::interfaces::logic::ServiceClass getServiceClass() const override {
        return online::mvc::client::interfaces::logic::ServiceClass::IGeneralServices;
    }
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

protected:
    virtual void showPopUpMessage(const std::string& title, const std::string& body);
};

} // namespace games::common::mvc::logic
