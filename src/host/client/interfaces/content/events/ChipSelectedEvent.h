/*
 * Tells listeners which betting chip was picked by carrying the chip's shared model along with the
 * event type.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "gui/client/menutoolbar/model/MenuChipModel.h"

#include <memory>
#include <string>

namespace client::interfaces::content::events {

// A betting chip was picked on the menu toolbar; carries the chip's model.
class ChipSelectedEvent : public client::event::BaseEvent {
public:
    static inline const std::string CHIP_SELECTED = "chipSelected";
    // The event shares ownership of the model, so a listener that keeps the event keeps the model
    // too, even after the toolbar has dropped it. A null chip is stored as it is.
    explicit ChipSelectedEvent(std::shared_ptr<client::menutoolbar::model::MenuChipModel> chip,
                               const std::string& type = CHIP_SELECTED, bool bubbles = false,
                               bool cancelable = false)
        : BaseEvent(type, bubbles, cancelable), ChipModel(std::move(chip)) {}
    std::shared_ptr<client::menutoolbar::model::MenuChipModel> ChipModel;
    std::string className() const override { return "ChipSelectedEvent"; }
};

} // namespace client::interfaces::content::events
