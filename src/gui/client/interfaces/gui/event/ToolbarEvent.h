#pragma once

#include "foundation/client/event/BaseEvent.h"

#include <memory>
#include <string>

namespace client::interfaces::gui::event {

// An option changed on a desktop toolbar, reported through the GUI service to the game content.
class ToolbarEvent : public client::event::BaseEvent {
public:
    static inline const std::string OPTION_CHANGED = "Toolbar option has been changed";
    // Values of DataType; DataValue then carries a flag.
    static inline const std::string SOUND_ENABLED_ENUM = "Sound enabled";
    static inline const std::string SHOW_ABOUT_BOX = "Show about box";

    explicit ToolbarEvent(const std::string& type, bool bubbles = false, bool cancelable = false);

    const std::string& DataType() const { return _dataType; }
    void setDataType(std::string dataType) { _dataType = std::move(dataType); }
    const platform::ObjectPtr& DataValue() const { return _dataValue; }
    void setDataValue(platform::ObjectPtr dataValue) { _dataValue = std::move(dataValue); }

    std::shared_ptr<ToolbarEvent> clone() const;

    std::string className() const override { return "ToolbarEvent"; }

private:
    std::string _dataType;
    platform::ObjectPtr _dataValue;
};

} // namespace client::interfaces::gui::event
