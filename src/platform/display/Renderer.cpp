/*
 * Walks a display tree from parent to child and turns each node into Cairo calls, multiplying
 * matrices and opacity on the way down. A node that cannot be painted directly goes into a
 * transparent layer, which is tinted, filtered, masked and then laid on the outer context. The
 * context, matrix and opacity in force live in members, set just before an object's content is
 * asked to paint itself, because that content calls back into the paint methods here. Pictures
 * kept between frames are marked as they are drawn, and those left unmarked are dropped once the
 * stage is finished.
 */
#include "platform/display/Renderer.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/CairoPath.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"
#include "platform/display/Picture.h"
#include "platform/display/PixelOps.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

namespace {

// Layers kept for reuse beyond those in use.
constexpr std::size_t SPARE_LAYERS = 8;

// Frees the kept pictures not drawn since the last call and marks the rest unused again. A freed
// picture's slot stays, owned by nothing, with the room its lists have, for the next picture to
// take: pictures that come and go then cost no allocation.
template <typename Container, typename Owner> void dropUnused(Container& kept, Owner owner) {
    for (auto& slot : kept) {
        if (!slot.used) {
            slot.picture.reset();
            // The owner is a bare address used as the lookup key. Clearing it keeps a later object
            // that happens to get the same address from finding this slot.
            slot.*owner = nullptr;
        }
        // A picture drawn in this frame therefore survives this call and is freed by the next one
        // unless it is drawn again in between.
        slot.used = false;
    }
}

void setSourceColor(cairo_t* cr, std::uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          alpha);
}

// The affine map taking texture pixels (u0, v0), (u1, v1), (u2, v2) to the points p0, p1, p2.
bool textureMap(const double* uv, const Point* p, Matrix& out) {
    const double du1 = uv[2] - uv[0], dv1 = uv[3] - uv[1];
    const double du2 = uv[4] - uv[0], dv2 = uv[5] - uv[1];
    // Twice the signed area of the triangle in the texture. Near zero its corners lie on one line
    // and no affine map is defined, so the caller gets false and `out` is left untouched.
    const double det = du1 * dv2 - du2 * dv1;
    if (std::abs(det) < 1e-12) {
        return false;
    }
    const double dx1 = p[1].x - p[0].x, dy1 = p[1].y - p[0].y;
    const double dx2 = p[2].x - p[0].x, dy2 = p[2].y - p[0].y;
    // Cramer's rule on the two edge vectors. With texture corners (0,0), (10,0), (0,10) and points
    // (0,0), (20,0), (0,20), det is 100 and a is (20 * 10 - 0 * 0) / 100 = 2. The translation
    // below then puts the first corner exactly on p[0].
    out.a = (dx1 * dv2 - dx2 * dv1) / det;
    out.b = (dy1 * dv2 - dy2 * dv1) / det;
    out.c = (dx2 * du1 - dx1 * du2) / det;
    out.d = (dy2 * du1 - dy1 * du2) / det;
    out.tx = p[0].x - out.a * uv[0] - out.c * uv[1];
    out.ty = p[0].y - out.b * uv[0] - out.d * uv[1];
    return true;
}

// Cairo wants the matrix from user space to pattern space, the inverse of the one that places the
// picture, so callers pass inverted matrices. A picture's pattern is used again by later drawings,
// so matrix, extend and filter are all set on each use and nothing carries over from the previous
// one.
void configurePattern(cairo_pattern_t* pattern, const Matrix& userToPattern, cairo_extend_t extend,
                      bool smooth) {
    const cairo_matrix_t m{userToPattern.a, userToPattern.b,  userToPattern.c,
                           userToPattern.d, userToPattern.tx, userToPattern.ty};
    cairo_pattern_set_matrix(pattern, &m);
    cairo_pattern_set_extend(pattern, extend);
    cairo_pattern_set_filter(pattern, smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
}

// Lays the picture's pixels with their origin at (x, y) of the user space.
void setSourcePicture(cairo_t* cr, const BitmapData& picture, double x, double y) {
    configurePattern(picture.pattern(), Matrix::translation(-x, -y), CAIRO_EXTEND_NONE, false);
    cairo_set_source(cr, picture.pattern());
}

// The side of the squares of a kept layer that are laid on the target only where they show something.
constexpr int SHOWN_TILE = 16;

// Larger drawings are drawn each time rather than kept.
constexpr int MAX_CACHED_SIDE = 4096;

} // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

