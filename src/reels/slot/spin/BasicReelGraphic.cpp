/*
 * Draws one reel as a strip of symbol pictures with motion blur, and can swap in separate pictures
 * per floor while the reel rests. init() takes the symbol set and calls createBuffer(), which sets
 * up the buffers and display children. Each update() then draws the visible floors into _strip,
 * blurs that into _blurred, which is the buffer on display, and in the two sprite modes switches
 * the rest pictures. drawStrip() leaves _segments for blurStrip() and the floor range for
 * getReelStopInfo(), so it has to run before them.
 */
#include "reels/slot/spin/BasicReelGraphic.h"

#include <algorithm>
#include <cmath>

#include "reels/slot/spin/StripPixels.h"
#include "reels/utils/Int32.h"
#include "reels/utils/MathExt.h"

namespace slot::spin {

namespace {

using platform::display::BitmapData;
using platform::display::Rectangle;

} // namespace

BasicReelGraphic::BasicReelGraphic() = default;

void BasicReelGraphic::init(std::shared_ptr<ISymbolSet> symbolSet, std::int32_t numFloors,
                            std::int32_t desiredFreezeMode, std::int32_t blurFadeExtent) {
    _symbolSet = std::move(symbolSet);
    const std::vector<std::shared_ptr<BitmapData>>& pictures = _symbolSet->bitmapDatas();
    // The first picture decides transparency for the whole reel; without pictures the buffers are
    // opaque and the border keeps its fill colour.
    const std::shared_ptr<BitmapData> first = pictures.empty() ? nullptr : pictures.front();
    createBuffer(_symbolSet->width(), _symbolSet->height(), numFloors, first && first->transparent(),
                 desiredFreezeMode, 0, blurFadeExtent);
    if (first) {
        setFilterBorder(*first);
    }
    _blurredPictures.prepare(pictures);
}

void BasicReelGraphic::createBuffer(std::int32_t symbolWidth, std::int32_t symbolHeight,
                                    std::int32_t numFloors, bool transparent, std::int32_t desiredFreezeMode,
                                    std::uint32_t filterBorderColor, std::int32_t blurFadeExtent) {
    // Drops the children of an earlier call, so the graphic can be set up again.
    _displayObject->removeChildren();
    _symbolWidth = symbolWidth;
    _symbolHeight = symbolHeight;
    _numFloors = std::max(numFloors, 0);
    _blurFadeExtent = std::max(blurFadeExtent, 0);
    _windowHeight = symbolHeight * _numFloors;
    // One border row and the fade rows lie on each side of the window: 3 floors of 100 with a fade
    // of 20 need 300 + 2 + 40 = 342 rows.
    const std::int32_t bufferHeight = _windowHeight + 2 + 2 * _blurFadeExtent;
    // Transparent pictures would let the strip show through the rest pictures.
    _freezeMode = transparent && desiredFreezeMode == FREEZE_MODE_SPRITES_AND_BUFFER ? FREEZE_MODE_SPRITES
                                                                                     : desiredFreezeMode;

    _strip = std::make_shared<BitmapData>(symbolWidth, bufferHeight, transparent, filterBorderColor);
    _blurred = std::make_shared<BitmapData>(symbolWidth, bufferHeight, transparent, filterBorderColor);
    _blurredBitmap = std::make_shared<platform::display::Bitmap>(_blurred, true);
    // Rows 1 to height − 2 show, row 1 at the fade's top: without a scrolling view the clip
    // rectangle does the cut and the placement the shift.
    _blurredBitmap->setClipRect(Rectangle{0, 1, static_cast<double>(symbolWidth), bufferHeight - 2.0});
    // Brings the window's first row, 1 + fade, to y 0.
    _blurredBitmap->setY(-_blurFadeExtent - 1);
    _displayObject->addChild(_blurredBitmap);

    _segments.clear();
    _segments.reserve(static_cast<std::size_t>(_numFloors) + 2);
    _restPictures.clear();
    _visibilityMask.assign(static_cast<std::size_t>(_numFloors), true);
    _firstFloor = 0;
    _lastFloor = 0;
    if (_freezeMode == FREEZE_MODE_SPRITES || _freezeMode == FREEZE_MODE_SPRITES_AND_BUFFER) {
        // Starts in the resting state, and the visibility set below matches it, because showRest()
        // changes visibility only when this flag flips.
        _restShown = true;
        for (std::int32_t floor = 0; floor < _numFloors; ++floor) {
            auto picture = std::make_shared<platform::display::Bitmap>(nullptr, true);
            picture->setY(floor * symbolHeight);
            // Added after the blurred bitmap, so the rest pictures lie above it.
            _displayObject->addChild(picture);
            _restPictures.push_back(std::move(picture));
        }
        _blurredBitmap->setVisible(_freezeMode != FREEZE_MODE_SPRITES);
    }
}

// Fills the strip's first and last row, which the clip rectangle hides. drawStrip() writes only
// window rows, so the border lasts from frame to frame.
void BasicReelGraphic::setFilterBorder(const BitmapData& bitmap) {
    if (!_strip) {
        return;
    }
    const double width = bitmap.width();
    _strip->copyPixels(bitmap, Rectangle{0, 0, width, 1}, {0, 0});
    _strip->copyPixels(bitmap, Rectangle{0, bitmap.height() - 1.0, width, 1}, {0, _strip->height() - 1.0});
}

void BasicReelGraphic::setSolidColoredFilterBorder(std::uint32_t color) {
    if (!_strip) {
        return;
    }
    _strip->fillRect(Rectangle{0, 0, static_cast<double>(_strip->width()), 1}, color);
    _strip->fillRect(Rectangle{0, _strip->height() - 1.0, static_cast<double>(_strip->width()), 1}, color);
}

void BasicReelGraphic::update(const IReelSymbolMapper& reelSymbolMapper, double offset, double moveDistance,
                              std::int32_t) {
    if (!_strip || !_symbolSet) {
        return;
    }
    drawStrip(reelSymbolMapper, offset);
    blurStrip(moveDistance);
    if (_freezeMode == FREEZE_MODE_SPRITES || _freezeMode == FREEZE_MODE_SPRITES_AND_BUFFER) {
        showRest(reelSymbolMapper, moveDistance == 0 && offset == 0);
    }
}

void BasicReelGraphic::drawStrip(const IReelSymbolMapper& reelSymbolMapper, double offset) {
    // A moving reel shows one floor more than a resting one. With 3 floors, offset 0 draws floors
    // 0 to 2, offset 0.25 draws 0 to 3 and offset -0.25 draws -1 to 2.
    _firstFloor = offset >= 0 ? 0 : -1;
    _lastFloor = _firstFloor + _numFloors - (offset == 0 ? 1 : 0);
    // Only the first y is rounded; the others follow in whole symbol heights, so neighbouring
    // pictures meet without a gap or an overlap.
    auto y = static_cast<std::int32_t>(std::floor((_firstFloor - offset) * _symbolHeight + 0.5));
    const std::int32_t windowTop = 1 + _blurFadeExtent;
    const std::vector<std::shared_ptr<BitmapData>>& pictures = _symbolSet->bitmapDatas();
    _segments.clear();
    for (std::int32_t floor = _firstFloor; floor <= _lastFloor; ++floor, y += _symbolHeight) {
        const std::int32_t index = pictureIndexFor(reelSymbolMapper, floor);
        // Cuts the picture to the window: at height 100 and offset 0.25, floor 0 starts at y -25,
        // so 25 rows are skipped and 75 are drawn from window row 0.
        const std::int32_t skipped = y < 0 ? -y : 0;
        const std::int32_t row = std::max(y, 0);
        const std::int32_t rows = std::min(_symbolHeight - skipped, _windowHeight - row);
        if (index < 0 || rows <= 0) {
            continue;
        }
        const BitmapData& picture = *pictures[index];
        StripPixels::copyRows(picture, skipped, rows, *_strip, windowTop + row);
        // Only a picture that fills the strip's width and the floor's height gives whole rows
        // whose blur can come from its blurred copy.
        if (picture.width() == _strip->width() && picture.height() == _symbolHeight) {
            _segments.push_back({static_cast<std::size_t>(index), windowTop + row, skipped, rows});
        }
    }
}

// Rounds the speed to a power of two, going up from halfway: 40 lies 8 above 32, less than 16, and
// gives 32, while 48 gives 64. Below 1 the result is 0, and the sign plays no part.
std::int32_t BasicReelGraphic::blurForPixelsPerFrame(double pixelsPerFrame) {
    const double p = std::abs(pixelsPerFrame);
    const std::int32_t n = p < 1 ? 0 : utils::MathExt::nearestLowerPow2(utils::toInt32(p));
    return p - n >= n / 2 ? 2 * n : n;
}

void BasicReelGraphic::blurStrip(double moveDistance) {
    const std::int32_t blur = blurForPixelsPerFrame(moveDistance * _symbolHeight);
    if (blur == 0) {
        StripPixels::copyRows(*_strip, 0, _strip->height(), *_blurred, 0);
        return;
    }
    // A row whose whole blur window lies inside one picture blurs to that picture's blurred row;
    // only the rows near the edges of the pictures are blurred here.
    const std::int32_t radius = blur / 2;
    const std::vector<std::shared_ptr<BitmapData>>& pictures = _symbolSet->bitmapDatas();
    std::int32_t blurredUpTo = 0;
    // The segments run from top to bottom, and blurredUpTo marks the first row not yet written.
    // For target row 21, source row 25, 75 rows and radius 8, rows 29 to 87 are copied from source
    // row 33 on, and the rows before 29 are blurred here.
    for (const StripSegment& segment : _segments) {
        const std::int32_t first = segment.targetRow + radius;
        const std::int32_t end = segment.targetRow + segment.rows - radius;
        // A piece too short for a full blur window is left to the next blurRows() call, as
        // blurredUpTo does not move.
        if (first >= end) {
            continue;
        }
        StripPixels::blurRows(*_strip, *_blurred, blur, blurredUpTo, first);
        const BitmapData& blurred = _blurredPictures.get(segment.picture, pictures[segment.picture], blur);
        StripPixels::copyRows(blurred, segment.sourceRow + radius, end - first, *_blurred, first);
        blurredUpTo = end;
    }
    StripPixels::blurRows(*_strip, *_blurred, blur, blurredUpTo, _strip->height());
}

void BasicReelGraphic::showRest(const IReelSymbolMapper& reelSymbolMapper, bool atRest) {
    // Visibility changes only when rest begins or ends, but the pictures are set on every resting
    // update, since the mapper may give other symbols.
    if (atRest != _restShown) {
        _restShown = atRest;
        updateRestVisibility();
    }
    if (!atRest) {
        return;
    }
    for (std::int32_t floor = 0; floor < _numFloors; ++floor) {
        _restPictures[floor]->setBitmapData(pictureFor(reelSymbolMapper, floor));
    }
}

void BasicReelGraphic::updateRestVisibility() {
    // With FREEZE_MODE_SPRITES_AND_BUFFER the strip stays visible beneath the rest pictures.
    _blurredBitmap->setVisible(!(_restShown && _freezeMode == FREEZE_MODE_SPRITES));
    for (std::size_t floor = 0; floor < _restPictures.size(); ++floor) {
        _restPictures[floor]->setVisible(_restShown && _visibilityMask[floor]);
    }
}

// Maps the floor's symbol through the graphic mapper to a picture index; an index outside the list
// or an empty slot gives -1, which callers treat as nothing to draw.
std::int32_t BasicReelGraphic::pictureIndexFor(const IReelSymbolMapper& reelSymbolMapper,
                                               std::int32_t floor) const {
    const std::int32_t index = _transform.graphicMapper->getSymbol(reelSymbolMapper.getSymbol(floor));
    const std::vector<std::shared_ptr<BitmapData>>& pictures = _symbolSet->bitmapDatas();
    if (index < 0 || static_cast<std::size_t>(index) >= pictures.size() || !pictures[index]) {
        return -1;
    }
    return index;
}

const std::shared_ptr<BitmapData>& BasicReelGraphic::pictureFor(const IReelSymbolMapper& reelSymbolMapper,
                                                                std::int32_t floor) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::shared_ptr<BitmapData> none;
    const std::int32_t index = pictureIndexFor(reelSymbolMapper, floor);
    return index < 0 ? none : _symbolSet->bitmapDatas()[index];
}

