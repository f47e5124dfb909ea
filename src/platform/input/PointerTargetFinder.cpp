/*
 * Walks the display tree from the stage downwards and hands the hit back up. Each level maps the
 * point into its own coordinates, while the stage point travels along unchanged for masks and hit
 * areas, which are not tested in the object's own space. A hit without a target climbs until a
 * container claims it.
 */
#include "platform/input/PointerTargetFinder.h"

#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace platform::input {

using namespace display;

DisplayObjectPtr PointerTargetFinder::find(const StagePtr& stage, Point stagePoint) {
    if (!stage) {
        return nullptr;
    }
    const Hit hit = search(stage, stage->matrix().inverted().apply(stagePoint), stagePoint);
    return hit.target ? hit.target : stage;
}

// A result has three forms: no hit, a hit with a target, and a hit with a null target for drawn
// content that cannot be a target itself. Expects local in the object's own coordinates.
PointerTargetFinder::Hit PointerTargetFinder::search(const DisplayObjectPtr& object, Point local,
                                                     Point stagePoint) {
    if (!object->visible() || object->isMask()) {
        return {};
    }
    if (object->clipRect() && !object->clipRect()->contains(local.x, local.y)) {
        return {};
    }
    if (const auto mask = object->mask(); mask && !mask->hitTestPoint(stagePoint.x, stagePoint.y, true)) {
        return {};
    }
    const auto takeIfEnabled = [&](bool hit) -> Hit {
        if (!hit || !object->mouseEnabled()) {
            return {};
        }
        return {true, object};
    };
    if (auto button = std::dynamic_pointer_cast<SimpleButton>(object)) {
        return takeIfEnabled(button->enabled() && button->hitsLocal(local, true));
    }
    if (std::dynamic_pointer_cast<TextField>(object)) {
        return takeIfEnabled(object->contentHit(local));
    }
    const auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(object);
    if (!container) {
        return {object->contentHit(local), nullptr};
    }
    if (const auto sprite = std::dynamic_pointer_cast<Sprite>(object)) {
        if (const auto area = sprite->hitArea()) {
            // A hit area replaces the sprite's own content and children, which are then not
            // searched at all.
            return takeIfEnabled(area->hitsLocal(area->globalToLocal(stagePoint), true));
        }
    }
    if (!container->mouseChildren()) {
        return takeIfEnabled(container->hitsLocal(local, true));
    }
    const auto& children = container->children();
    // Later children are tried first, so the topmost wins. A child shifted right by 10 sees local
    // x 15 as 5.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const Hit hit = search(*it, (*it)->matrix().inverted().apply(local), stagePoint);
        if (hit.target) {
            return hit;
        }
        if (hit.hit) {
            // Drawn content without a target of its own belongs to this container.
            return takeIfEnabled(true);
        }
    }
    return takeIfEnabled(container->contentHit(local));
}

} // namespace platform::input
