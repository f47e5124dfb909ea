#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/ContentPainter.h"
#include "platform/display/FilterProcessor.h"
#include "platform/display/LayerSignature.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/display/TurnedPictures.h"

#include <cairo.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace platform::display {

struct GraphicsOp;
class DisplayObject;
class Stage;

// Draws display trees with Cairo. Objects with filters, a mask or a colour transform other
// than plain opacity, and containers faded as a group, are drawn into a layer of their own
// first; everything else goes straight to the target. Layers are kept for reuse, so a steady
// frame allocates no pixels. A filtered or tinted layer is kept as a picture while nothing it
// is made of changes (its content, its filters, the scale and place within a pixel it is drawn
// at), and laid only where it shows something. A bitmap turned by quarter turns at its own size
// is laid from a copy kept turned. The vector drawing of an object cached as a bitmap is drawn once
// into a picture and that picture is laid on the target while the drawing, its scale and turn
// and its place within a pixel stay the same.
class Renderer : private ContentPainter {
public:
    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The stage's background and tree, into a picture of the stage's size (or clipped to it).
    void renderStage(const Stage& stage, BitmapData& target);
    // One object in its own coordinates (its own placement, opacity and colour transform are
    // not applied) through `matrix` onto the target's current drawing.
    void renderObject(const DisplayObject& object, cairo_t* target, const Matrix& matrix,
                      const ColorTransform* colorTransform, bool smoothing);

private:
    struct Layer {
        std::unique_ptr<BitmapData> picture;
        bool inUse;
    };
    // A surface's drawing as a picture, for the same pictures in its fills and a matrix of the
    // same a, b, c, d and the same fractions of tx and ty; laid at the whole pixels of tx and ty
    // plus the offset. A slot whose graphics is null is free for the next drawing.
    struct CachedDrawing {
        const Graphics* graphics = nullptr;
        std::uint64_t version = 0;
        std::uint64_t fillsVersion = 0;
        double a = 0, b = 0, c = 0, d = 0, fractionX = 0, fractionY = 0;
        std::unique_ptr<BitmapData> picture;
        int offsetX = 0;
        int offsetY = 0;
        bool used = false;
    };
    // A layer's finished pixels (content, colour transform and filters) and what they were made
    // of. A slot whose object is null is free for the next layer.
    struct KeptLayer {
        const DisplayObject* object = nullptr;
        std::vector<double> signature;
        std::unique_ptr<BitmapData> picture;
        // The parts of the picture that are not fully transparent; only they are laid on the target.
        std::vector<Rectangle> shown;
        bool used = false;
    };

    void drawNode(const DisplayObject& object, const Matrix& parentToTarget, double alpha);
    void drawContentAndChildren(const DisplayObject& object, const Matrix& toTarget, double alpha);
    void drawLayered(const DisplayObject& object, const Matrix& toTarget, double alpha,
                     const ColorTransform& colorTransform);
    // Clears the layer and draws the object's content and children into it, tinted and filtered.
    void fillLayer(BitmapData& layer, const DisplayObject& object, const Matrix& toLayer,
                   const ColorTransform& colorTransform);
    // Runs draw with the picture's own context, cleared, in place of the current one.
    template <typename Draw> void drawInto(BitmapData& picture, Draw draw);
    // The picture at (x0, y0) over the target; only the given parts of it when there are any.
    void composite(const BitmapData& picture, int x0, int y0, double alpha,
                   const std::vector<Rectangle>* parts);
    // Rectangles of the picture that hold every pixel of it that is not fully transparent.
    static void findShownParts(const BitmapData& picture, std::vector<Rectangle>& parts);
    // The kept layer of the object, drawn again when what it is made of changed; null when the
    // layer cannot be kept.
    const KeptLayer* keptLayerFor(const DisplayObject& object, const ColorTransform& colorTransform,
                                  const Matrix& toLayer, int width, int height);
    void trimKeptLayers();
    bool needsLayer(const DisplayObject& object, const ColorTransform& colorTransform) const;
    void applyMask(const DisplayObject& object, const Matrix& toTarget, BitmapData& layer, int originX,
                   int originY);
    Layer& acquireLayer(int width, int height);
    void trimLayers();
    static void setMatrix(cairo_t* cr, const Matrix& m);

    void paintGraphics(const Graphics& graphics) override;
    void paintGraphicsOps(const Graphics& graphics);
    // False when the drawing cannot be kept as a picture (too large, or cut by the clip).
    bool paintCachedGraphics(const Graphics& graphics);
    CachedDrawing& cachedDrawingFor(const Graphics& graphics, std::uint64_t fillsVersion, const Matrix& local,
                                    int x0, int y0, int width, int height);
    void trimCachedDrawings();
    void paintBitmap(const Bitmap& bitmap) override;
    void paintTriangles(const GraphicsOp& op);
    void paintText(const TextField& field) override;
    void paintPicture(const Picture& picture) override;
    // The pattern over a rectangle in target pixels, at the current opacity.
    void layOnTarget(cairo_pattern_t* pattern, double x, double y, int width, int height);

    cairo_t* _cr = nullptr;
    Matrix _matrix;
    double _alpha = 1;
    bool _forceSmoothing = false;
    bool _keepDrawings = false;
    bool _cacheContent = false;
    std::vector<CachedDrawing> _cachedDrawings;
    std::deque<Layer> _layers;
    std::deque<KeptLayer> _keptLayers;
    LayerSignature _signatureWriter;
    std::vector<double> _signature;
    FilterProcessor _filters;
    TurnedPictures _turnedPictures;
};

} // namespace platform::display
