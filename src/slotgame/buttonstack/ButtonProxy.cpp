/*
 * Keeps one owner's settings for a shared button and passes them on while a target is set. Each
 * setter stores its value first and then writes that single property; writeState replays the whole
 * stored set.
 */
#include "slotgame/buttonstack/ButtonProxy.h"

namespace buttonstack {

ButtonProxy::ButtonProxy(ClickHandler clickHandler, std::optional<std::string> label, bool visible,
                         bool enabled, bool active)
    : _clickHandler(std::move(clickHandler)), _label(std::move(label)), _visible(visible), _enabled(enabled),
      _active(active) {}

void ButtonProxy::setClickHandler(ClickHandler handler) {
    _clickHandler = std::move(handler);
    if (_target) {
        // Passes the stored handler, since the argument has been moved from.
        _target->setClickHandler(_clickHandler);
    }
}

void ButtonProxy::setLabel(const std::optional<std::string>& label) {
    _label = label;
    if (_target) {
        _target->setLabel(_label);
    }
}

void ButtonProxy::setVisible(bool visible) {
    _visible = visible;
    if (_target) {
        _target->setVisible(visible);
    }
}

void ButtonProxy::setEnabled(bool enabled) {
    _enabled = enabled;
    if (_target) {
        _target->setEnabled(enabled);
    }
}

void ButtonProxy::setActive(bool active) {
    _active = active;
    if (_target) {
        _target->setActive(active);
    }
}

// A null target, or one that is no IButton, leaves _target null, so the setters then only store.
// Nothing is written until writeState or a setter runs.
void ButtonProxy::setTarget(resourcestack::IResource* target) {
    _target = dynamic_cast<IButton*>(target);
}

void ButtonProxy::writeState() {
    if (!_target) {
        return;
    }
    _target->setClickHandler(_clickHandler);
    _target->setVisible(_visible);
    _target->setEnabled(_enabled);
    _target->setActive(_active);
    _target->setLabel(_label);
}

} // namespace buttonstack
