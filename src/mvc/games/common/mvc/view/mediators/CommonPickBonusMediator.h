#pragma once

#include "mvc/games/common/mvc/models/CommonPickBonusModel.h"
#include "mvc/games/common/mvc/view/impl/CommonPickBonus.h"
#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace logging {
class Logger;
}

namespace games::common::mvc::view::mediators {

// Runs one pick bonus on its element: the start, the pick sent as a decision, the prizes shown in
// points, and the end for the start's game id.
class CommonPickBonusMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    CommonPickBonusMediator();
    ~CommonPickBonusMediator() override;
    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void buttonPressed(std::int32_t index);
    void winPresentationFinished();
    void destroy() override;

protected:
    virtual void showWin(const models::CommonPickBonusModel& model);
    // Money to points of the denomination, halves up; 0 without a denomination or a number.
    virtual std::int32_t calculateCreditsValue(const std::string& value) const;

private:
    void forgetElement();

    std::shared_ptr<impl::CommonPickBonus> _gui;
    std::optional<double> _denomination;
    std::int32_t _selection = 0;
    std::string _gameId;
    std::shared_ptr<logging::Logger> _logger;
};

} // namespace games::common::mvc::view::mediators
