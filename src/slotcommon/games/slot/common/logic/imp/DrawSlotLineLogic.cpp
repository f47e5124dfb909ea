/*
 * Paints win lines onto the lines layer's bitmap and has them hidden after a time. A slot
 * configuration prepares one vector shape per payline, stored by position in _paylines. A show
 * request then draws those shapes or, if a picture table is injected, copies pictures instead.
 * Both ways stop the timer, clear the layer, paint and start the timer again; when it elapses,
 * HIDE_ALL_PAYLINES_ACTION is sent and the layer is not erased here. The configuration has to
 * arrive before a request that uses shapes.
 */
#include "slotcommon/games/slot/common/logic/imp/DrawSlotLineLogic.h"

#include "foundation/logging/Logger.h"
#include "mvc/games/common/mvc/view/ElementText.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonLineObjectsModel.h"
#include "slotcommon/games/slot/common/logic/imp/SlotLogicSupport.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"

#include <algorithm>
#include <cmath>

namespace games::slot::common::logic::imp {

using slot::common::actions::SlotCommonActionsCreator;
namespace actionModel = slot::common::actions::model;

namespace {

std::shared_ptr<logging::Logger> logger() {
    return logging::Logger::getLogger("net.Lumora.online.games.slot.common.logic.imp.DrawSlotLineLogic");
}

} // namespace

void DrawSlotLineLogic::destroy() {
    // The timer's callback holds a plain this pointer, so it is stopped before the rest of the
    // teardown.
    _paylinesVisabilityTimer.stop();
    LogicBase::destroy();
}

void DrawSlotLineLogic::handleAction(
    const std::string& actionId, const platform::ObjectPtr& model,
    const online::mvc::client::interfaces::actions::InjectedData* injectedData) {
    logger()->fine("handleAction invoked. Properties: actionId=" + actionId +
                   ", model=" + games::common::mvc::view::elementText(model));
    if (actionId == SlotCommonActionsCreator::SET_SLOT_CONFIGURATION) {
        // The cast yields null for a null model as well as for another class; both end in the log
        // entry and leave the earlier paylines in place.
        if (auto config = std::dynamic_pointer_cast<models::SlotCommonConfigModel>(model)) {
            createPaylines(config);
        } else {
            logger()->severe("Can not create paylines, model is of wrong type. "
                             "Expecting:SlotCommonConfigModel, handling=" +
                             games::common::mvc::view::elementText(model));
        }
    } else if (actionId == SlotCommonActionsCreator::SHOW_LINES_ACTION) {
        auto request = std::dynamic_pointer_cast<actionModel::SlotCommonLineObjectsModel>(model);
        // The lines layer hands over its bitmap as a display object.
        auto layer = injectedValue<platform::display::Bitmap>(
            injectedData, SlotCommonActionsCreator::SHOW_LINES_ACTION_GRAPHIC_SOURCE_ID);
        // Leaves before anything is touched, so lines already on the layer and their timer carry
        // on. Both painters dereference Destination unchecked and rely on this test.
        if (!request || !layer || !layer->bitmapData()) {
            return;
        }
        request->Destination = layer->bitmapData();
        auto pictures = injectedValue<models::SlotCommonGraphicLineTable>(
            injectedData, SlotCommonActionsCreator::EXTERNAL_LINE_GRAPHIC_SOURCE_ID);
        // The presence of the table decides, not its content: an empty table still selects
        // pictures, which clears the layer and paints nothing.
        if (pictures) {
            drawGraphicalLines(*request, *pictures);
        } else {
            showLines(*request);
        }
    } else {
        logger()->severe("Can not handle action [actionId=" + actionId +
                         "]. Appropriate action handler not found!");
    }
}

void DrawSlotLineLogic::createPaylines(const std::shared_ptr<models::SlotCommonConfigModel>& config) {
    // Stored before the loop because getLineCrossPositions reads the configuration from this
    // member.
    _slotConfigModel = config;
    // Lines of an earlier configuration would be drawn under the ids of this one's.
    if (_paylines) {
        _paylines->clear();
    }
    for (std::int32_t i = 0; i < config->NumberOfPaylines; ++i) {
        // The configuration counts lines from 1, the list from 0. The first line has i = 0 and n =
        // 1, gets LineId "1" and is shown by a request with Id 0.
        const std::int32_t n = i + 1;
        auto line = std::make_shared<models::SlotCommonDrawLineModel>();
        line->LineId = std::to_string(n);
        line->SourceGraphics = std::make_shared<platform::display::Shape>();
        line->DrawColor = config->getLineColor(n);
        line->DrawOnlySquares = false;
        line->LineEndPoint = config->getLineEndPoint(n);
        line->LineStartPoint = config->getLineStartPoint(n);
        line->CrossPositions = getLineCrossPositions(n);
        // Lists every reel index, so a square is drawn at each of them: a length of 5 gives 0, 1,
        // 2, 3, 4.
        std::vector<std::int32_t> squares(static_cast<std::size_t>(config->getReelsLenght()));
        for (std::size_t k = 0; k < squares.size(); ++k) {
            squares[k] = static_cast<std::int32_t>(k);
        }
        line->SquareReels = std::move(squares);
        line->SquareSize = config->SymbolDimension;
        line->WinLineSquareOffset = platform::display::Point{0, 0};
        line->WinLinePointXOffset = config->WinLinePointXOffset;
        if (!_paylines) {
            logger()->finer("Creating new collection of paylines.");
            _paylines = std::make_shared<std::vector<std::shared_ptr<models::SlotCommonDrawLineModel>>>();
        }
        // Stored before it is drawn and whether or not drawing succeeds. An incomplete line keeps
        // its place with an empty shape, so the ids of later lines do not shift.
        _paylines->push_back(line);
        createPaylineGraphic(line.get());
    }
}

// Returns the row at which the line crosses each reel. A ReelFloorList of "1|0|2" with 5 reels
// gives 1, 0, 2, 0, 0, because reels without an entry count as row 0; a missing payline gives
// zeros throughout.
std::vector<std::int32_t> DrawSlotLineLogic::getLineCrossPositions(std::int32_t lineNumber) const {
    std::vector<std::string> rows;
    const auto& paylines = _slotConfigModel->ListOfPaylines;
    // A line number of 0 would wrap to a huge unsigned value here, which the size check then
    // rejects.
    const auto position = static_cast<std::size_t>(lineNumber - 1);
    if (paylines && position < paylines->size() && (*paylines)[position]) {
        rows = splitText((*paylines)[position]->ReelFloorList.value_or(""), '|');
    }
    std::vector<std::int32_t> crossings;
    for (std::int32_t r = 0; r < _slotConfigModel->NumberOfReels; ++r) {
        const auto index = static_cast<std::size_t>(r);
        crossings.push_back(index < rows.size() ? leadingWholeNumber(rows[index]) : 0);
    }
    return crossings;
}

void DrawSlotLineLogic::createPaylineGraphic(models::SlotCommonDrawLineModel* line) {
    // The optional parts of the model are dereferenced below without further checks, so isDefined
    // has to hold first.
    if (!line || !line->isDefined()) {
        logger()->warning("Liner payline graphic model not defined, skipping!");
        return;
    }
    auto& g = line->SourceGraphics->graphics();
    g.lineStyle(LINE_THICKNESS, static_cast<std::uint32_t>(line->DrawColor), 1);
    g.moveTo(line->LineStartPoint->x, line->LineStartPoint->y);
    const double w = line->SquareSize->width;
    const double h = line->SquareSize->height;
    const double offsetX = line->WinLinePointXOffset;
    const auto [ox, oy] = *line->WinLineSquareOffset;
    const auto& squares = *line->SquareReels;
    for (std::size_t i = 0; i < line->CrossPositions->size(); ++i) {
        // A row gap that is NaN or negative is set to zero in the model itself, since either would
        // spoil the y values.
        if (std::isnan(line->OffsetYSpace) || line->OffsetYSpace < 0) {
            line->OffsetYSpace = 0;
        }
        const double s = line->OffsetYSpace;
        const double x = w * static_cast<double>(i);
        // With h = 100, a gap of 10 and row 2, y is 2 * 110 + 50 = 270. For a square this is the
        // top edge before the offset, and the line meets its side at 320, halfway down.
        const double y = (*line->CrossPositions)[i] * (h + s) + h / 2;
        if (std::find(squares.begin(), squares.end(), static_cast<std::int32_t>(i)) != squares.end()) {
            if (!line->DrawOnlySquares) {
                g.lineTo(x + offsetX, y + h / 2);
            }
            g.drawRect(x + offsetX + ox, y + oy, w, h);
            // Moves the pen to the square's right side without drawing, so the line does not cross
            // the symbol. With w = 100 and no x offset, reel 1 is entered at x = 100 and left at x
            // = 200.
            g.moveTo(x + offsetX + w, y + h / 2);
        } else {
            g.lineTo(x + offsetX + w / 2, y);
        }
    }
    g.lineTo(line->LineEndPoint->x, line->LineEndPoint->y);
}

void DrawSlotLineLogic::clearDestination(platform::display::BitmapData& destination) {
    // Zero includes the alpha channel, so the layer becomes transparent instead of black. The area
    // comes from the layer constants, not from the bitmap's own size.
    destination.fillRect({0, 0, LAYER_WIDTH, LAYER_HEIGHT}, 0x00000000);
}

void DrawSlotLineLogic::showLines(const actionModel::SlotCommonLineObjectsModel& request) {
    // A later request takes over the lines: the timer of an earlier one can no longer hide them.
    _paylinesVisabilityTimer.stop();
    // Happens even when the request has no lines, so an empty request wipes what the previous one
    // painted.
    clearDestination(*request.Destination);
    std::int32_t visibility = 0;
    if (request.Lines) {
        for (const auto& object : *request.Lines) {
            if (!object) {
                continue;
            }
            logger()->fine("Start showing line with Id=" + std::to_string(object->Id) +
                           ", LineObjectType=" + object->LineObjectType.value_or("null"));
            // The last non-null entry sets the time for all lines: 2000 followed by 500 hides
            // everything after 500 ms. An entry whose line was not prepared counts too.
            visibility = object->VisabilityTime;
            // A request for a line that was never prepared paints nothing for it.
            if (_paylines && object->Id >= 0 && object->Id < static_cast<std::int32_t>(_paylines->size())) {
                const auto& line = (*_paylines)[static_cast<std::size_t>(object->Id)];
                request.Destination->draw(*line->SourceGraphics);
            } else {
                logger()->warning("No prepared line " + std::to_string(object->Id) +
                                  ", nothing painted for it");
            }
        }
    }
    startHideTimer(visibility);
}

void DrawSlotLineLogic::drawGraphicalLines(const actionModel::SlotCommonLineObjectsModel& request,
                                           const models::SlotCommonGraphicLineTable& table) {
    // A later request takes over the lines: the timer of an earlier one can no longer hide them.
    _paylinesVisabilityTimer.stop();
    clearDestination(*request.Destination);
    std::int32_t visibility = 0;
    if (request.Lines) {
        for (const auto& object : *request.Lines) {
            // Here Id is a key of the table, not a position. A null entry is mapped to end(), so
            // one test covers null entries and unknown ids.
            auto it = object ? table.lines.find(object->Id) : table.lines.end();
            if (it == table.lines.end() || !it->second.BitmapClass) {
                continue;
            }
            // Entries without a picture class were passed over above and do not affect the time,
            // unlike in showLines; one whose picture proves empty still does.
            visibility = object->VisabilityTime;
            auto picture = it->second.BitmapClass();
            // Sizes are cut to whole pixels and a null picture counts as 0, so anything under one
            // pixel wide or high is skipped.
            const int width = picture ? static_cast<int>(picture->width()) : 0;
            const int height = picture ? static_cast<int>(picture->height()) : 0;
            if (width <= 0 || height <= 0) {
                continue;
            }
            // copyPixels needs pixel data as its source, so the picture is first drawn into a
            // transparent bitmap of its own size and then placed at the table's position.
            platform::display::BitmapData rendered(width, height, true, 0x00000000);
            rendered.draw(*picture, {}, nullptr, std::nullopt, true);
            request.Destination->copyPixels(rendered, rendered.rect(), it->second.Position);
        }
    }
    startHideTimer(visibility);
}

// Relies on its callers having stopped the timer: for 0 or less it returns without touching it,
// and the lines stay.
void DrawSlotLineLogic::startHideTimer(std::int32_t visibilityMs) {
    if (visibilityMs <= 0) {
        return;
    }
    logger()->fine("Setting line object visability to: " + std::to_string(visibilityMs) + " ms.");
    _paylinesVisabilityTimer.start(visibilityMs, [this] { paylinesVisabilityTimerElapsed(); });
}

void DrawSlotLineLogic::paylinesVisabilityTimerElapsed() {
    // Stopped before the action goes out, so a handler that leads to a new show request can start
    // the timer afresh without it being stopped afterwards.
    _paylinesVisabilityTimer.stop();
    if (auto* factory = getLogicFactory()) {
        factory->invokeAction(SlotCommonActionsCreator::HIDE_ALL_PAYLINES_ACTION, nullptr);
    }
}

} // namespace games::slot::common::logic::imp
