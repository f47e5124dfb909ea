/*
 * Drives a meter's text from actions: a set shows the value at once, an animate starts a count
 * that advances on the element's frame events. startCount stores the signed amount still to go in
 * _difference, timeDelay decides on each frame whether a step is due, and updateMeter takes the
 * step and ends the count at zero. Amounts stay in money throughout; credits only scale the step
 * size and the final text. _prevvalue is the value that a change of mode or denomination draws
 * again.
 */
#include "mvc/games/common/mvc/view/mediators/CommonAnimatedMeter.h"

#include "foundation/client/util/Utils.h"
#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "mvc/games/common/mvc/view/ElementText.h"
#include "platform/display/DisplayEvents.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/number/NumberText.h"

#include <algorithm>
#include <cmath>

namespace games::common::mvc::view::mediators {

using actions::CommonActionsCreator;
using client::util::Utils;
using models::CommonMeterModel;

// The wait before the first step of a count. It is static, so a change reaches every meter, each
// from its next startCount.
std::int32_t CommonAnimatedMeter::_firstspeed = 400;

namespace {

constexpr std::int32_t STEP_WAIT_MS = 10;
constexpr std::int32_t SMALL_STEP_WAIT_MS = 20;
constexpr std::int32_t TINY_STEP_WAIT_MS = 60;

double now() {
    return platform::loop::CurrentScheduler::get().now();
}

// Money sums travel with cents and float noise; five places keep the former and drop the latter.
double clean(double value) {
    return Utils::roundValue(value, 5);
}

// The step size for what remains, both in display units.
double stepFor(double remaining) {
    // The limits belong to the smaller step, except the last: 151 gives 100, 150 gives 10, 20
    // gives 1, 1 still gives 1 and 0.5 gives 0.1.
    if (remaining > 150) {
        return 100;
    }
    if (remaining > 20) {
        return 10;
    }
    if (remaining >= 1) {
        return 1;
    }
    return 0.1;
}

} // namespace

CommonAnimatedMeter::CommonAnimatedMeter()
    : _logger(logging::Logger::getLogger(
          "net.lumora.online.games.common.mvc.view.mediators.CommonAnimatedMeter")) {}

CommonAnimatedMeter::~CommonAnimatedMeter() = default;

std::int32_t CommonAnimatedMeter::CreditValue() const {
    return _cvalue ? static_cast<std::int32_t>(std::trunc(*_cvalue)) : 0;
}

std::int32_t CommonAnimatedMeter::Difference() const {
    return _difference ? static_cast<std::int32_t>(std::trunc(*_difference)) : 0;
}

void CommonAnimatedMeter::setGuiInstance(const platform::ObjectPtr& gui) {
    _logger->fine("setGuiInstance invoked");
    if (auto text = std::dynamic_pointer_cast<online::mvc::client::interfaces::views::ITextGui>(gui)) {
        _logger->fine("correct gui type received");
        _gui = std::move(text);
        return;
    }
    _logger->warning("incorrect gui type received. gui = " + elementText(gui));
}

void CommonAnimatedMeter::handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                                       const online::mvc::client::interfaces::actions::InjectedData*) {
    // Without a text element every action is dropped, mode and denomination changes included, so
    // the element has to be set first.
    if (!_gui) {
        return;
    }
    if (actionId == CommonActionsCreator::SET_METER_ACTION ||
        actionId == CommonActionsCreator::ANIMATE_METER_ACTION) {
        const bool animate = actionId == CommonActionsCreator::ANIMATE_METER_ACTION;
        _logger->fine(animate ? "ANIMATE_METER_ACTION invoked" : "SET_METER_ACTION invoked");
        auto meter = std::dynamic_pointer_cast<CommonMeterModel>(model);
        if (!meter) {
            _logger->severe("Passed model is not CommonMeterModel!");
            return;
        }
        // Only the meter whose type matches takes the value. The mode and denomination branches
        // below have no such test and apply to credit and win meters alike.
        if (meter->Type != _type) {
            return;
        }
        const auto valueText = platform::number::toString(meter->Value);
        if (animate) {
            _logger->fine("Animating meter value to: " + valueText);
            startCount(meter->Value);
        } else {
            _logger->fine("Setting meter value to: " + valueText);
            setMeter(meter->Value);
        }
    } else if (actionId == CommonActionsCreator::ENABLE_INTERFACE_ACTION) {
        _logger->fine("ENABLE_INTERFACE_ACTION received");
        stopCount();
        _gui->setText("0");
    } else if (actionId == CommonActionsCreator::USE_CREDITS_ACTION) {
        _useCredits = true;
        show(_prevvalue);
    } else if (actionId == CommonActionsCreator::USE_CURRENCY_ACTION) {
        _useCredits = false;
        show(_prevvalue);
    } else if (actionId == CommonActionsCreator::SET_DENOMINATION_ACTION) {
        auto denomination = std::dynamic_pointer_cast<platform::Number>(model);
        // A model that is not a number gives 0, which displayUnit and calculateDisplayValue both
        // treat as no denomination: steps and text then stay in money even in credits mode.
        _denom = denomination ? denomination->value() : 0;
        show(_prevvalue);
    }
}

void CommonAnimatedMeter::setMeter(double value) {
    // The count has to stop first, or its next frame would write over the value set here.
    stopCount();
    _prevvalue = value;
    show(value);
}

bool CommonAnimatedMeter::isCreditMeter() const {
    // Every type but the win type counts as credit, an unset one included.
    return _type != CommonMeterModel::WIN_METER;
}

