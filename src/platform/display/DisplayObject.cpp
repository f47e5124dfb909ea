/*
 * Places an object in its parent's space and answers questions of size, position and hits from
 * that. Position, scales and rotation are stored, and matrix() composes them on demand.
 * concatenatedMatrix() chains that through the parents, and point conversions and bounds in other
 * spaces rest on it.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

#include <cmath>
#include <numbers>

namespace platform::display {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    if (auto mask = _mask.lock()) {
        --mask->_maskUsers;
    }
}

void DisplayObject::setMask(const std::shared_ptr<DisplayObject>& mask) {
    // The old mask is released before the new one is counted, so setting the same mask again
    // leaves its count unchanged.
    if (auto previous = _mask.lock()) {
        --previous->_maskUsers;
    }
    _mask = mask;
    if (mask) {
        ++mask->_maskUsers;
    }
}

void DisplayObject::setRotation(double degrees) {
    // fmod keeps the sign, so one turn at most brings r into (-180, 180]: 270 becomes -90 and -180
    // becomes 180.
    double r = std::fmod(degrees, 360.0);
    if (r > 180) {
        r -= 360;
    } else if (r <= -180) {
        r += 360;
    }
    _rotation = r;
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const {
    Rectangle local = contentBounds().unite(childrenBounds());
    if (_clipRect) {
        local = local.intersection(*_clipRect);
    }
    if (space == this) {
        return local;
    }
    Matrix toSpace = concatenatedMatrix();
    // A null space means root coordinates. Otherwise the path goes up to the root and down into
    // space, so both objects must share a root.
    if (space) {
        toSpace = toSpace.then(space->concatenatedMatrix().inverted());
    }
    return toSpace.apply(local);
}

double DisplayObject::width() const {
    return matrix().apply(getBounds(this)).width;
}

double DisplayObject::height() const {
    return matrix().apply(getBounds(this)).height;
}

void DisplayObject::setWidth(double width) {
    const Rectangle local = getBounds(this);
    if (_rotation == 0) {
        // Empty content gives nothing to divide by, so its scale stays. Content 50 wide set to 100
        // gets scale 2.
        if (local.width > 0) {
            _scaleX = width / local.width;
        }
        return;
    }
    const double current = this->width();
    if (current > 0) {
        _scaleX *= width / current;
    }
}

void DisplayObject::setHeight(double height) {
    const Rectangle local = getBounds(this);
    if (_rotation == 0) {
        if (local.height > 0) {
            _scaleY = height / local.height;
        }
        return;
    }
    const double current = this->height();
    if (current > 0) {
        _scaleY *= height / current;
    }
}

Matrix DisplayObject::matrix() const {
    return Matrix::compose(_x, _y, _scaleX, _scaleY, _rotation);
}

void DisplayObject::setMatrix(const Matrix& m) {
    _x = m.tx;
    _y = m.ty;
    _scaleX = std::hypot(m.a, m.b);
    _scaleY = std::hypot(m.c, m.d);
    // hypot drops signs, so a mirrored matrix, with its negative determinant, has the flip put on
    // the y scale. For a = -1, d = 1 that gives scaleY -1 and rotation 180.
    if (m.a * m.d - m.b * m.c < 0) {
        _scaleY = -_scaleY;
    }
    setRotation(_scaleX == 0 ? 0 : std::atan2(m.b, m.a) * 180.0 / std::numbers::pi);
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix result = matrix();
    // Child first, then each parent outwards; the root's own matrix is included.
    for (auto p = parent(); p; p = p->parent()) {
        result = result.then(p->matrix());
    }
    return result;
}

std::shared_ptr<Stage> DisplayObject::stage() const {
    auto node = parent();
    if (!node) {
        // Only the stage itself is its own stage without a parent.
        return std::dynamic_pointer_cast<Stage>(std::const_pointer_cast<Object>(weak_from_this().lock()));
    }
    while (auto up = node->parent()) {
        node = up;
    }
    // Null when the topmost ancestor is not a stage.
    return std::dynamic_pointer_cast<Stage>(node);
}

Point DisplayObject::localToGlobal(Point local) const {
    return concatenatedMatrix().apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return concatenatedMatrix().inverted().apply(global);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    if (!shapeFlag) {
        return getBounds(nullptr).contains(stageX, stageY);
    }
    return hitsLocal(globalToLocal({stageX, stageY}), true);
}

bool DisplayObject::hitsLocal(Point local, bool shapeFlag) const {
    // The clip rectangle is in local coordinates and limits both kinds of test.
    if (_clipRect && !_clipRect->contains(local.x, local.y)) {
        return false;
    }
    if (!shapeFlag) {
        return getBounds(this).contains(local.x, local.y);
    }
    return contentHit(local);
}

std::shared_ptr<events::EventDispatcher> DisplayObject::bubblingParent() const {
    return parent();
}

} // namespace platform::display
