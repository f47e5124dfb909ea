#pragma once

#include "slotgame/buttonstack/IButton.h"
#include "slotgame/resourcestack/ResourceProxy.h"

namespace buttonstack {

// One owner's view of a shared button: it stores what the owner sets and writes it through
// only while it is the master of its stack. Getters give the stored values, never the button's.
class ButtonProxy : public resourcestack::ResourceProxy, public IButton {
public:
    explicit ButtonProxy(ClickHandler clickHandler, std::optional<std::string> label = std::nullopt,
                         bool visible = true, bool enabled = true, bool active = false);

    const ClickHandler& clickHandler() const override { return _clickHandler; }
    void setClickHandler(ClickHandler handler) override;
    std::optional<std::string> label() const override { return _label; }
    void setLabel(const std::optional<std::string>& label) override;
    bool visible() const override { return _visible; }
    void setVisible(bool visible) override;
    bool enabled() const override { return _enabled; }
    void setEnabled(bool enabled) override;
    bool active() const override { return _active; }
    void setActive(bool active) override;

    void setTarget(resourcestack::IResource* target) override;
    // Writes clickHandler, visible, enabled, active and label, in this order.
    void writeState() override;

private:
    IButton* _target = nullptr;
    ClickHandler _clickHandler;
    std::optional<std::string> _label;
    bool _visible;
    bool _enabled;
    bool _active;
};

} // namespace buttonstack
