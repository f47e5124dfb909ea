#pragma once

#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "reels/ui/ButtonController.h"
#include "slotgame/buttonstack/IButton.h"

#include <memory>

namespace buttonstack {

// A drawn panel button behind IButton: the controller gives visibility, enabled and active, the
// optional text field the label, and a click calls the current handler.
class CommonButtonAdapter : public IButton {
public:
    explicit CommonButtonAdapter(std::shared_ptr<ui::ButtonController> buttonController,
                                 std::shared_ptr<platform::display::TextField> textField = nullptr);
    ~CommonButtonAdapter() override = default;

    // Stops hearing the button's clicks.
    void dispose() { _clickListener.clear(); }

    const ClickHandler& clickHandler() const override { return _clickHandler; }
    void setClickHandler(ClickHandler handler) override { _clickHandler = std::move(handler); }
    // None without a text field.
    std::optional<std::string> label() const override;
    void setLabel(const std::optional<std::string>& label) override;
    bool visible() const override { return buttonController->visible(); }
    void setVisible(bool visible) override { buttonController->setVisible(visible); }
    bool enabled() const override { return buttonController->enabled(); }
    void setEnabled(bool enabled) override { buttonController->setEnabled(enabled); }
    bool active() const override { return buttonController->active(); }
    void setActive(bool active) override { buttonController->setActive(active); }

protected:
    std::shared_ptr<ui::ButtonController> buttonController;
    std::shared_ptr<platform::display::TextField> textField;

private:
    void onClick();

    ClickHandler _clickHandler;
    platform::events::Subscriptions _clickListener;
};

} // namespace buttonstack
