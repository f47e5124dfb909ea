/*
 * Runs two independent things on one element. Presses play a fade on the button's timeline, with
 * frame scripts that stop it at the right end. updateData writes the bets into the panel's fields
 * and starts a fresh timer, whose ticks write the elapsed time.
 */
#include "mvc/games/common/mvc/view/impl/CommonInfoButton.h"

#include "foundation/logging/Logger.h"
#include "platform/input/MouseEvent.h"
#include "platform/loop/TimerEvent.h"
#include "platform/number/NumberText.h"

namespace games::common::mvc::view::impl {

namespace {

// tick takes the timer's count as seconds, which holds only while this is 1000.
constexpr double TICK_MS = 1000;

// A missing list, a short list and a null item all give "null", so updateData can ask for items 0
// and 1 without checking the size.
std::string itemText(const std::shared_ptr<platform::List>& data, std::size_t index) {
    if (!data || index >= data->items().size() || !data->items()[index]) {
        return "null";
    }
    const auto& item = data->items()[index];
    if (auto number = std::dynamic_pointer_cast<platform::Number>(item)) {
        return platform::number::toString(number->value());
    }
    if (auto text = std::dynamic_pointer_cast<platform::Text>(item)) {
        return text->value();
    }
    return "[object " + item->className() + "]";
}

std::string twoDigits(std::int32_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

CommonInfoButton::CommonInfoButton()
    : _infoPanel(std::make_shared<platform::display::MovieClip>()),
      _logger(logging::Logger::getLogger("net.lumora.online.games.common.mvc.view.impl.CommonInfoButton")) {
    setTotalFrames(FRAMES);
    addFrameLabel("fadein", FADE_IN_FRAME);
    addFrameLabel("fadeout", FADE_OUT_FRAME);
    gotoAndStop(1);
    _infoPanel->setName("gameInfoPanel");
    // panelField finds the fields by these names, so a renamed field must be renamed there too.
    for (const char* name : {"minBet_txt", "maxBet_txt", "time_txt"}) {
        auto field = std::make_shared<platform::display::TextField>();
        field->setName(name);
        _infoPanel->addChild(field);
    }
    _listeners.add(*this, platform::input::MouseEvent::MOUSE_DOWN,
                   [this](const platform::events::EventPtr&) { pressed(); });
}

CommonInfoButton::~CommonInfoButton() = default;

void CommonInfoButton::startMVC(online::mvc::client::interfaces::views::IViewsFactory* viewsFactory) {
    ViewBaseVexel::startMVC(viewsFactory);
    if (!getChildByName(_infoPanel->name())) {
        addChild(_infoPanel);
    }
}

// The listener goes before the timer it is attached to, and both before the base class tears the
// element down.
void CommonInfoButton::destroyGui() {
    _timerListener.clear();
    _timer.reset();
    ViewBaseVexel::destroyGui();
}

// The first press plays frames 2 to 31. The second plays from 32 to 60, wraps to frame 1 and stops
// at 2, where the third starts again.
void CommonInfoButton::pressed() {
    ++_pressCount;
    auto stopHere = [this] { stop(); };
    // Only the stop of the running fade may stand: the fade-out's stop lies on the fade-in's
    // first frame.
    if (_pressCount % 2 == 1) {
        addFrameScript(FADE_OUT_END, nullptr);
        addFrameScript(FADE_IN_END, stopHere);
        gotoAndPlay("fadein");
    } else {
        addFrameScript(FADE_IN_END, nullptr);
        addFrameScript(FADE_OUT_END, stopHere);
        gotoAndPlay("fadeout");
    }
}

void CommonInfoButton::updateData(const std::shared_ptr<platform::List>& data) {
    std::string listText;
    if (data) {
        for (std::size_t i = 0; i < data->items().size(); ++i) {
            listText += (i ? "," : "") + itemText(data, i);
        }
    }
    _logger->fine("CommonInfoButton updateData invoked. data = " + listText);
    panelField("minBet_txt")->setText(itemText(data, 0));
    panelField("maxBet_txt")->setText(itemText(data, 1));
    // Drops the old timer's listener before that timer is replaced. The new count starts at 0, and
    // time_txt keeps its former text until the first tick.
    _timerListener.clear();
    _timer = std::make_unique<platform::loop::Timer>(TICK_MS);
    _timerListener.add(*_timer, platform::loop::TimerEvent::TIMER,
                       [this](const platform::events::EventPtr&) { tick(); });
    _timer->start();
}

void CommonInfoButton::tick() {
    panelField("time_txt")->setText(formatTime(_timer->currentCount()));
}

// The cast is unchecked: the name must belong to a text field of the panel.
std::shared_ptr<platform::display::TextField> CommonInfoButton::panelField(const std::string& name) const {
    return std::static_pointer_cast<platform::display::TextField>(_infoPanel->getChildByName(name));
}

// For 3725, hours is 1, minutes is 62 - 60 = 2 and rest is 3725 - 120 - 3600 = 5, which gives
// "1:02m 05s". Minutes are padded only after an hour.
std::string CommonInfoButton::formatTime(std::int32_t seconds) const {
    const std::int32_t hours = seconds / 3600;
    const std::int32_t minutes = seconds / 60 - 60 * hours;
    const std::int32_t rest = seconds - 60 * minutes - 3600 * hours;
    std::string text;
    if (hours >= 1) {
        text += std::to_string(hours) + ":" + twoDigits(minutes);
    } else {
        text += std::to_string(minutes);
    }
    return text + "m " + twoDigits(rest) + "s";
}

} // namespace games::common::mvc::view::impl
