#pragma once

#include "platform/app/CurrencyFormatter.h"

#include <memory>
#include <string>
#include <vector>

namespace common::localization {

// The maker's text table "games": every text that the panel, the gamble view, the dialogs and
// the game views show, in the game's language.
class BrivaneLocalization {
public:
    static constexpr const char* LOCALIZATION_CLASS_NAME = "games";
    static constexpr const char* LOCALIZATION_PATH = "Init/resources/net/lumora/online/base/localization/";

    // The text of the key in the current language; the default when the table has none.
    static std::string translate(const std::string& text, const std::string& defaultTxt);
    // The same with the key's default of the table below (the empty text for most keys).
    static std::string translate(const std::string& text);
    // A formatter for the locale that the text of "numberFormat" names: 2 fraction digits,
    // trailing zeros kept.
    static std::unique_ptr<platform::app::CurrencyFormatter> createCurrencyValueFormatter();

    // The keys that the layer and the games read, each with the default its callers pass.
    struct Key {
        const char* text;
        const char* defaultTxt;
    };
    static const std::vector<Key>& keys();
};

} // namespace common::localization
