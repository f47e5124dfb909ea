#pragma once

#include "foundation/client/event/BaseEvent.h"

#include <optional>
#include <string>

namespace client::interfaces::gui::event {

// One step of a content's configuration, dispatched on the GUI service so that the host can
// show and hide its progress.
class ContentConfigurationEvent : public client::event::BaseEvent {
public:
    static inline const std::string CONFIGURATION_STARTED = "Configuration started";
    static inline const std::string CONFIGURING_ITEM = "Configuring item";
    static inline const std::string HIDE_CONFIGURATION_PROGRESS = "HideConfigurationProgress";

    explicit ContentConfigurationEvent(const std::string& type, bool bubbles = false,
                                       bool cancelable = false);

    int ItemsCount() const { return _itemsCount; }
    void setItemsCount(int count) { _itemsCount = count; }
    const std::optional<std::string>& CurrentItemName() const { return _currentItemName; }
    void setCurrentItemName(std::optional<std::string> name) { _currentItemName = std::move(name); }
    int ItemsLoaded() const { return _itemsLoaded; }
    void setItemsLoaded(int loaded) { _itemsLoaded = loaded; }

    // The text form for log lines.
    std::string toString() const;

    std::string className() const override { return "ContentConfigurationEvent"; }

private:
    int _itemsCount = 0;
    std::optional<std::string> _currentItemName;
    int _itemsLoaded = 0;
};

using ContentConfigurationEventPtr = std::shared_ptr<ContentConfigurationEvent>;

} // namespace client::interfaces::gui::event
