#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/SvgDocument.h"

namespace platform::display {

// A display object showing one vector picture of the art at its size.
class Picture : public DisplayObject {
public:
    explicit Picture(SvgDocumentPtr document) : _document(std::move(document)) {}

    const SvgDocument& document() const { return *_document; }

    Rectangle contentBounds() const override { return {0, 0, _document->width(), _document->height()}; }
    bool contentHit(Point local) const override { return contentBounds().contains(local.x, local.y); }
    void paintContent(ContentPainter& painter) const override;
    std::string className() const override { return "Picture"; }

private:
    SvgDocumentPtr _document;
};

} // namespace platform::display
