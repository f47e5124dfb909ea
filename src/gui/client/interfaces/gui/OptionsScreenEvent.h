#pragma once

#include "platform/events/Event.h"

#include <string>

namespace client::interfaces::gui {

// What the options screen sends on itself when it closes: how it was left and its values.
class OptionsScreenEvent : public platform::events::Event {
public:
    static inline const std::string SCREEN_CLOSING = "Screen closing";
    static inline const std::string CANCEL_SELECTED = "Cancel selected";
    static inline const std::string CONFIRM_SELECTED = "Confirm selected";
    static inline const std::string SELECT_AVATARS = "Select avatars";

    // The argument order is the one options screen components are written against.
    OptionsScreenEvent(bool soundValue, bool feedValue, int decisionStrategy, std::string selectedType,
                       std::string streamQuality, bool soundValueStream, bool soundValueAmbience,
                       bool automaticStreamSwitching);

    const std::string& SelectedType() const;
    bool SoundValue() const;
    bool SoundValueStream() const;
    bool SoundValueAmbience() const;
    bool FeedValue() const;
    int DecisionStrategy() const;
    // A StreamQuality word.
    const std::string& StreamQ() const;
    bool AutomaticStreamSwitching() const;

    std::string className() const override { return "OptionsScreenEvent"; }

private:
    bool _soundValue;
    bool _feedValue;
    int _decisionStrategy;
    std::string _selectedType;
    std::string _streamQ;
    bool _soundValueStream;
    bool _soundValueAmbience;
    bool _automaticStreamSwitching;
};

} // namespace client::interfaces::gui
