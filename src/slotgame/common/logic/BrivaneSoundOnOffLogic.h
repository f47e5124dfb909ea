#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"

namespace common::logic {

// The sound switch: all sound off or on through the global mixer, and the new state to the
// panel. Stateless; the host's sound switch also calls a fresh instance directly.
class BrivaneSoundOnOffLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;

    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

private:
    void reportSound(bool on);
};

} // namespace common::logic
