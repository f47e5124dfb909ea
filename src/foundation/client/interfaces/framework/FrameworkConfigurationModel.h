#pragma once

#include "platform/Object.h"

namespace client::interfaces::framework {

// Framework settings that a game content supplies.
class FrameworkConfigurationModel : public platform::Object {
public:
    // In fun play, whether the content shows the fun-play notice when it starts.
    bool ShowPlayForFunPopup() const { return _showPlayForFunPopup; }
    void ShowPlayForFunPopup(bool show) { _showPlayForFunPopup = show; }

    std::string className() const override { return "FrameworkConfigurationModel"; }

private:
    bool _showPlayForFunPopup = true;
};

} // namespace client::interfaces::framework
