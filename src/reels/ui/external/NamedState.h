#pragma once

#include "reels/ui/external/IExternalControl.h"

namespace ui::external {

// A plain text state, such as what the game is doing now.
class NamedState : public IExternalControl {
public:
    std::optional<std::string> state() const override { return _state; }
    // Stores the text and signals, even when the text is unchanged.
    void setState(std::string state);
    utils::MultiFunction<>& updateSignal() override { return _updateSignal; }

    utils::MultiFunction<> _updateSignal;

private:
    std::optional<std::string> _state;
};

} // namespace ui::external
