#pragma once

#include "mvc/online/mvc/client/interfaces/views/ITextGui.h"
#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"
#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace logging {
class Logger;
}

namespace games::common::mvc::view::mediators {

// One credit or win meter on a text element: shows a value at once or counts toward it frame by
// frame (the credit meter up to its target, the win meter down to 0), in cash or in credits of
// the denomination. Every step is clamped to what remains, so a count ends on its target exactly.
class CommonAnimatedMeter : public online::mvc::client::interfaces::views::MediatorBase {
public:
    CommonAnimatedMeter();
    ~CommonAnimatedMeter() override;

    const std::string& Type() const { return _type; }
    void setType(const std::string& type) { _type = type; }
    // The shown value of a running credit count and its remaining amount, cut toward zero.
    std::int32_t CreditValue() const;
    void setCreditValue(std::int32_t value) { _cvalue = value; }
    std::int32_t Difference() const;
    void setDifference(std::int32_t value) { _difference = value; }
    // Kept for derived meters; counting does not read it.
    std::int32_t AnimationSpeed() const { return _animationSpeed; }
    void setAnimationSpeed(std::int32_t speed) { _animationSpeed = speed; }

    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    // One step of the running count.
    void updateMeter();
    void destroy() override;
    platform::ObjectPtr readProperty(const std::string& name) const override;

protected:
    // Stops a running count and shows the value, which the meter remembers.
    virtual void setMeter(double value);
    // Makes the next step once its wait since the last one has passed.
    virtual void timeDelay(const platform::events::EventPtr& frameEvent);
    // The value (as its shortest decimal text) as the meter shows it in the current mode.
    virtual std::string calculateDisplayValue(const std::string& value);

    static std::int32_t _firstspeed;

    std::shared_ptr<online::mvc::client::interfaces::views::ITextGui> _gui;
    std::string _type;
    double _prevvalue = 0;
    double _fvalue = 0;
    std::optional<double> _difference;
    std::optional<double> _cvalue;
    std::int32_t _delay = 1;
    bool _firstdelay = false;
    double _lastTimeRefresh = 0;
    bool _useCredits = false;
    double _denom = 1;

private:
    bool isCreditMeter() const;
    void startCount(double value);
    void stopCount();
    void show(double value);
    void showWinCountedDown();
    // What one display step is worth in money: a credit in credits mode, else one currency unit.
    double displayUnit() const;

    std::int32_t _animationSpeed = 1;
    platform::events::Subscriptions _frames;
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::common::mvc::view::mediators
