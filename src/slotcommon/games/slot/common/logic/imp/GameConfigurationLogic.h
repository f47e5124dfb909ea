#pragma once

#include "mvc/games/common/mvc/logic/CommonConfigurationLogic.h"
#include "session/client/interfaces/betting/model/BetLimitModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::interfaces::util::model {
class NamedParameter;
}
namespace games::slot::common::logic::imp::xmlmodels {
class PaylineList;
class ReelSetList;
class SlotGameConfiguration;
class SymbolList;
class WinComboList;
} // namespace games::slot::common::logic::imp::xmlmodels
namespace games::slot::common::logic::imp::models {
class SlotCommonConfigModel;
}

namespace games::slot::common::logic::imp {

// The slot layer's configuration logic: asks for the game configuration and turns the slot
// document of the answer into one slot configuration model per game variation, announced in
// document order together with the denomination and the progressive statuses. An answer that
// yields no variation is reported, so that the game does not wait on its loading view.
class GameConfigurationLogic : public games::common::mvc::logic::CommonConfigurationLogic {
public:
    static constexpr const char* SLOT_PARAMETER_NAME = "Slot";
    static constexpr const char* PROGRESSIVE_PARAMETER_NAME = "ProgressiveStatus";
    static constexpr const char* FIELD_DELIMITER = "|";
    static constexpr const char* SYMBOL_ID_NONE = "65535";

    explicit GameConfigurationLogic(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);
    ~GameConfigurationLogic() override;

    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

    // Fill the current model from the records of one variation; an absent record changes nothing.
    void fillPaylineModel(const std::shared_ptr<xmlmodels::PaylineList>& paylineList);
    void fillReelModel(const std::shared_ptr<xmlmodels::ReelSetList>& reelSetList);
    void fillSymbolModel(const std::shared_ptr<xmlmodels::SymbolList>& symbolList);
    // Resolves each row's trigger against the symbols already filled.
    void fillWinCombosModel(const std::shared_ptr<xmlmodels::WinComboList>& winComboList);

    const std::shared_ptr<models::SlotCommonConfigModel>& SlotCommConfModel() const {
        return _slotCommConfModel;
    }

    void destroy() override;

protected:
    void handleGetGameConfigurationAction(
        const platform::ObjectPtr& model,
        const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;
    void handleGetGameConfigurationResponse(const ConfigurationEventPtr& event) override;
    void setDenomination(double value) override;
    // Called for each variation before it is announced; a higher level refuses one here.
    virtual void checkSlotConfiguration(const models::SlotCommonConfigModel&) {}
    void finishGetGameConfigurationResponse(const ConfigurationEventPtr& event);
    std::shared_ptr<std::vector<double>> getListOfPossibleBets(
        const std::optional<::client::interfaces::betting::model::BetLimitModel::ChipList>& chips) const;
    void updateProgressiveAmounts(
        const std::shared_ptr<::client::interfaces::util::model::NamedParameter>& parameter);

private:
    void convertVariation(const xmlmodels::SlotGameConfiguration& variation,
                          const ::client::interfaces::betting::model::BetLimitModel* betLimits,
                          const ConfigurationEventPtr& event);
    void reportUnconfigured(const std::string& reason);

    std::shared_ptr<models::SlotCommonConfigModel> _slotCommConfModel;
    std::shared_ptr<logging::Logger> _slotLogger;
};

} // namespace games::slot::common::logic::imp
