#pragma once

#include "foundation/client/gui/components/LockScreen.h"
#include "gui/client/interfaces/gui/OptionsScreenModel.h"
#include "platform/display/DisplayObjectContainer.h"

#include <string>

namespace client::interfaces::gui {

// The contract of an outside options screen component, besides IConfigurableComponent. It
// sends OptionsScreenEvent on itself each time it closes.
class IOptionsScreen {
public:
    virtual ~IOptionsScreen() = default;
    virtual bool SoundValue() const = 0;
    virtual void setSoundValue(bool value) = 0;
    virtual bool SoundValueStream() const = 0;
    virtual void setSoundValueStream(bool value) = 0;
    virtual bool SoundValueAmbience() const = 0;
    virtual void setSoundValueAmbience(bool value) = 0;
    virtual bool FeedValue() const = 0;
    virtual void setFeedValue(bool value) = 0;
    virtual int DecisionStrategy() const = 0;
    virtual void setDecisionStrategy(int value) = 0;
    // A StreamQuality word.
    virtual std::string StreamQ() const = 0;
    virtual void configure(const OptionsScreenModelPtr& model) = 0;
    virtual void show(const client::gui::components::LockScreenPtr& lock,
                      const platform::display::DisplayObjectContainerPtr& parent) = 0;
};

} // namespace client::interfaces::gui
