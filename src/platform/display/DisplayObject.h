#pragma once

#include "platform/display/BitmapFilter.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {

class ContentPainter;
class DisplayObjectContainer;
class Stage;

// A node of the display tree: placement, look and interaction switches. Always owned by a
// shared_ptr (make_shared); a container owns its children, a child knows its parent only weakly.
class DisplayObject : public events::EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    double x() const { return _x; }
    void setX(double x) { _x = x; }
    double y() const { return _y; }
    void setY(double y) { _y = y; }
    double scaleX() const { return _scaleX; }
    void setScaleX(double scale) { _scaleX = scale; }
    double scaleY() const { return _scaleY; }
    void setScaleY(double scale) { _scaleY = scale; }
    // Degrees clockwise, kept within (-180, 180].
    double rotation() const { return _rotation; }
    void setRotation(double degrees);
    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { _alpha = alpha; }
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }

    // The extent in the parent's coordinates; setting one scales the object to it.
    virtual double width() const;
    virtual void setWidth(double width);
    virtual double height() const;
    virtual void setHeight(double height);

    // The placement as one transform (position, scale, rotation); setting it decomposes it.
    Matrix matrix() const;
    void setMatrix(const Matrix& matrix);
    // From this object's coordinates to the stage's (or the root's, off stage).
    Matrix concatenatedMatrix() const;

    const ColorTransform& colorTransform() const { return _colorTransform; }
    void setColorTransform(const ColorTransform& transform) { _colorTransform = transform; }
    const std::vector<BitmapFilterPtr>& filters() const { return _filters; }
    void setFilters(std::vector<BitmapFilterPtr> filters) { _filters = std::move(filters); }
    // Only the parts of this object under the mask's filled pixels are drawn; the mask itself
    // is not drawn. Held weakly: a mask is usually a sibling owned by the same container.
    std::shared_ptr<DisplayObject> mask() const { return _mask.lock(); }
    void setMask(const std::shared_ptr<DisplayObject>& mask);
    // Whether some object uses this one as its mask (then it is not drawn itself).
    bool isMask() const { return _maskUsers > 0; }
    // A rectangle in own coordinates outside of which nothing of the object is drawn or hit.
    const std::optional<Rectangle>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rectangle> rect) { _clipRect = rect; }
    // Drawing hints carried along for copies between objects; the renderer draws the same
    // pixels with or without them.
    bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool cache) { _cacheAsBitmap = cache; }
    const std::optional<std::uint32_t>& opaqueBackground() const { return _opaqueBackground; }
    void setOpaqueBackground(std::optional<std::uint32_t> rgb) { _opaqueBackground = rgb; }
    const std::optional<Rectangle>& scale9Grid() const { return _scale9Grid; }
    void setScale9Grid(std::optional<Rectangle> grid) { _scale9Grid = grid; }

    // Interaction switches read by pointer and key input.
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }
    bool tabEnabled() const { return _tabEnabled; }
    void setTabEnabled(bool enabled) { _tabEnabled = enabled; }
    bool focusRect() const { return _focusRect; }
    void setFocusRect(bool shown) { _focusRect = shown; }

    std::shared_ptr<DisplayObjectContainer> parent() const { return _parent.lock(); }
    // The stage this object is shown on, or null when it is not in the stage's tree.
    std::shared_ptr<Stage> stage() const;

    // The box of this object and its descendants in the coordinates of `space` (null: own).
    Rectangle getBounds(const DisplayObject* space) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    // Whether the stage point lies on the object: on its bounds, or with shapeFlag on its
    // actually drawn content.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;

    // The box of the object's own content (not its children) in own coordinates.
    virtual Rectangle contentBounds() const { return {}; }
    // Whether a point in own coordinates lies on the own drawn content.
    virtual bool contentHit(Point) const { return false; }
    // Hands the own content to the painter; objects without content do nothing.
    virtual void paintContent(ContentPainter&) const {}

    std::shared_ptr<events::EventDispatcher> bubblingParent() const override;
    std::string className() const override { return "DisplayObject"; }

    // Hit test in own coordinates against content and descendants.
    virtual bool hitsLocal(Point local, bool shapeFlag) const;
    // The children in drawing order; null for objects that cannot hold any.
    virtual const std::vector<std::shared_ptr<DisplayObject>>* childList() const { return nullptr; }

protected:
    // The box of descendants in own coordinates; containers override.
    virtual Rectangle childrenBounds() const { return {}; }

private:
    friend class DisplayObjectContainer;

    std::string _name;
    double _x = 0;
    double _y = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    ColorTransform _colorTransform;
    std::vector<BitmapFilterPtr> _filters;
    std::weak_ptr<DisplayObject> _mask;
    std::optional<Rectangle> _clipRect;
    bool _cacheAsBitmap = false;
    std::optional<std::uint32_t> _opaqueBackground;
    std::optional<Rectangle> _scale9Grid;
    bool _mouseEnabled = true;
    bool _tabEnabled = false;
    bool _focusRect = true;
    std::weak_ptr<DisplayObjectContainer> _parent;
    bool _leaving = false;
    int _maskUsers = 0;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace platform::display
