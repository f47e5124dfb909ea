#pragma once

#include <memory>

#include "reels/slot/line/ILayout.h"
#include "reels/slot/line/JointSlots.h"

namespace slot::line {

// A layout over joint slots in pixels, as a layout builder made them.
class BasicLineLayout final : public ILayout {
public:
    explicit BasicLineLayout(std::shared_ptr<const JointSlots> points);

    std::int32_t numberOfLines() const override;
    // Passes the joints from firstJoint to lastJoint − 1, interpolating empty slots.
    void buildLine(std::int32_t line, ILineBuilder& builder) const override;

    // The left ending, or the right one when right is true.
    Point getBorderPoint(std::int32_t line, bool right) const;
    // Joints per line: the reels and the two endings.
    std::int32_t numberOfJoints() const { return _numberOfJoints; }

    std::int32_t firstJoint() const { return _firstJoint; }
    void setFirstJoint(std::int32_t joint) { _firstJoint = joint; }
    // One past the last joint passed.
    std::int32_t lastJoint() const { return _lastJoint; }
    void setLastJoint(std::int32_t joint) { _lastJoint = joint; }

private:
    Point jointAt(const std::vector<std::optional<Point>>& slots, std::int32_t joint) const;

    std::shared_ptr<const JointSlots> _points;
    std::int32_t _numberOfJoints;
    std::int32_t _firstJoint = 0;
    std::int32_t _lastJoint;
};

} // namespace slot::line
