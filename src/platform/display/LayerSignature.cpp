/*
 * Flattens a display tree into a list of doubles that can be compared with an earlier list. After
 * a header for the layer itself, writeBody and writeNode call each other down the tree, each
 * appending as it goes. Content is reached by passing this object as the painter to paintContent,
 * and the paint methods then append identities and versions where a real painter would draw. _out
 * and _keepable carry state across those callbacks, so one instance serves one write at a time. A
 * false from any depth ends the walk and leaves a partial list in the output.
 */
#include "platform/display/LayerSignature.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/GradientBevelFilter.h"
#include "platform/display/Graphics.h"
#include "platform/display/Picture.h"

#include <cstdint>

namespace platform::display {

namespace {

// Addresses fit a double's mantissa exactly on the platforms we run on.
double identity(const void* address) {
    return static_cast<double>(reinterpret_cast<std::uintptr_t>(address));
}

// Every parameter the filtered pixels depend on; false for a filter of a kind not known here.
bool writeFilter(const BitmapFilter& filter, std::vector<double>& out) {
    // The leading 1, 2 or 3 keeps the kinds apart, so one filter's numbers cannot match another
    // kind's.
    if (const auto* blur = dynamic_cast<const BlurFilter*>(&filter)) {
        out.insert(out.end(), {1, blur->blurX, blur->blurY, double(blur->quality)});
        return true;
    }
    if (const auto* glow = dynamic_cast<const GlowFilter*>(&filter)) {
        out.insert(out.end(), {2, double(glow->color), glow->alpha, glow->blurX, glow->blurY, glow->strength,
                               double(glow->quality), double(glow->inner), double(glow->knockout)});
        return true;
    }
    if (const auto* bevel = dynamic_cast<const GradientBevelFilter*>(&filter)) {
        // The four sizes come before the variable parts to fix where each ends. Without them,
        // colours {1, 2} with alphas {3} would flatten to the same numbers as colours {1} with
        // alphas {2, 3}.
        out.insert(out.end(), {3, bevel->distance, bevel->angle, bevel->blurX, bevel->blurY, bevel->strength,
                               double(bevel->quality), double(bevel->knockout), double(bevel->type.size()),
                               double(bevel->colors.size()), double(bevel->alphas.size()),
                               double(bevel->ratios.size())});
        out.insert(out.end(), bevel->type.begin(), bevel->type.end());
        out.insert(out.end(), bevel->colors.begin(), bevel->colors.end());
        out.insert(out.end(), bevel->alphas.begin(), bevel->alphas.end());
        out.insert(out.end(), bevel->ratios.begin(), bevel->ratios.end());
        return true;
    }
    return false;
}

} // namespace

bool LayerSignature::write(const DisplayObject& root, const ColorTransform& colorTransform,
                           const Matrix& toLayer, int width, int height, std::vector<double>& out) {
    _out = &out;
    out.clear();
    // The root goes through writeBody, not writeNode, so its own matrix, alpha and visibility are
    // not written; toLayer and colorTransform stand in for them.
    out.insert(out.end(), {identity(&root), double(width), double(height)});
    writeMatrix(toLayer);
    // A fade alone is applied when the layer is laid down, not to its pixels.
    if (colorTransform.isAlphaOnly()) {
        // The flag says whether eight transform numbers follow. With 0 the alpha is left out, so a
        // layer that only fades keeps an equal signature.
        out.push_back(0);
    } else {
        out.push_back(1);
        writeColorTransform(colorTransform);
    }
    const bool keepable = writeBody(root);
    _out = nullptr;
    return keepable;
}

bool LayerSignature::writeNode(const DisplayObject& object) {
    std::vector<double>& out = *_out;
    out.push_back(identity(&object));
    // A hidden object or a mask adds just its identity and a 0, and its subtree is skipped.
    // Changes inside it leave the signature equal, and a text field there does not make the layer
    // unkeepable.
    if (!object.visible() || object.isMask()) {
        out.push_back(0);
        return true;
    }
    out.push_back(1);
    writeMatrix(object.matrix());
    out.push_back(object.alpha());
    writeColorTransform(object.colorTransform());
    return writeBody(object);
}

bool LayerSignature::writeBody(const DisplayObject& object) {
    if (object.mask()) {
        return false;
    }
    std::vector<double>& out = *_out;
    out.push_back(double(object.filters().size()));
    for (const auto& filter : object.filters()) {
        if (!writeFilter(*filter, out)) {
            return false;
        }
    }
    if (const auto& clip = object.clipRect()) {
        out.insert(out.end(), {1, clip->x, clip->y, clip->width, clip->height});
    } else {
        out.push_back(0);
    }
    if (const auto& background = object.opaqueBackground()) {
        out.insert(out.end(), {1, double(*background)});
    } else {
        out.push_back(0);
    }
    // Set right before paintContent and read right after it, because the recursion into children
    // below sets it again for each of them.
    _keepable = true;
    object.paintContent(*this);
    if (!_keepable) {
        return false;
    }
    const auto* children = object.childList();
    // A null child list counts as zero. The count marks where the children end, so a nested object
    // cannot pass for a sibling.
    out.push_back(children ? double(children->size()) : 0);
    if (children) {
        for (const auto& child : *children) {
            if (!writeNode(*child)) {
                return false;
            }
        }
    }
    return true;
}

void LayerSignature::writeMatrix(const Matrix& m) {
    _out->insert(_out->end(), {m.a, m.b, m.c, m.d, m.tx, m.ty});
}

void LayerSignature::writeColorTransform(const ColorTransform& ct) {
    _out->insert(_out->end(), {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier,
                               ct.redOffset, ct.greenOffset, ct.blueOffset, ct.alphaOffset});
}

void LayerSignature::paintGraphics(const Graphics& graphics) {
    _out->insert(_out->end(), {identity(&graphics), double(graphics.version())});
    // Bitmap fills are listed with their own version, so a change counted only by the bitmap still
    // shows.
    for (const GraphicsOp& op : graphics.ops()) {
        if (op.fill.bitmap) {
            _out->insert(_out->end(), {identity(op.fill.bitmap.get()), double(op.fill.bitmap->version())});
        }
    }
}

void LayerSignature::paintBitmap(const Bitmap& bitmap) {
    const BitmapData* data = bitmap.bitmapData().get();
    // A bitmap without data writes identity 0 and version 0.
    _out->insert(_out->end(),
                 {identity(data), data ? double(data->version()) : 0, double(bitmap.smoothing())});
}

void LayerSignature::paintText(const TextField&) {
    // A field's formats can change while its text stays; fields are drawn each time.
    _keepable = false;
}

void LayerSignature::paintPicture(const Picture& picture) {
    // The document's address alone stands for its contents, which relies on a document not
    // changing in place.
    _out->push_back(identity(&picture.document()));
}

} // namespace platform::display
