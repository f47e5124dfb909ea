/*
 * Keeps the payline shapes, a configuration and the hide timer as members, so this state outlives
 * a single action. The protected virtual steps let a derived class change how the shapes are built
 * or painted, while the crossing, clearing and timer helpers are private and not virtual.
 */
#pragma once

#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"
#include "slotcommon/games/slot/common/logic/imp/SlotLogicSupport.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonDrawLineModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
// Forward declarations are enough here because these classes appear only behind references and
// shared_ptr; code that reaches into their members needs the full headers.
class BitmapData;
}
namespace games::slot::common::actions::model {
class SlotCommonLineObjectsModel;
}
namespace games::slot::common::logic::imp::models {
class SlotCommonConfigModel;
}

namespace games::slot::common::logic::imp {

// Draws paylines as coloured polylines: one shape per payline of the last configuration, painted
// into the lines layer's bitmap on request and hidden again by a one-shot timer.
class DrawSlotLineLogic : public online::mvc::client::interfaces::logic::LogicBase {
public:
    // The area of the lines layer that each request clears.
    static constexpr double LAYER_WIDTH = 800;
    static constexpr double LAYER_HEIGHT = 500;
    static constexpr double LINE_THICKNESS = 5;

    using LogicBase::LogicBase;

    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void destroy() override;

    // Returns a reference to the member pointer, not a copy: it is null until a list is assigned,
    // and a caller that must keep the current list across a later action should copy the
    // shared_ptr.
    const std::shared_ptr<std::vector<std::shared_ptr<models::SlotCommonDrawLineModel>>>& paylines() const {
        return _paylines;
    }

protected:
    virtual void createPaylines(const std::shared_ptr<models::SlotCommonConfigModel>& config);
    virtual void showLines(const actions::model::SlotCommonLineObjectsModel& request);
    virtual void drawGraphicalLines(const actions::model::SlotCommonLineObjectsModel& request,
                                    const models::SlotCommonGraphicLineTable& table);

    std::shared_ptr<std::vector<std::shared_ptr<models::SlotCommonDrawLineModel>>> _paylines;
    std::shared_ptr<models::SlotCommonConfigModel> _slotConfigModel;
    OneShotTimer _paylinesVisabilityTimer;

private:
    void createPaylineGraphic(models::SlotCommonDrawLineModel* line);
    std::vector<std::int32_t> getLineCrossPositions(std::int32_t lineNumber) const;
    void clearDestination(platform::display::BitmapData& destination);
    void startHideTimer(std::int32_t visibilityMs);
    void paylinesVisabilityTimerElapsed();
};

} // namespace games::slot::common::logic::imp
