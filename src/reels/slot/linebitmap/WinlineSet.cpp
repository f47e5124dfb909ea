/*
 * Assembles win lines from shared bitmap pieces and shows a chosen subset of them. create()
 * constructs the set and then runs build(), which makes the pieces and records which middle piece
 * a line uses in each gap. setVisibleLines() and setVisibleLine() replace the list of shown lines
 * and call update(), which derives every piece's visible flag from that list. With more than one
 * line listed, restack() then reorders the shown middle pieces gap by gap.
 */
#include "reels/slot/linebitmap/WinlineSet.h"

#include <algorithm>
#include <numeric>

namespace slot::linebitmap {

std::shared_ptr<WinlineSet> WinlineSet::create(LineTable winLines, std::int32_t numVisibleSymbols,
                                               IWinlineGraphicFactory& resource) {
    auto set = std::make_shared<WinlineSet>(Token{}, std::move(winLines), numVisibleSymbols, resource);
    // Children can be adopted only once the set is owned.
    set->build(resource);
    return set;
}

// The table is moved into _lines first, so the counts read _lines and rely on it being declared
// before them. The reel count comes from the first line; build() still checks each line's own
// length.
WinlineSet::WinlineSet(Token, LineTable winLines, std::int32_t numVisibleSymbols,
                       IWinlineGraphicFactory& resource)
    : _lines(std::move(winLines)), _numLines(static_cast<std::int32_t>(_lines.size())),
      _numReels(_lines.empty() ? 0 : static_cast<std::int32_t>(_lines.front().size())),
      _numStarts(std::max(numVisibleSymbols, 0)), _numMidSegments(std::max(_numReels - 1, 0)),
      _offsetX(resource.getOffsetX()), _strideX(resource.getStrideX()), _strideY(resource.getStrideY()),
      _height(resource.getHeight()) {
    _allLines.resize(static_cast<std::size_t>(_numLines));
    std::iota(_allLines.begin(), _allLines.end(), 0);
    // With 5 reels there are 4 gaps, so strideX 100 and offsetX 10 give a width of 4 · 100 + 2 ·
    // 10 = 420.
    setClipRect(platform::display::Rectangle{0, 0,
                                             static_cast<double>(_numMidSegments) * _strideX + 2.0 * _offsetX,
                                             static_cast<double>(_numStarts - 1) * _strideY + 2.0 * _height});
}

void WinlineSet::build(IWinlineGraphicFactory& resource) {
    for (std::int32_t floor = 0; floor < _numStarts; ++floor) {
        const double y = static_cast<double>(floor) * _strideY - _height;
        _starts.push_back(&place(resource.createStartBitmap(), -_offsetX, y));
        _ends.push_back(
            &place(resource.createEndBitmap(), static_cast<double>(_numMidSegments) * _strideX, y));
    }
    _lineMids.assign(static_cast<std::size_t>(_numLines),
                     std::vector<BitmapHolder*>(_numMidSegments, nullptr));
    _gapMids.assign(static_cast<std::size_t>(_numMidSegments), {});
    // From the last line to the first, so that a piece lies above those whose highest user is
    // a higher line.
    for (std::int32_t line = _numLines - 1; line >= 0; --line) {
        const std::vector<std::int32_t>& floors = _lines[line];
        for (std::int32_t gap = 0;
             gap < _numMidSegments && gap + 1 < static_cast<std::int32_t>(floors.size()); ++gap) {
            const std::int32_t a = floors[gap];
            const std::int32_t b = floors[gap + 1];
            // A new key gets a null entry, and the reference lets the code below fill that entry
            // in the map. Lines that come later with the same key reuse the piece.
            BitmapHolder*& piece = _mids[{a, gap, b}];
            if (!piece) {
                const double x = static_cast<double>(gap) * _strideX;
                const double y = static_cast<double>(std::min(a, b)) * _strideY - _height;
                // The slope is shifted to start at 0: with 3 floors, going from floor 2 to 0 gives
                // 0, a level piece gives 2 and going from 0 to 2 gives 4.
                piece = &place(resource.createMidBitmap((b - a) + _numStarts - 1), x, y);
                _gapMids[gap].push_back(piece);
            }
            _lineMids[line][gap] = piece;
        }
    }
}

// A holder is stored even without a bitmap, which keeps _starts and _ends indexed by floor.
// Holders are allocated one by one, so the raw pointers to them stay valid while _holders grows.
BitmapHolder& WinlineSet::place(std::shared_ptr<platform::display::Bitmap> bitmap, double x, double y) {
    auto holder = std::make_unique<BitmapHolder>();
    holder->bitmap = std::move(bitmap);
    if (holder->bitmap) {
        holder->bitmap->setX(x + _offsetX);
        holder->bitmap->setY(y + _height);
        addChild(holder->bitmap);
    }
    _holders.push_back(std::move(holder));
    return *_holders.back();
}

void WinlineSet::setVisibleLines(std::optional<std::vector<std::int32_t>> lines) {
    // An empty list is not the same as none: it hides every piece.
    _visibleLines = lines ? std::move(*lines) : _allLines;
    update();
}

void WinlineSet::setVisibleLine(std::int32_t line) {
    if (line < 0) {
        _visibleLines = _allLines;
    } else {
        // An index past the table is skipped by update(), so nothing is shown.
        _visibleLines = {line};
    }
    update();
}

void WinlineSet::update() {
    // Lines share pieces, so all flags are cleared first and the bitmaps are touched only after
    // every listed line has set its own.
    for (const std::unique_ptr<BitmapHolder>& holder : _holders) {
        holder->visible = false;
    }
    for (const std::int32_t line : _visibleLines) {
        if (line < 0 || line >= _numLines || _lines[line].empty()) {
            continue;
        }
        const std::vector<std::int32_t>& floors = _lines[line];
        if (BitmapHolder* start = startPiece(floors.front())) {
            start->visible = true;
        }
        if (BitmapHolder* end = endPiece(floors.back())) {
            end->visible = true;
        }
        for (BitmapHolder* mid : _lineMids[line]) {
            if (mid) {
                mid->visible = true;
                mid->zOrder = (_numLines - 1) - line;
            }
        }
    }
    for (const std::unique_ptr<BitmapHolder>& holder : _holders) {
        if (holder->bitmap) {
            holder->bitmap->setVisible(holder->visible);
        }
    }
    // A single line has at most one piece per gap, so there is nothing to order.
    if (_visibleLines.size() > 1) {
        for (std::int32_t gap = 0; gap < _numMidSegments; ++gap) {
            restack(gap);
        }
    }
}

void WinlineSet::restack(std::int32_t gap) {
    std::vector<BitmapHolder*> shown;
    for (BitmapHolder* piece : _gapMids[gap]) {
        if (piece->visible && piece->bitmap) {
            shown.push_back(piece);
        }
    }
    std::vector<int> positions;
    for (const BitmapHolder* piece : shown) {
        positions.push_back(getChildIndex(*piece->bitmap));
    }
    std::sort(positions.begin(), positions.end());
    std::stable_sort(shown.begin(), shown.end(),
                     [](const BitmapHolder* a, const BitmapHolder* b) { return a->zOrder < b->zOrder; });

    // The whole child order wanted, then applied from the bottom up, which leaves every
    // position already settled in place.
    std::vector<platform::display::DisplayObjectPtr> order = children();
    // The shown pieces swap places only among the positions they already hold: at positions 5 and
    // 9, the lower zOrder gets 5 and the higher gets 9. Other children keep theirs.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        order[positions[i]] = shown[i]->bitmap;
    }
    if (order == children()) {
        return;
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        setChildIndex(order[i], static_cast<int>(i));
    }
}

BitmapHolder* WinlineSet::startPiece(std::int32_t floor) {
    return floor >= 0 && floor < _numStarts ? _starts[floor] : nullptr;
}

BitmapHolder* WinlineSet::endPiece(std::int32_t floor) {
    return floor >= 0 && floor < _numStarts ? _ends[floor] : nullptr;
}

} // namespace slot::linebitmap
