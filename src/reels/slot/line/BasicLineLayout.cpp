/*
 * Replays a line's joints into a line builder and answers where its endings lie. The slots are
 * shared and read only here; an empty one is worked out on each request from its filled
 * neighbours. The first and last joint settings narrow what is built, but do not affect the border
 * points.
 */
#include "reels/slot/line/BasicLineLayout.h"

#include <algorithm>

namespace slot::line {

// The initialisers read the member, since the parameter has been moved from, and rely on the
// members' declaration order.
BasicLineLayout::BasicLineLayout(std::shared_ptr<const JointSlots> points)
    : _points(std::move(points)),
      _numberOfJoints(_points->empty() ? 0 : static_cast<std::int32_t>(_points->front().size())),
      _lastJoint(_numberOfJoints) {}

std::int32_t BasicLineLayout::numberOfLines() const {
    return static_cast<std::int32_t>(_points->size());
}

void BasicLineLayout::buildLine(std::int32_t line, ILineBuilder& builder) const {
    // Start and end are sent even for an unknown line, which is thus built without points.
    builder.start();
    if (line >= 0 && line < numberOfLines()) {
        const std::vector<std::optional<Point>>& slots = (*_points)[line];
        const std::int32_t last = std::min(_lastJoint, static_cast<std::int32_t>(slots.size()));
        for (std::int32_t joint = std::max(_firstJoint, 0); joint < last; ++joint) {
            builder.addPoint(jointAt(slots, joint));
        }
    }
    builder.end();
}

Point BasicLineLayout::getBorderPoint(std::int32_t line, bool right) const {
    if (line < 0 || line >= numberOfLines() || (*_points)[line].empty()) {
        return {};
    }
    const std::vector<std::optional<Point>>& slots = (*_points)[line];
    return jointAt(slots, right ? static_cast<std::int32_t>(slots.size()) - 1 : 0);
}

// Interpolates linearly by joint number: with slot 1 at (0, 0) and slot 4 at (300, 150), joint 2
// has t = 1/3 and gives (100, 50). Without a filled slot on both sides it gives a default point.
Point BasicLineLayout::jointAt(const std::vector<std::optional<Point>>& slots, std::int32_t joint) const {
    if (slots[joint]) {
        return *slots[joint];
    }
    std::int32_t before = joint - 1;
    while (before >= 0 && !slots[before]) {
        --before;
    }
    auto after = static_cast<std::size_t>(joint) + 1;
    while (after < slots.size() && !slots[after]) {
        ++after;
    }
    if (before < 0 || after >= slots.size()) {
        return {};
    }
    const Point& a = *slots[before];
    const Point& b = *slots[after];
    const double t =
        static_cast<double>(joint - before) / static_cast<double>(static_cast<std::int32_t>(after) - before);
    return {a.x * (1 - t) + b.x * t, a.y * (1 - t) + b.y * t};
}

} // namespace slot::line