void BasicReelGraphic::getReelStopInfo(std::int32_t direction, ReelStopInfo& reelStopInfo) const {
    // Both cut distances depend on the range of the latest drawStrip(): with 3 floors, the forward
    // one is 3 at offset 0 and 4 at offset 0.25.
    if (direction < 0) {
        reelStopInfo.cutAbsDistance = 1 - _firstFloor;
        reelStopInfo.stopAbsDistance = _numFloors - 1;
    } else {
        reelStopInfo.cutAbsDistance = _lastFloor + 1;
        reelStopInfo.stopAbsDistance = 0;
    }
}

void BasicReelGraphic::setFreezeSymbolVisibility(std::int32_t floor, bool visible) {
    if (floor < 0 || static_cast<std::size_t>(floor) >= _visibilityMask.size()) {
        return;
    }
    // The mask is kept even while the reel moves or has no rest pictures; updateRestVisibility()
    // applies it when the reel comes to rest.
    _visibilityMask[floor] = visible;
    if (static_cast<std::size_t>(floor) < _restPictures.size()) {
        _restPictures[floor]->setVisible(visible && _restShown);
    }
}

void BasicReelGraphic::resetFreezeSymbolVisibility() {
    std::fill(_visibilityMask.begin(), _visibilityMask.end(), true);
    for (std::size_t floor = 0; floor < _restPictures.size(); ++floor) {
        _restPictures[floor]->setVisible(_restShown);
    }
}

} // namespace slot::spin
