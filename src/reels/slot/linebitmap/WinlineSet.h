#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "reels/slot/linebitmap/BitmapHolder.h"
#include "reels/slot/linebitmap/IWinlineGraphicFactory.h"

namespace slot::linebitmap {

// Win lines assembled from ready-made pictures: per floor a start and an end piece, and per gap
// one middle piece for each (start floor, end floor) that some line passes, shared by every
// line that passes it. The set shows only the window from the start pieces' left edge and
// `height` above floor 0; that window's corner is the set's origin, so every piece sits
// offsetX to the right and `height` below its place in line coordinates.
class WinlineSet final : public platform::display::DisplayObjectContainer {
    struct Token {
        explicit Token() = default;
    };

public:
    using LineTable = std::vector<std::vector<std::int32_t>>;

    // Builds every piece; all are visible until the first setVisibleLines or setVisibleLine.
    static std::shared_ptr<WinlineSet> create(LineTable winLines, std::int32_t numVisibleSymbols,
                                              IWinlineGraphicFactory& resource);
    WinlineSet(Token, LineTable winLines, std::int32_t numVisibleSymbols, IWinlineGraphicFactory& resource);

    // Shows these lines, the earlier in the list on top where they share a piece; none shows
    // every line. Indexes outside the table are passed over.
    void setVisibleLines(std::optional<std::vector<std::int32_t>> lines);
    // A line below 0 shows every line.
    void setVisibleLine(std::int32_t line);

    std::string className() const override { return "WinlineSet"; }

private:
    using MidKey = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

    void build(IWinlineGraphicFactory& resource);
    BitmapHolder& place(std::shared_ptr<platform::display::Bitmap> bitmap, double x, double y);
    void update();
    void restack(std::int32_t gap);
    BitmapHolder* startPiece(std::int32_t floor);
    BitmapHolder* endPiece(std::int32_t floor);

    LineTable _lines;
    std::int32_t _numLines;
    std::int32_t _numReels;
    std::int32_t _numStarts;
    std::int32_t _numMidSegments;
    std::int32_t _offsetX = 0;
    std::int32_t _strideX = 0;
    std::int32_t _strideY = 0;
    std::int32_t _height = 0;

    std::vector<std::unique_ptr<BitmapHolder>> _holders;
    std::vector<BitmapHolder*> _starts;
    std::vector<BitmapHolder*> _ends;
    std::map<MidKey, BitmapHolder*> _mids;
    // Per line and gap the middle piece it uses.
    std::vector<std::vector<BitmapHolder*>> _lineMids;
    // Per gap its middle pieces.
    std::vector<std::vector<BitmapHolder*>> _gapMids;
    std::vector<std::int32_t> _allLines;
    std::vector<std::int32_t> _visibleLines;
};

} // namespace slot::linebitmap