template <typename Draw> void Renderer::drawInto(BitmapData& picture, Draw draw) {
    // Held in a local so that calls nest: a layer drawn while another is being filled puts back
    // that one's context, not the stage's. Only the context is put back; `_matrix` and `_alpha`
    // keep whatever the drawing left in them.
    cairo_t* outer = _cr;
    {
        const BitmapData::Painting painting = picture.paint();
        _cr = painting.context();
        // Reused pictures still hold their last drawing, so they are wiped to transparent first.
        // The operator must go back to OVER, or the drawing that follows would erase too.
        cairo_set_operator(_cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(_cr);
        cairo_set_operator(_cr, CAIRO_OPERATOR_OVER);
        draw();
    }
    _cr = outer;
}

void Renderer::renderStage(const Stage& stage, BitmapData& target) {
    {
        const BitmapData::Painting painting = target.paint();
        _cr = painting.context();
        _forceSmoothing = false;
        _keepDrawings = true;
        // Keeps the drawing within the stage when the target is larger. The clip is also what
        // layers and kept drawings later measure the visible area by.
        cairo_rectangle(_cr, 0, 0, stage.stageWidth(), stage.stageHeight());
        cairo_clip(_cr);
        setSourceColor(_cr, stage.color(), 1);
        // SOURCE replaces the previous frame's pixels instead of blending with them.
        cairo_set_operator(_cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(_cr);
        cairo_set_operator(_cr, CAIRO_OPERATOR_OVER);
        drawNode(stage, Matrix{}, 1);
        _cr = nullptr;
    }
    // The trims wait until the whole tree is drawn, since a picture's mark is set only when its
    // object is reached.
    trimLayers();
    trimCachedDrawings();
    trimKeptLayers();
    _turnedPictures.trim();
}

void Renderer::renderObject(const DisplayObject& object, cairo_t* target, const Matrix& matrix,
                            const ColorTransform* colorTransform, bool smoothing) {
    _cr = target;
    _forceSmoothing = smoothing;
    // A one-off drawing into a picture has no next frame to reuse a kept drawing in.
    _keepDrawings = false;
    const ColorTransform ct = colorTransform ? *colorTransform : ColorTransform{};
    if (needsLayer(object, ct)) {
        drawLayered(object, matrix, 1, ct);
    } else {
        drawContentAndChildren(object, matrix, ct.alphaMultiplier);
    }
    _cr = nullptr;
    // Only the layers are trimmed. Trimming the kept drawings here would count this drawing as a
    // frame and drop pictures that the next stage frame still wants.
    trimLayers();
}

void Renderer::drawNode(const DisplayObject& object, const Matrix& parentToTarget, double alpha) {
    // Masks show only through the object they cut; applyMask draws them without passing through
    // this test.
    if (!object.visible() || object.isMask()) {
        return;
    }
    const ColorTransform& ct = object.colorTransform();
    const double groupAlpha = alpha * object.alpha();
    if (groupAlpha <= 0 && ct.alphaOffset <= 0) {
        return;
    }
    const Matrix toTarget = object.matrix().then(parentToTarget);
    if (needsLayer(object, ct)) {
        drawLayered(object, toTarget, groupAlpha, ct);
    } else {
        // Without a layer the transform is plain opacity, so it folds into the alpha handed down:
        // 0.5 from the parent, 0.5 of the object and a multiplier of 0.5 paint at 0.125. The
        // layered branch passes the transform on instead, to be applied there.
        drawContentAndChildren(object, toTarget, groupAlpha * ct.alphaMultiplier);
    }
}

bool Renderer::needsLayer(const DisplayObject& object, const ColorTransform& ct) const {
    if (!object.filters().empty() || object.mask() || !ct.isAlphaOnly()) {
        return true;
    }
    const double own = object.alpha() * ct.alphaMultiplier;
    const auto* children = object.childList();
    // A faded object with no children, or with one child and no content of its own, needs no
    // layer: its opacity can be multiplied into what it paints. With more parts, two overlapping
    // ones at 0.5 would cover 0.75 where they meet instead of 0.5.
    if (own >= 1 || !children || children->empty()) {
        return false;
    }
    // Overlapping parts of a faded group must not show through each other.
    return children->size() > 1 || !object.contentBounds().isEmpty();
}

void Renderer::drawContentAndChildren(const DisplayObject& object, const Matrix& toTarget, double alpha) {
    const bool clipped = object.clipRect().has_value();
    const bool background = object.opaqueBackground().has_value();
    if (clipped || background) {
        // Saved only when a clip or background is present, as the clip must hold for the children
        // and end before the next sibling. Otherwise the context's matrix is simply left changed,
        // which is harmless because each object sets its own before painting.
        cairo_save(_cr);
        setMatrix(_cr, toTarget);
        if (clipped) {
            const Rectangle& r = *object.clipRect();
            cairo_rectangle(_cr, r.x, r.y, r.width, r.height);
            cairo_clip(_cr);
        }
        if (background) {
            const Rectangle r = object.getBounds(&object);
            setSourceColor(_cr, *object.opaqueBackground(), alpha);
            cairo_rectangle(_cr, r.x, r.y, r.width, r.height);
            cairo_fill(_cr);
        }
    }
    // The paint methods read these members, so they must be set right before paintContent. Drawing
    // the children overwrites them, which is why the loop below passes its own arguments and not
    // the members.
    _matrix = toTarget;
    _alpha = alpha;
    setMatrix(_cr, toTarget);
    // Raised only around the object's own content; each child decides for itself when its turn
    // comes.
    _cacheContent = _keepDrawings && object.cacheAsBitmap();
    object.paintContent(*this);
    _cacheContent = false;
    if (const auto* children = object.childList()) {
        for (const auto& child : *children) {
            drawNode(*child, toTarget, alpha);
        }
    }
    if (clipped || background) {
        cairo_restore(_cr);
    }
}

void Renderer::drawLayered(const DisplayObject& object, const Matrix& toTarget, double alpha,
                           const ColorTransform& ct) {
    Rectangle area = toTarget.apply(object.getBounds(&object));
    // Infinite or NaN bounds could not be converted to the integer sizes below, so such an object
    // is not drawn.
    if (!std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.width) ||
        !std::isfinite(area.height)) {
        return;
    }
    // Reaches add up because each filter works on the result of the one before. Reaches of 4 and 6
    // widen the area by 10 on each side, 20 in all.
    double reachX = 0, reachY = 0;
    for (const auto& filter : object.filters()) {
        reachX += filter->reachX();
        reachY += filter->reachY();
    }
    area = {area.x - reachX, area.y - reachY, area.width + 2 * reachX, area.height + 2 * reachY};
    cairo_save(_cr);
    // Cairo reports clip extents in user space, so the identity matrix is needed to get them in
    // target pixels, the space `area` is in.
    cairo_identity_matrix(_cr);
    double cx1, cy1, cx2, cy2;
    cairo_clip_extents(_cr, &cx1, &cy1, &cx2, &cy2);
    cairo_restore(_cr);
    // Filters need the pixels just outside the visible part too, so the layer reaches beyond the clip.
    const Rectangle visible{cx1 - reachX, cy1 - reachY, cx2 - cx1 + 2 * reachX, cy2 - cy1 + 2 * reachY};
    area = area.intersection(visible);
    if (area.isEmpty()) {
        return;
    }
    // Rounded outwards so that partly covered pixels are kept: an area from 10.3 to 20.2 gives x0
    // = 10 and a width of 21 - 10 = 11. The whole-pixel origin lets the layer be laid back without
    // resampling.
    const int x0 = static_cast<int>(std::floor(area.x));
    const int y0 = static_cast<int>(std::floor(area.y));
    const int width = static_cast<int>(std::ceil(area.right())) - x0;
    const int height = static_cast<int>(std::ceil(area.bottom())) - y0;

    const Matrix toLayer = toTarget.then(Matrix::translation(-x0, -y0));
    // A transform that is more than opacity has its alpha multiplier applied to each pixel in
    // fillLayer, so it is left out here or it would count twice.
    const double compositeAlpha = std::clamp(ct.isAlphaOnly() ? alpha * ct.alphaMultiplier : alpha, 0.0, 1.0);
    if (_keepDrawings && width <= MAX_CACHED_SIDE && height <= MAX_CACHED_SIDE) {
        if (const KeptLayer* kept = keptLayerFor(object, ct, toLayer, width, height)) {
            // An empty list means the finished layer is fully transparent, so there is nothing to
            // lay.
            if (!kept->shown.empty()) {
                composite(*kept->picture, x0, y0, compositeAlpha, &kept->shown);
            }
            return;
        }
    }
    // The reference must outlive nested drawings that acquire layers of their own. That holds
    // because a deque does not move its elements when it grows at the end, and the in-use flag
    // keeps nested calls from taking this layer.
    Layer& layer = acquireLayer(width, height);
    fillLayer(*layer.picture, object, toLayer, ct);
    if (object.mask()) {
        applyMask(object, toTarget, *layer.picture, x0, y0);
    }
    composite(*layer.picture, x0, y0, compositeAlpha, nullptr);
    layer.inUse = false;
}

void Renderer::fillLayer(BitmapData& layer, const DisplayObject& object, const Matrix& toLayer,
                         const ColorTransform& ct) {
    // Drawn at full opacity, since the group's alpha is applied once, when the layer is
    // composited. The tint comes before the filters, so they work on tinted pixels, each taking
    // the previous one's result.
    drawInto(layer, [&] { drawContentAndChildren(object, toLayer, 1); });
    if (!ct.isAlphaOnly()) {
        const BitmapData::PixelWrite pixels = layer.writePixels();
        for (int y = 0; y < pixels.height(); ++y) {
            std::uint32_t* line = pixels.row(y);
            for (int x = 0; x < pixels.width(); ++x) {
                line[x] = PixelOps::transform(line[x], ct);
            }
        }
    }
    for (const auto& filter : object.filters()) {
        _filters.apply(layer, *filter);
    }
}

void Renderer::composite(const BitmapData& picture, int x0, int y0, double alpha,
                         const std::vector<Rectangle>* parts) {
    cairo_save(_cr);
    cairo_identity_matrix(_cr);
    setSourcePicture(_cr, picture, x0, y0);
    if (parts) {
        cairo_new_path(_cr);
        for (const Rectangle& part : *parts) {
            cairo_rectangle(_cr, x0 + part.x, y0 + part.y, part.width, part.height);
        }
        // cairo_fill takes no opacity of its own, so a faded layer is painted through the
        // rectangles as a clip instead. They lie on whole pixels and do not overlap, so both ways
        // touch the same pixels once.
        if (alpha >= 1) {
            cairo_fill(_cr);
            cairo_restore(_cr);
            return;
        }
        cairo_clip(_cr);
    }
    cairo_paint_with_alpha(_cr, alpha);
    cairo_restore(_cr);
}

void Renderer::findShownParts(const BitmapData& picture, std::vector<Rectangle>& parts) {
    parts.clear();
    const BitmapData::Pixels pixels = picture.pixels();
    const int width = pixels.width();
    const int height = pixels.height();
    const auto shows = [&](int x0, int y0) {
        for (int y = y0; y < std::min(height, y0 + SHOWN_TILE); ++y) {
            const std::uint32_t* line = pixels.row(y);
            for (int x = x0; x < std::min(width, x0 + SHOWN_TILE); ++x) {
                // One non-zero pixel is enough to show the tile, so the scan stops there. The
                // limits above cut the tiles at the right and bottom edges to the picture.
                if (line[x] != 0) {
                    return true;
                }
            }
        }
        return false;
    };
    // Tiles that show something, joined into runs along each band of tiles.
    for (int y = 0; y < height; y += SHOWN_TILE) {
        const double bandHeight = std::min(SHOWN_TILE, height - y);
        int runStart = -1;
        for (int x = 0; x < width; x += SHOWN_TILE) {
            const bool shown = shows(x, y);
            if (shown && runStart < 0) {
                runStart = x;
            } else if (!shown && runStart >= 0) {
                parts.push_back({double(runStart), double(y), double(x - runStart), bandHeight});
                runStart = -1;
            }
        }
        // A run still open at the right edge ends at the picture's width, not at a tile's. In a
        // picture 40 wide whose first tile is empty and the rest shown, the run starts at 16 and
        // is 24 wide.
        if (runStart >= 0) {
            parts.push_back({double(runStart), double(y), double(width - runStart), bandHeight});
        }
    }
}

const Renderer::KeptLayer* Renderer::keptLayerFor(const DisplayObject& object, const ColorTransform& ct,
                                                  const Matrix& toLayer, int width, int height) {
    if (!_signatureWriter.write(object, ct, toLayer, width, height, _signature)) {
        return nullptr;
    }
    KeptLayer* slot = nullptr;
    KeptLayer* freed = nullptr;
    // Each object has at most one slot, found by address. The first freed slot is noted on the
    // way, in case the object has none yet.
    for (KeptLayer& candidate : _keptLayers) {
        if (candidate.object == &object) {
            slot = &candidate;
            break;
        }
        if (freed == nullptr && candidate.object == nullptr) {
            freed = &candidate;
        }
    }
    if (slot == nullptr) {
        // A freed slot has no picture, so its old signature is never taken for this object's.
        slot = freed ? freed : &_keptLayers.emplace_back();
        slot->object = &object;
    }
    KeptLayer& kept = *slot;
    kept.used = true;
    // Signatures are compared value by value. A freed slot being taken over fails the null test
    // first and is filled anew.
    if (kept.picture != nullptr && kept.signature == _signature) {
        return &kept;
    }
    // Stored first, as layers drawn inside this one write signatures of their own meanwhile;
    // copied, not swapped, so that both lists keep the room they grew to.
    kept.signature = _signature;
    if (kept.picture == nullptr || kept.picture->width() != width || kept.picture->height() != height) {
        kept.picture = std::make_unique<BitmapData>(width, height, true, 0);
    }
    // Filling can reach layered descendants that come back into keptLayerFor and add slots. `kept`
    // stays valid because the slots are in a deque; a vector could move them.
    fillLayer(*kept.picture, object, toLayer, ct);
    findShownParts(*kept.picture, kept.shown);
    return &kept;
}

void Renderer::trimKeptLayers() {
    dropUnused(_keptLayers, &KeptLayer::object);
}

void Renderer::applyMask(const DisplayObject& object, const Matrix& toTarget, BitmapData& layer, int originX,
                         int originY) {
    const auto mask = object.mask();
    const int width = layer.width();
    const int height = layer.height();
    // The mask sits wherever it is in the tree; bring it into the object's frame first.
    const Matrix maskToObject = mask->concatenatedMatrix().then(object.concatenatedMatrix().inverted());
    // Read left to right. A mask 10 to the right of its object, with the object drawn at (30, 20)
    // and the layer's origin at (25, 15), lands at (10 + 30 - 25, 0 + 20 - 15) = (15, 5) in the
    // layer.
    const Matrix maskToLayer = maskToObject.then(toTarget).then(Matrix::translation(-originX, -originY));

    Layer& maskLayer = acquireLayer(width, height);
    // Calls drawContentAndChildren directly, as drawNode skips masks.
    drawInto(*maskLayer.picture, [&] { drawContentAndChildren(*mask, maskToLayer, 1); });
    {
        const BitmapData::Painting painting = layer.paint();
        cairo_t* cr = painting.context();
        // DEST_IN scales what the layer holds by the mask's alpha and ignores its colours: a pixel
        // of alpha 0.8 under a mask alpha of 0.5 ends at 0.4, and where the mask is empty the
        // layer is erased.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        setSourcePicture(cr, *maskLayer.picture, 0, 0);
        cairo_paint(cr);
    }
    maskLayer.inUse = false;
}

Renderer::Layer& Renderer::acquireLayer(int width, int height) {
    for (auto& layer : _layers) {
        // Only an exact size is reused, and the pixels still hold the earlier drawing, so a caller
        // must clear them, as drawInto does.
        if (!layer.inUse && layer.picture->width() == width && layer.picture->height() == height) {
            layer.inUse = true;
            return layer;
        }
    }
    _layers.push_back({std::make_unique<BitmapData>(width, height, true, 0), true});
    return _layers.back();
}

void Renderer::trimLayers() {
    // Drops the oldest layers first. This must wait until drawing is over, as it does not look at
    // the in-use flag and would leave references from acquireLayer dangling.
    while (_layers.size() > SPARE_LAYERS) {
        _layers.pop_front();
    }
}

void Renderer::setMatrix(cairo_t* cr, const Matrix& m) {
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    // Replaces the context's matrix and does not multiply into it, so `m` has to be the full map
    // to the target.
    cairo_set_matrix(cr, &matrix);
}

void Renderer::paintGraphics(const Graphics& graphics) {
    // The kept picture is laid at full opacity and holds the fills with their own smoothing, so
    // faded or force-smoothed drawings take the direct way.
    if (_cacheContent && _alpha >= 1 && !_forceSmoothing && paintCachedGraphics(graphics)) {
        return;
    }
    paintGraphicsOps(graphics);
}

bool Renderer::paintCachedGraphics(const Graphics& graphics) {
    const auto& ops = graphics.ops();
    // Any change to a fill's picture gives it a version above every other picture's, so the
    // highest version of the fills changes with each of them.
    std::uint64_t fillsVersion = 0;
    for (const GraphicsOp& op : ops) {
        if (op.fill.bitmap) {
            fillsVersion = std::max(fillsVersion, op.fill.bitmap->version());
        }
    }
    // Only the fraction of the position affects the pixels. A tx of 12.75 splits into 12 and 0.75,
    // and -3.25 into -4 and 0.75, so both can use the same picture, and moving by whole pixels
    // redraws nothing.
    const double wholeX = std::floor(_matrix.tx);
    const double wholeY = std::floor(_matrix.ty);
    if (!std::isfinite(wholeX) || !std::isfinite(wholeY)) {
        return false;
    }
    Matrix local = _matrix;
    local.tx -= wholeX;
    local.ty -= wholeY;
    // Mitred joints reach beyond the path by up to the miter length, other joints and caps by
    // the line's width, and anti-aliasing by a pixel.
    double reach = 2;
    for (const GraphicsOp& op : ops) {
        if (op.kind == GraphicsOp::Kind::Stroke) {
            const double scale = op.line.scaleMode == "none" || op.line.thickness <= 0
                                     ? 1
                                     : std::sqrt(std::abs(local.a * local.d - local.b * local.c));
            const double joint = op.line.joints == "miter" ? std::max(op.line.miterLimit, 1.0) : 1;
            // A miter-jointed line of thickness 4 with a limit of 3, drawn at scale 2, reaches 2 +
            // 4 * 3 * 2 = 26 pixels. Lines whose thickness ignores the scale use a scale of 1.
            reach = std::max(reach, 2 + std::max(op.line.thickness, 1.0) * joint * scale);
        }
    }
    const Rectangle bounds = local.apply(graphics.bounds());
    const int x0 = static_cast<int>(std::floor(bounds.x - reach));
    const int y0 = static_cast<int>(std::floor(bounds.y - reach));
    const int width = static_cast<int>(std::ceil(bounds.right() + reach)) - x0;
    const int height = static_cast<int>(std::ceil(bounds.bottom() + reach)) - y0;
    if (width > MAX_CACHED_SIDE || height > MAX_CACHED_SIDE) {
        return false;
    }
    // A drawing that the clip cuts is drawn each time: the cut changes how Cairo lays its paths
    // into pixels, and the picture would not show what drawing it shows.
    double cx1, cy1, cx2, cy2;
    cairo_save(_cr);
    cairo_identity_matrix(_cr);
    cairo_clip_extents(_cr, &cx1, &cy1, &cx2, &cy2);
    cairo_restore(_cr);
    if (wholeX + x0 < cx1 || wholeY + y0 < cy1 || wholeX + x0 + width > cx2 || wholeY + y0 + height > cy2) {
        return false;
    }
    const CachedDrawing& drawing = cachedDrawingFor(graphics, fillsVersion, local, x0, y0, width, height);
    // Nothing to show still counts as handled; returning false would send the empty drawing
    // through the direct way.
    if (drawing.picture == nullptr) {
        return true;
    }
    cairo_save(_cr);
    cairo_identity_matrix(_cr);
    setSourcePicture(_cr, *drawing.picture, wholeX + drawing.offsetX, wholeY + drawing.offsetY);
    cairo_paint(_cr);
    cairo_restore(_cr);
    return true;
}

Renderer::CachedDrawing& Renderer::cachedDrawingFor(const Graphics& graphics, std::uint64_t fillsVersion,
                                                    const Matrix& local, int x0, int y0, int width,
                                                    int height) {
    CachedDrawing* slot = nullptr;
    CachedDrawing* freed = nullptr;
    for (CachedDrawing& drawing : _cachedDrawings) {
        if (drawing.graphics != &graphics) {
            if (freed == nullptr && drawing.graphics == nullptr) {
                freed = &drawing;
            }
            continue;
        }
        // Exact comparison is intended: any difference in scale, turn or fraction could change the
        // anti-aliased edges. A slot for the same graphics that fails it is overwritten.
        if (drawing.version == graphics.version() && drawing.fillsVersion == fillsVersion &&
            drawing.a == local.a && drawing.b == local.b && drawing.c == local.c && drawing.d == local.d &&
            drawing.fractionX == local.tx && drawing.fractionY == local.ty) {
            drawing.used = true;
            return drawing;
        }
        slot = &drawing;
    }
    if (slot == nullptr) {
        slot = freed ? freed : &_cachedDrawings.emplace_back();
    }
    // Taken out before the slot is overwritten, so pixels of the right size are used again. For an
    // empty drawing the null picture is stored too, and later calls match it at once.
    std::unique_ptr<BitmapData> picture = std::move(slot->picture);
    if (graphics.empty() || width <= 0 || height <= 0) {
        picture.reset();
    } else if (picture == nullptr || picture->width() != width || picture->height() != height) {
        picture = std::make_unique<BitmapData>(width, height, true, 0);
    }
    *slot = {&graphics, graphics.version(), fillsVersion,       local.a, local.b, local.c, local.d,
             local.tx,  local.ty,           std::move(picture), x0,      y0,      true};
    if (slot->picture == nullptr) {
        return *slot;
    }
    // drawInto puts back only the context, while the object being painted still relies on its own
    // `_matrix`.
    const Matrix outerMatrix = _matrix;
    drawInto(*slot->picture, [&] {
        _matrix = local.then(Matrix::translation(-x0, -y0));
        setMatrix(_cr, _matrix);
        paintGraphicsOps(graphics);
    });
    _matrix = outerMatrix;
    return *slot;
}

void Renderer::trimCachedDrawings() {
    dropUnused(_cachedDrawings, &CachedDrawing::graphics);
}

void Renderer::paintGraphicsOps(const Graphics& graphics) {
    for (const auto& op : graphics.ops()) {
        switch (op.kind) {
        case GraphicsOp::Kind::Fill:
            cairo_new_path(_cr);
            appendCairoPath(_cr, op.path);
            cairo_set_fill_rule(_cr, CAIRO_FILL_RULE_EVEN_ODD);
            if (op.fill.bitmap) {
                cairo_pattern_t* pattern = op.fill.bitmap->pattern();
                configurePattern(pattern, op.fill.matrix.inverted(),
                                 op.fill.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD,
                                 op.fill.smooth || _forceSmoothing);
                cairo_set_source(_cr, pattern);
                // A bitmap source has no opacity setting, so the path becomes a clip and the
                // bitmap is painted through it with alpha. The break then leaves the switch, past
                // the plain fill below.
                if (_alpha < 1) {
                    cairo_save(_cr);
                    cairo_clip(_cr);
                    cairo_paint_with_alpha(_cr, _alpha);
                    cairo_restore(_cr);
                    break;
                }
            } else {
                setSourceColor(_cr, op.fill.color, op.fill.alpha * _alpha);
            }
            cairo_fill(_cr);
            break;
        case GraphicsOp::Kind::Stroke:
            cairo_new_path(_cr);
            appendCairoPath(_cr, op.path);
            applyCairoLineStyle(_cr, op.line, _alpha);
            if (op.line.scaleMode == "none" || op.line.thickness <= 0) {
                // Thickness in target pixels, whatever the scale.
                cairo_save(_cr);
                // Cairo stores the path already transformed, so changing the matrix now affects
                // only the pen and not the shape.
                cairo_identity_matrix(_cr);
                cairo_stroke(_cr);
                cairo_restore(_cr);
            } else {
                cairo_stroke(_cr);
            }
            break;
        case GraphicsOp::Kind::Triangles:
            paintTriangles(op);
            break;
        }
    }
}

void Renderer::paintTriangles(const GraphicsOp& op) {
    const Triangles& t = op.triangles;
    const std::size_t vertexCount = t.vertices.size() / 2;
    const std::size_t count = t.indices.empty() ? vertexCount : t.indices.size();
    // Texture coordinates must cover every vertex; otherwise the triangles are filled with the
    // plain colour.
    const bool textured = op.fill.bitmap && t.uvs.size() >= vertexCount * 2;
    const double texW = textured ? op.fill.bitmap->width() : 0;
    const double texH = textured ? op.fill.bitmap->height() : 0;
    if (!textured) {
        setSourceColor(_cr, op.fill.color, op.fill.alpha * _alpha);
    }
    const double scale = std::sqrt(std::abs(_matrix.a * _matrix.d - _matrix.b * _matrix.c));
    // One target pixel measured in local units: at scale 2 it is 0.5. A collapsed matrix gives 0,
    // avoiding a division by zero.
    const double seamReach = scale > 0 ? 1 / scale : 0;
    // Leftover corners that do not make a full triangle are ignored: 7 indices give 2 triangles.
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        Point p[3];
        double uv[6];
        bool valid = true;
        for (int k = 0; k < 3 && valid; ++k) {
            const std::size_t index = t.indices.empty() ? i + k : static_cast<std::size_t>(t.indices[i + k]);
            // A negative index would turn into a huge unsigned value, so this one comparison
            // rejects both ends. Only the triangle it belongs to is skipped.
            valid = index < vertexCount;
            if (valid) {
                p[k] = {t.vertices[2 * index], t.vertices[2 * index + 1]};
                if (textured) {
                    uv[2 * k] = t.uvs[2 * index] * texW;
                    uv[2 * k + 1] = t.uvs[2 * index + 1] * texH;
                }
            }
        }
        if (!valid) {
            continue;
        }
        Matrix textureToLocal;
        if (textured && !textureMap(uv, p, textureToLocal)) {
            continue;
        }
        // Neighbouring triangles would leave a faint seam of half-covered pixels between their
        // anti-aliased edges; each one reaches a pixel outwards so that they overlap instead.
        const Point centre{(p[0].x + p[1].x + p[2].x) / 3, (p[0].y + p[1].y + p[2].y) / 3};
        cairo_new_path(_cr);
        for (const Point& corner : p) {
            const double dx = corner.x - centre.x;
            const double dy = corner.y - centre.y;
            const double length = std::hypot(dx, dy);
            // Pushes the corner away from the centre by seamReach: a corner 10 away with a reach
            // of 0.5 gets a factor of 0.05 and ends 10.5 away. A corner on the centre has no
            // direction and stays.
            const double grow = length > 0 ? seamReach / length : 0;
            cairo_line_to(_cr, corner.x + dx * grow, corner.y + dy * grow);
        }
        cairo_close_path(_cr);
        if (!textured) {
            cairo_fill(_cr);
            continue;
        }
        cairo_pattern_t* pattern = op.fill.bitmap->pattern();
        // The texture map comes from the corners before they were pushed out, so the picture is
        // not stretched. PAD repeats the border pixels where the grown edge runs past the texture.
        configurePattern(pattern, textureToLocal.inverted(), CAIRO_EXTEND_PAD,
                         op.fill.smooth || _forceSmoothing);
        cairo_save(_cr);
        cairo_clip(_cr);
        cairo_set_source(_cr, pattern);
        cairo_paint_with_alpha(_cr, _alpha);
        cairo_restore(_cr);
    }
}

