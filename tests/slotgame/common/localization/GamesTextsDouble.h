/*
 * Serves texts from a plain map to code that asks the program's localization service, so a test
 * needs no loaded tables. install fills the map and registers the double with MvcLocalization, and
 * the destructor sets the service back to null. Only getTranslation gives real answers: the
 * loading and listener calls do nothing, and graphics and sounds are null.
 */
#pragma once

#include "gui/client/interfaces/localization/ILocalizationServices2.h"
#include "gui/localization2/interfaces/model/TranslModel.h"
#include "mvc/games/common/mvc/content/support/MvcLocalization.h"

#include <map>
#include <memory>
#include <string>

namespace common::testing {

// The text service behind the "games" table: a test sets the texts it needs, every other id is
// "Item not found". Installed for the program while the double lives.
class GamesTextsDouble : public ::client::interfaces::localization::ILocalizationServices2 {
public:
    // Call this before the code under test looks up its first text. The caller keeps the returned
    // pointer and may change texts through it at any time, since every lookup reads the map
    // afresh.
    static std::shared_ptr<GamesTextsDouble> install(std::map<std::string, std::string> texts) {
        auto double_ = std::make_shared<GamesTextsDouble>();
        double_->texts = std::move(texts);
        games::common::mvc::content::support::MvcLocalization::setLocalizationService2(double_);
        return double_;
    }
    ~GamesTextsDouble() override {
        // This clears the service without looking at which one is set, so only one double should
        // be alive at a time.
        games::common::mvc::content::support::MvcLocalization::setLocalizationService2(nullptr);
    }

    void loadLocalizationShema(const std::string&) override {}
    void loadLocalization(const std::string&, const std::string&, const std::string&) override {}
    std::shared_ptr<localization2::interfaces::model::TranslModel>
    getTranslation(const std::optional<std::string>&, const std::optional<std::string>&,
                   const std::optional<std::string>& itemId, const Parameters&) const override {
        auto translation = std::make_shared<localization2::interfaces::model::TranslModel>();
        // An absent id is treated like an unknown one. The parameters are ignored, so a text such
        // as "%0 EUR" goes out with its mark still in it and the caller has to fill it.
        auto text = itemId ? texts.find(*itemId) : texts.end();
        translation->Text(text == texts.end() ? "Item not found" : text->second);
        return translation;
    }
    void translateGUI(const std::shared_ptr<::client::interfaces::localization::ITranslatableDisplay>&,
                      const std::optional<std::string>&, const std::optional<std::string>&) override {}
    platform::events::ListenerId addLocalizationLoadedListener(platform::events::Listener) override {
        // The listener is dropped and never called; the id 0 is good only for the matching remove
        // call, which does nothing.
        return 0;
    }
    void removeLocalizationLoadedListener(platform::events::ListenerId) override {}
    platform::events::ListenerId addLocalizationShemaLoadedListener(platform::events::Listener) override {
        return 0;
    }
    void removeLocalizationShemaLoadedListener(platform::events::ListenerId) override {}
    std::shared_ptr<localization2::interfaces::model::GraphicsTranslModel>
    getGraphicsTranslation(const std::optional<std::string>&, const std::optional<std::string>&,
                           const std::optional<std::string>&) const override {
        return nullptr;
    }
    std::shared_ptr<localization2::interfaces::model::SoundTranslModel>
    getSoundTranslation(const std::optional<std::string>&, const std::optional<std::string>&,
                        const std::optional<std::string>&) const override {
        return nullptr;
    }

    std::map<std::string, std::string> texts;
};

} // namespace common::testing
