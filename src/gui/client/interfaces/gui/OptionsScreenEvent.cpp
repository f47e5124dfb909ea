/*
 * Carries the options screen's closing values to listeners and writes a fine log line when the
 * event is made and again at each getter call. The values are fixed at construction, as there are
 * no setters. Each getter passes its field and the field's text through one helper, which logs and
 * hands the value back.
 */
#include "gui/client/interfaces/gui/OptionsScreenEvent.h"

#include "foundation/logging/Logger.h"

namespace client::interfaces::gui {

namespace {

const std::shared_ptr<logging::Logger>& logger() {
    // Created at the first call and shared by all events afterwards; initialization of a local
    // static is thread-safe.
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.interfaces.gui.OptionsScreenEvent");
    return instance;
}

std::string flag(bool value) {
    return value ? "true" : "false";
}

// Returns the very reference it was given, so value must outlive the call: pass a field, not a
// temporary. The text is built by the caller even if the logger drops fine messages.
template <typename T> const T& logged(const char* field, const T& value, const std::string& text) {
    logger()->fine(std::string(field) + " = " + text);
    return value;
}

} // namespace

// The event type is SCREEN_CLOSING however the screen was left; listeners tell the cases apart by
// selectedType. The two strings are neighbours, so swapping them still compiles.
OptionsScreenEvent::OptionsScreenEvent(bool soundValue, bool feedValue, int decisionStrategy,
                                       std::string selectedType, std::string streamQuality,
                                       bool soundValueStream, bool soundValueAmbience,
                                       bool automaticStreamSwitching)
    : Event(SCREEN_CLOSING), _soundValue(soundValue), _feedValue(feedValue),
      _decisionStrategy(decisionStrategy), _selectedType(std::move(selectedType)),
      _streamQ(std::move(streamQuality)), _soundValueStream(soundValueStream),
      _soundValueAmbience(soundValueAmbience), _automaticStreamSwitching(automaticStreamSwitching) {
    // Reads the fields, not the parameters, because both string parameters have been moved from by
    // now.
    logger()->fine(
        "OptionsScreenEvent: soundValue = " + flag(_soundValue) + ", feedValue = " + flag(_feedValue) +
        ", decisionStrategy = " + std::to_string(_decisionStrategy) + ", selectedType = " + _selectedType +
        ", streamQ = " + _streamQ + ", soundValueStream = " + flag(_soundValueStream) +
        ", soundValueAmbience = " + flag(_soundValueAmbience) +
        ", automaticStreamSwitching = " + flag(_automaticStreamSwitching));
}

const std::string& OptionsScreenEvent::SelectedType() const {
    return logged("SelectedType", _selectedType, _selectedType);
}

bool OptionsScreenEvent::SoundValue() const {
    return logged("SoundValue", _soundValue, flag(_soundValue));
}

bool OptionsScreenEvent::SoundValueStream() const {
    return logged("SoundValueStream", _soundValueStream, flag(_soundValueStream));
}

bool OptionsScreenEvent::SoundValueAmbience() const {
    return logged("SoundValueAmbience", _soundValueAmbience, flag(_soundValueAmbience));
}

bool OptionsScreenEvent::FeedValue() const {
    return logged("FeedValue", _feedValue, flag(_feedValue));
}

int OptionsScreenEvent::DecisionStrategy() const {
    return logged("DecisionStrategy", _decisionStrategy, std::to_string(_decisionStrategy));
}

const std::string& OptionsScreenEvent::StreamQ() const {
    return logged("StreamQ", _streamQ, _streamQ);
}

bool OptionsScreenEvent::AutomaticStreamSwitching() const {
    return logged("AutomaticStreamSwitching", _automaticStreamSwitching, flag(_automaticStreamSwitching));
}

} // namespace client::interfaces::gui