void CommonAnimatedMeter::startCount(double value) {
    _lastTimeRefresh = now();
    _delay = _firstspeed;
    _firstdelay = true;
    _fvalue = value;
    double difference = 0;
    // A credit count moves from the remembered value to the new one, and the target is remembered
    // at once. With 100 remembered and 250 coming in, the difference is 150; if 300 arrives before
    // that count ends, the new one runs from 250, not from the figure on screen.
    if (isCreditMeter()) {
        difference = clean(value - _prevvalue);
        _cvalue = _prevvalue;
        _prevvalue = value;
    } else {
        // A negative remembered win has nothing to count down; it ends on 0 like any other.
        difference = std::max(0.0, clean(_prevvalue));
    }
    _difference = difference;
    // Nothing to count, so the end state is shown directly, and a count still running from before
    // is stopped too.
    if (difference == 0) {
        stopCount();
        if (isCreditMeter()) {
            show(value);
        } else {
            showWinCountedDown();
        }
        return;
    }
    // A count that starts while another runs keeps the existing subscription; a second one would
    // call timeDelay twice a frame.
    if (_frames.empty()) {
        if (auto element = std::dynamic_pointer_cast<platform::events::EventDispatcher>(_gui)) {
            _frames.add(*element, platform::display::DisplayEvents::ENTER_FRAME,
                        [this](const platform::events::EventPtr& event) { timeDelay(event); });
        }
    }
}

void CommonAnimatedMeter::timeDelay(const platform::events::EventPtr&) {
    // The wait must be exceeded, not just reached, and a frame makes at most one step, so the
    // frame rate also limits the speed.
    if (!_difference || now() - _lastTimeRefresh <= _delay) {
        return;
    }
    if (_firstdelay) {
        _delay = STEP_WAIT_MS;
        _firstdelay = false;
    }
    // Measured in display units before the step is taken. The last units go slower, below 10 and
    // again below 1, and these waits override the normal one set just above.
    const double remaining = std::fabs(*_difference) / displayUnit();
    if (remaining < 1) {
        _delay = TINY_STEP_WAIT_MS;
    } else if (remaining < 10) {
        _delay = SMALL_STEP_WAIT_MS;
    }
    _lastTimeRefresh = now();
    updateMeter();
}

void CommonAnimatedMeter::updateMeter() {
    if (!_difference) {
        return;
    }
    const double unit = displayUnit();
    const double remaining = std::fabs(*_difference);
    // The step is chosen in display units and turned back into money. With a denomination of 0.05,
    // 10 left is 200 credits, so the step is 100 credits or 5 in money. In cash, 175.25 left runs
    // down by 100, six times 10, fifteen times 1, twice 0.1 and a last 0.05, where the minimum
    // cuts the step to what remains.
    const double step = std::min(stepFor(remaining / unit) * unit, remaining);
    const double signedStep = *_difference < 0 ? -step : step;
    // Rounding after each subtraction keeps float noise from building up: 0.3 less 0.1 is stored
    // as 0.2, not 0.19999999999999998.
    _difference = clean(*_difference - signedStep);
    _cvalue = clean(_cvalue.value_or(_prevvalue) + signedStep);
    const bool finished = *_difference == 0;
    if (isCreditMeter()) {
        // The last step shows the requested target itself, not the sum of rounded steps.
        show(finished ? _fvalue : *_cvalue);
    } else if (finished) {
        showWinCountedDown();
    } else {
        show(*_difference);
    }
    if (finished) {
        stopCount();
    }
}

void CommonAnimatedMeter::stopCount() {
    // Ends only the frame calls; _difference and _cvalue keep their last values.
    _frames.clear();
}

// A win counted down is gone: a later change of mode shows 0, not the old win again.
void CommonAnimatedMeter::showWinCountedDown() {
    _prevvalue = 0;
    _gui->setText("0");
}

void CommonAnimatedMeter::show(double value) {
    if (_gui) {
        _gui->setText(calculateDisplayValue(platform::number::toString(value)));
    }
}

double CommonAnimatedMeter::displayUnit() const {
    return _useCredits && _denom > 0 ? _denom : 1;
}

std::string CommonAnimatedMeter::calculateDisplayValue(const std::string& value) {
    double shown = platform::number::toNumber(value);
    if (_useCredits) {
        // Credits are whole numbers: 12.5 at a denomination of 0.25 shows 50. A denomination of 0
        // would divide by zero, so the money value is left as it is.
        if (_denom != 0) {
            shown = Utils::roundValue(shown / _denom, 0);
        }
    } else {
        shown = Utils::roundValue(shown, 1);
    }
    return platform::number::toString(shown);
}

void CommonAnimatedMeter::destroy() {
    _logger->fine("destroy invoked");
    // The frame handler holds a bare this pointer, so the subscription has to go before the meter
    // does.
    stopCount();
    MediatorBase::destroy();
}

platform::ObjectPtr CommonAnimatedMeter::readProperty(const std::string& name) const {
    if (name == "Type") {
        return std::make_shared<platform::Text>(_type);
    }
    if (name == "CreditValue") {
        return std::make_shared<platform::Number>(CreditValue());
    }
    if (name == "Difference") {
        return std::make_shared<platform::Number>(Difference());
    }
    if (name == "AnimationSpeed") {
        return std::make_shared<platform::Number>(_animationSpeed);
    }
    return MediatorBase::readProperty(name);
}

} // namespace games::common::mvc::view::mediators
