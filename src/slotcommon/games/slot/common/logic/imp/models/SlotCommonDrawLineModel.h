/*
 * Holds the data for showing lines in two forms: lines described by points, squares and a shape,
 * and lines shown as ready pictures looked up by number. The geometry fields are optional, so a
 * model can exist before its parts are known, and isDefined() tells when the required ones are in
 * place. Pictures are kept as functions that make them, not as display objects.
 */
#pragma once

#include "platform/Object.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
// Declarations are enough here because both types appear only behind shared pointers; code that
// uses their members must include the full headers.
class DisplayObject;
class Shape;
} // namespace platform::display

namespace games::slot::common::logic::imp::models {

// The prepared geometry and drawing of one payline.
class SlotCommonDrawLineModel : public platform::Object {
public:
    // Every argument has a default, so a model can be made empty and filled through its fields;
    // isDefined() is false until that is done.
    SlotCommonDrawLineModel(std::optional<platform::display::Point> lineStartPoint = std::nullopt,
                            std::optional<platform::display::Point> lineEndPoint = std::nullopt,
                            std::optional<platform::display::Point> winLineSquareOffset = std::nullopt,
                            std::optional<platform::display::Point> lineCenter = std::nullopt,
                            std::optional<platform::display::Rectangle> squareSize = std::nullopt,
                            std::optional<std::vector<std::int32_t>> squareReels = std::nullopt,
                            bool drawOnlySquares = false,
                            std::optional<std::vector<std::int32_t>> crossPositions = std::nullopt,
                            std::shared_ptr<platform::display::Shape> sourceGraphics = nullptr);

    // Every part that drawing needs is there.
    bool isDefined() const;
    std::string toString() const;
    std::string className() const override { return "SlotCommonDrawLineModel"; }

    std::optional<platform::display::Point> LineStartPoint;
    std::optional<platform::display::Point> LineEndPoint;
    std::optional<platform::display::Point> WinLineSquareOffset;
    std::optional<platform::display::Point> LineCenter;
    std::optional<platform::display::Rectangle> SquareSize;
    std::optional<std::vector<std::int32_t>> SquareReels;
    bool DrawOnlySquares = false;
    std::optional<std::vector<std::int32_t>> CrossPositions;
    // NaN stands for "not set" and is unequal even to itself, so test it with std::isnan, not with
    // ==. Any sum that includes it is NaN too.
    double OffsetYSpace = std::numeric_limits<double>::quiet_NaN();
    double DrawColor = 0;
    std::optional<std::string> LineId;
    std::int32_t WinLinePointXOffset = 0;
    // Copies of the model share this one shape, so a change to it through one copy shows in the
    // others.
    std::shared_ptr<platform::display::Shape> SourceGraphics;
};

// The picture of one line object: where its top-left corner goes and how it is made.
struct SlotCommonGraphicLineModel {
    platform::display::Point Position;
    // Must be set before it is called: calling an empty std::function throws
    // std::bad_function_call.
    std::function<std::shared_ptr<platform::display::DisplayObject>()> BitmapClass;
};

} // namespace games::slot::common::logic::imp::models

namespace games::slot::common::logic::imp::models {

// The pictures of a lines layer, by line-object id.
class SlotCommonGraphicLineTable : public platform::Object {
public:
    // Look ids up with find(); operator[] would insert an entry with an empty BitmapClass for an
    // unknown id.
    std::map<std::int32_t, SlotCommonGraphicLineModel> lines;
    std::string className() const override { return "Object"; }
};

} // namespace games::slot::common::logic::imp::models
