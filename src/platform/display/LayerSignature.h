#pragma once

#include "platform/display/ColorTransform.h"
#include "platform/display/ContentPainter.h"
#include "platform/display/Matrix.h"

#include <vector>

namespace platform::display {

class DisplayObject;

// What the pixels of an object's layer are made of, as a list of numbers: the layer's size and
// the object's placement within it, its colour transform when the layer carries it, its filters,
// and for every object drawn into the layer its placement, look and content versions in drawing
// order. Two equal signatures give the same pixels, so a kept layer is good while its signature is.
class LayerSignature : private ContentPainter {
public:
    // The signature of `root` drawn through toLayer into a layer of width × height; false when
    // the layer cannot be kept: a mask in it lies elsewhere in the tree and may move on its own,
    // a text field or a filter of an unknown kind may change without a trace here.
    bool write(const DisplayObject& root, const ColorTransform& colorTransform, const Matrix& toLayer,
               int width, int height, std::vector<double>& out);

private:
    // The object's own look, content and children; false when the layer cannot be kept.
    bool writeBody(const DisplayObject& object);
    bool writeNode(const DisplayObject& object);
    void writeMatrix(const Matrix& m);
    void writeColorTransform(const ColorTransform& ct);

    void paintGraphics(const Graphics& graphics) override;
    void paintBitmap(const Bitmap& bitmap) override;
    void paintText(const TextField& field) override;
    void paintPicture(const Picture& picture) override;

    std::vector<double>* _out = nullptr;
    bool _keepable = true;
};

} // namespace platform::display
