#pragma once

#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"

#include <functional>
#include <memory>

namespace online::mvc::client::interfaces::content {
class IContent;
}

namespace common::content {

// The root clip of a game: it makes the game's content over itself, so that it is the clip on
// which the content reports, owns the content for its whole life, and runs the stage at 60
// frames a second whenever it is shown.
class BrivaneCommonContentMovie : public platform::display::MovieClip {
public:
    using ContentPtr = std::shared_ptr<online::mvc::client::interfaces::content::IContent>;
    // The content class: makes a content over its events movie.
    using ContentClass = std::function<ContentPtr(const std::shared_ptr<platform::display::MovieClip>&)>;

    static constexpr double FRAME_RATE = 60;

    // A root class is made only here, so that the content can hold it from the start.
    template <typename Root, typename... Args> static std::shared_ptr<Root> create(Args&&... args) {
        auto root = std::shared_ptr<Root>(new Root(std::forward<Args>(args)...));
        root->createContent();
        return root;
    }

    ContentPtr getContent() const { return mvcContent; }
    std::string className() const override { return "BrivaneCommonContentMovie"; }

protected:
    explicit BrivaneCommonContentMovie(ContentClass mvcContentClass);

    ContentPtr mvcContent;

private:
    void createContent();

    ContentClass _mvcContentClass;
    platform::events::Subscriptions _subscriptions;
};

} // namespace common::content
