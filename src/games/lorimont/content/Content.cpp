#include "games/lorimont/content/Content.h"

#include "games/lorimont/view/ViewCreator.h"

namespace lorimont::content {

Content::Content(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie)
    : velkara::content::Content(eventsMovie, TITLE) {}

std::unique_ptr<games::common::mvc::view::CommonViewsCreator>
Content::makeViewsCreator(const ViewsFactoryPtr& viewsFactory) const {
    return std::make_unique<view::ViewCreator>(viewsFactory);
}

} // namespace lorimont::content
