#pragma once

#include "gui/client/interfaces/winform/IBackground.h"
#include "platform/events/EventDispatcher.h"

#include <functional>
#include <memory>

namespace client::interfaces::util::popup {

// The background the base content gives to its popup announcements. Its drawn timeline reveals
// the popup's texts and, once asked to hide, reports the end of its hide animation. It always
// reports the popup's fixed size, so the message box lays out the same whatever it draws.
class PopupMessageBase : public winform::IBackground {
public:
    static constexpr double WIDTH = 332;
    static constexpr double HEIGHT = 99.2;

    static std::shared_ptr<PopupMessageBase> create();

    // Asks the popup form holding the clip to show its texts and buttons.
    void showText();
    void hideText() {}
    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }
    void startHideAnimation(std::function<void()> callback) override;
    void hideAnimationCompleted();
    void stopContent() override;

    std::string className() const override { return "PopupMessageBase"; }

private:
    PopupMessageBase() = default;

    platform::events::Subscriptions _subscriptions;
    std::function<void()> _hideCallback;
};

} // namespace client::interfaces::util::popup
