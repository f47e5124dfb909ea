#pragma once

#include "mvc/games/common/mvc/view/impl/CommonDynamicTextField.h"
#include "mvc/online/mvc/client/interfaces/views/MediatorBase.h"

#include <memory>

namespace games::common::mvc::view::mediators {

// Shows "Game ID: " and the server's id of each accepted wager; fun play hides it for good.
class CommonGameIdMediator : public online::mvc::client::interfaces::views::MediatorBase {
public:
    static constexpr const char* GAME_ID_PREFIX = "Game ID: ";

    void setGuiInstance(const platform::ObjectPtr& gui) override;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

private:
    std::shared_ptr<impl::CommonDynamicTextField> _gui;
};

} // namespace games::common::mvc::view::mediators
