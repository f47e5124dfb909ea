#pragma once

#include "mvc/online/mvc/client/interfaces/views/ViewBaseVexel.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace games::common::mvc::view::impl {

// The art of a pick bonus. The common element has none: the pick is item 0 at once and the prize
// presentation ends at once; a game's art derives from it.
class CommonPickBonus : public online::mvc::client::interfaces::views::ViewBaseVexel {
public:
    void setAnimationFinishCallback(std::function<void()> callback) { _finishCallback = std::move(callback); }
    void setButtonPressCallback(std::function<void(std::int32_t)> callback) {
        _buttonCallback = std::move(callback);
    }
    // Shows the choice; the pick calls the button callback with the item's index.
    virtual void intro();
    virtual void hideGui() {}
    // Presents the prizes in points with the picked one; the end calls the finish callback.
    virtual void win(std::int32_t selection, const std::vector<std::int32_t>& values);
    std::string className() const override { return "CommonPickBonus"; }

protected:
    std::function<void()> _finishCallback;
    std::function<void(std::int32_t)> _buttonCallback;
};

} // namespace games::common::mvc::view::impl