void Renderer::paintBitmap(const Bitmap& bitmap) {
    const BitmapData& data = *bitmap.bitmapData();
    if (_keepDrawings) {
        // An empty result means the bitmap has no turned copy for this matrix, and it is drawn
        // through the current matrix below.
        if (const auto turned = _turnedPictures.placed(data, _matrix)) {
            layOnTarget(turned->pattern, turned->x, turned->y, turned->width, turned->height);
            return;
        }
    }
    cairo_pattern_t* pattern = data.pattern();
    configurePattern(pattern, Matrix{}, CAIRO_EXTEND_NONE, bitmap.smoothing() || _forceSmoothing);
    cairo_set_source(_cr, pattern);
    cairo_new_path(_cr);
    cairo_rectangle(_cr, 0, 0, data.width(), data.height());
    if (_alpha >= 1) {
        cairo_fill(_cr);
        return;
    }
    cairo_save(_cr);
    cairo_clip(_cr);
    cairo_paint_with_alpha(_cr, _alpha);
    cairo_restore(_cr);
}

void Renderer::paintText(const TextField& field) {
    const Rectangle box = field.contentBounds();
    if (field.background()) {
        setSourceColor(_cr, field.backgroundColor(), _alpha);
        cairo_rectangle(_cr, box.x, box.y, box.width, box.height);
        cairo_fill(_cr);
    }
    if (field.border()) {
        setSourceColor(_cr, field.borderColor(), _alpha);
        cairo_set_line_width(_cr, 1);
        // A line is centred on its path, so the half-unit inset keeps it inside the box: with x =
        // 10 and width 100 the left line covers 10 to 11 and the right one 109 to 110.
        cairo_rectangle(_cr, box.x + 0.5, box.y + 0.5, box.width - 1, box.height - 1);
        cairo_stroke(_cr);
    }
    if (field.text().empty()) {
        return;
    }
    cairo_save(_cr);
    // Cuts text that overruns the field. The clip is set before the translation, while the
    // coordinates are still those of the box.
    cairo_rectangle(_cr, box.x, box.y, box.width, box.height);
    cairo_clip(_cr);
    const Point origin = field.textOrigin();
    cairo_translate(_cr, origin.x, origin.y);
    field.layout().draw(_cr, _alpha);
    cairo_restore(_cr);
}

