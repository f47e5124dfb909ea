#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "reels/slot/spin/BlurredPictures.h"
#include "reels/slot/spin/IReelGraphic.h"
#include "reels/slot/spin/ISymbolSet.h"
#include "reels/slot/spin/ReelGraphicBase.h"

namespace slot::spin {

// Draws one reel as a strip: the pictures of the visible floors, shifted by the fraction of a
// floor the reel has moved, copied into a buffer that is blurred vertically by speed. At rest,
// depending on the freeze mode, crisp pictures per floor show over or instead of the strip.
class BasicReelGraphic final : public ReelGraphicBase, public IReelGraphic {
public:
    static constexpr std::int32_t FREEZE_MODE_BUFFER = 0;
    static constexpr std::int32_t FREEZE_MODE_SPRITES = 1;
    static constexpr std::int32_t FREEZE_MODE_SPRITES_AND_BUFFER = 2;

    BasicReelGraphic();

    // Takes the symbol set and builds the buffers from its size and its first picture.
    void init(std::shared_ptr<ISymbolSet> symbolSet, std::int32_t numFloors,
              std::int32_t desiredFreezeMode = FREEZE_MODE_SPRITES_AND_BUFFER,
              std::int32_t blurFadeExtent = 0);
    void createBuffer(std::int32_t symbolWidth, std::int32_t symbolHeight, std::int32_t numFloors,
                      bool transparent, std::int32_t desiredFreezeMode, std::uint32_t filterBorderColor,
                      std::int32_t blurFadeExtent = 0);
    // The picture's top row above the strip and its bottom row below it, for the blur to read.
    void setFilterBorder(const platform::display::BitmapData& bitmap);
    void setSolidColoredFilterBorder(std::uint32_t color);

    void update(const IReelSymbolMapper& reelSymbolMapper, double offset, double moveDistance,
                std::int32_t deltaDistanceHint) override;
    void getReelStopInfo(std::int32_t direction, ReelStopInfo& reelStopInfo) const override;
    std::shared_ptr<platform::display::DisplayObject> displayObject() const override {
        return _displayObject;
    }
    void setFreezeSymbolVisibility(std::int32_t floor, bool visible) override;
    void resetFreezeSymbolVisibility() override;

    // The vertical blur for pixels moved per frame: 0 below 1, then powers of two.
    static std::int32_t blurForPixelsPerFrame(double pixelsPerFrame);

    const std::shared_ptr<ISymbolSet>& symbolSet() const { return _symbolSet; }
    // A set of another picture size needs init.
    void setSymbolSet(std::shared_ptr<ISymbolSet> symbolSet) { _symbolSet = std::move(symbolSet); }
    std::int32_t symbolWidth() const { return _symbolWidth; }
    std::int32_t symbolHeight() const { return _symbolHeight; }
    std::int32_t numFloors() const { return _numFloors; }
    std::int32_t freezeMode() const { return _freezeMode; }
    std::int32_t windowHeight() const { return _windowHeight; }
    std::int32_t blurFadeExtent() const { return _blurFadeExtent; }
    // The strip as last drawn, blurred; for tests and tools.
    const std::shared_ptr<platform::display::BitmapData>& blurredBuffer() const { return _blurred; }

private:
    // Rows of the strip copied from one symbol picture of the set's size.
    struct StripSegment {
        std::size_t picture;
        std::int32_t targetRow;
        std::int32_t sourceRow;
        std::int32_t rows;
    };

    // The index in the set of the picture the mappers choose for a floor; −1 for none.
    std::int32_t pictureIndexFor(const IReelSymbolMapper& reelSymbolMapper, std::int32_t floor) const;
    const std::shared_ptr<platform::display::BitmapData>&
    pictureFor(const IReelSymbolMapper& reelSymbolMapper, std::int32_t floor) const;
    void drawStrip(const IReelSymbolMapper& reelSymbolMapper, double offset);
    void blurStrip(double moveDistance);
    void showRest(const IReelSymbolMapper& reelSymbolMapper, bool atRest);
    void updateRestVisibility();

    std::shared_ptr<ISymbolSet> _symbolSet;
    std::int32_t _symbolWidth = 0;
    std::int32_t _symbolHeight = 0;
    std::int32_t _numFloors = 0;
    std::int32_t _freezeMode = FREEZE_MODE_BUFFER;
    std::int32_t _windowHeight = 0;
    std::int32_t _blurFadeExtent = 0;
    std::shared_ptr<platform::display::BitmapData> _strip;
    std::shared_ptr<platform::display::BitmapData> _blurred;
    std::shared_ptr<platform::display::Bitmap> _blurredBitmap;
    std::vector<std::shared_ptr<platform::display::Bitmap>> _restPictures;
    std::vector<bool> _visibilityMask;
    bool _restShown = true;
    std::int32_t _firstFloor = 0;
    std::int32_t _lastFloor = 0;
    std::vector<StripSegment> _segments;
    BlurredPictures _blurredPictures;
    std::shared_ptr<platform::display::Sprite> _displayObject = std::make_shared<platform::display::Sprite>();
};

} // namespace slot::spin
