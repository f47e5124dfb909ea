/*
 * Builds the record of one payline's geometry, checks that its parts are present and describes it
 * as text. The constructor takes only the geometry, the square settings and the shape. The line
 * id, colour and offsets keep their defaults until someone assigns the public fields, so a freshly
 * built model prints "LineId=null".
 */
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonDrawLineModel.h"

#include "platform/display/Shape.h"
#include "platform/number/NumberText.h"

namespace games::slot::common::logic::imp::models {

SlotCommonDrawLineModel::SlotCommonDrawLineModel(std::optional<platform::display::Point> lineStartPoint,
                                                 std::optional<platform::display::Point> lineEndPoint,
                                                 std::optional<platform::display::Point> winLineSquareOffset,
                                                 std::optional<platform::display::Point> lineCenter,
                                                 std::optional<platform::display::Rectangle> squareSize,
                                                 std::optional<std::vector<std::int32_t>> squareReels,
                                                 bool drawOnlySquares,
                                                 std::optional<std::vector<std::int32_t>> crossPositions,
                                                 std::shared_ptr<platform::display::Shape> sourceGraphics)
    : LineStartPoint(lineStartPoint), LineEndPoint(lineEndPoint), WinLineSquareOffset(winLineSquareOffset),
      LineCenter(lineCenter), SquareSize(squareSize), SquareReels(std::move(squareReels)),
      DrawOnlySquares(drawOnlySquares), CrossPositions(std::move(crossPositions)),
      SourceGraphics(std::move(sourceGraphics)) {}

bool SlotCommonDrawLineModel::isDefined() const {
    // Tests presence, not content: a point at 0,0 or an empty list of reels or crosses still
    // counts as there. LineCenter is not asked for, so a model without it can be defined, and
    // neither LineId nor DrawColor affects the answer.
    return LineStartPoint && LineEndPoint && WinLineSquareOffset && SquareSize && SquareReels &&
           CrossPositions && SourceGraphics;
}

std::string SlotCommonDrawLineModel::toString() const {
    return "[SlotCommonDrawLineModel]: LineId=" + LineId.value_or("null") +
           ", DrawColor=" + platform::number::toString(DrawColor);
}

} // namespace games::slot::common::logic::imp::models
