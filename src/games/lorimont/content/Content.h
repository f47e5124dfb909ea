#pragma once

#include "games/velkara/content/Content.h"

namespace lorimont::content {

// The Lorimont game content: Velkara's, with its own title and game view.
class Content : public velkara::content::Content {
public:
    static constexpr const char* TITLE = "Lorimont";

    explicit Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie);

    std::string className() const override { return "lorimont.Content"; }

protected:
    std::unique_ptr<games::common::mvc::view::CommonViewsCreator>
    makeViewsCreator(const ViewsFactoryPtr& viewsFactory) const override;
};

} // namespace lorimont::content
