/*
 * Holds nothing but constant strings, each a full dotted path, for code that must name a component
 * without including its type.
 */
#pragma once

#include <string>

namespace client::interfaces::enums {

// Class names of optional outside components.
class AllComponentsEnum {
public:
    static inline const std::string LIVE_STREAM = "net.Lumora.online.live.components.stream.LiveStream";
    static inline const std::string HELP = "net.Lumora.online.common.components.helpScreen.HelpScreen";
    static inline const std::string OPTIONS =
        "net.Lumora.online.common.components.optionsScreen.OptionsScreen";
    // The paths follow no common pattern: this one ends in RouletteOM, the bj one in BJOMGui, so
    // none can be derived from another.
    static inline const std::string ROULETTE_OPERATION_MONITOR =
        "net.Lumora.online.live.content.rouletteOM.RouletteOM";
    static inline const std::string AUTOMATIC_ROULETTE_OPERATION_MONITOR =
        "net.Lumora.online.live.content.automatic.roulettesupervisor.AutomaticRouletteOM";
    static inline const std::string BJ_OPERATION_MONITOR = "net.Lumora.online.live.content.bjOM.BJOMGui";
};

} // namespace client::interfaces::enums