void Renderer::paintPicture(const Picture& picture) {
    const SvgDocument& document = picture.document();
    if (!document.fitsRaster(_matrix)) {
        // Blown up far beyond any screen: the part in view is drawn each time instead of keeping pixels.
        cairo_save(_cr);
        cairo_identity_matrix(_cr);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cairo_clip_extents(_cr, &x1, &y1, &x2, &y2);
        const Rectangle visible{x1, y1, x2 - x1, y2 - y1};
        if (_alpha >= 1) {
            document.renderUnder(_cr, _matrix, visible);
        } else {
            // The document is drawn whole into a group and faded once, so its overlapping shapes
            // do not show through each other.
            cairo_push_group(_cr);
            document.renderUnder(_cr, _matrix, visible);
            cairo_pop_group_to_source(_cr);
            cairo_paint_with_alpha(_cr, _alpha);
        }
        cairo_restore(_cr);
        return;
    }
    const SvgDocument::Raster& raster = document.rasterFor(_matrix);
    // The raster already holds scale and turn; only the position is left to apply.
    const Matrix placement =
        Matrix::translation(-(_matrix.tx + raster.offsetX), -(_matrix.ty + raster.offsetY));
    // With tx = 100 and an offset of -8 the raster's first pixel belongs at 92, so the pattern is
    // shifted by -92. Smoothing is on because the position may fall between pixels.
    configurePattern(raster.pattern, placement, CAIRO_EXTEND_NONE, true);
    layOnTarget(raster.pattern, _matrix.tx + raster.offsetX, _matrix.ty + raster.offsetY,
                cairo_image_surface_get_width(raster.surface),
                cairo_image_surface_get_height(raster.surface));
}

void Renderer::layOnTarget(cairo_pattern_t* pattern, double x, double y, int width, int height) {
    cairo_save(_cr);
    // Cairo ties a source to the matrix in force when it is set, so the identity must come first.
    // The pattern's own matrix has to map target pixels to its pixels already.
    cairo_identity_matrix(_cr);
    cairo_set_source(_cr, pattern);
    cairo_new_path(_cr);
    cairo_rectangle(_cr, x, y, width, height);
    if (_alpha >= 1) {
        cairo_fill(_cr);
    } else {
        cairo_clip(_cr);
        cairo_paint_with_alpha(_cr, _alpha);
    }
    cairo_restore(_cr);
}

} // namespace platform::display
