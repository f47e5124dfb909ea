/*
 * Loads one text file at a time and keeps its entries for look-ups. loadLocalization hands the
 * address parts to the file request; the text that arrives is parsed, read into a table and
 * stored, and then the caller's callback runs. A failed request or a parse error ends in
 * onUnavailable instead. Both ends clear the loading flag and move the callback out before calling
 * it, because the callback may start the next load.
 */
#include "gui/localization/Locale.h"

#include "foundation/logging/Logger.h"
#include "platform/xml/XmlError.h"
#include "platform/xml/XmlParser.h"

namespace localization {

namespace {

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.localization.Locale");
    return instance;
}

constexpr const char* TRANS_UNIT = "trans-unit";
constexpr const char* SOURCE = "source";
constexpr const char* ID = "id";

// Blank-only text gives "". For "  Hi \n" the first non-blank is at 2 and the last at 3, so 3 - 2
// + 1 = 2 characters are taken from 2: "Hi".
std::string trimmed(const std::string& text) {
    constexpr const char* blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A source of plain text gives that text; one holding markup gives the markup, its own tags
// included, as the original files expect.
std::string sourceText(const platform::xml::Node& source) {
    for (const auto& child : source.children()) {
        if (child.isElement()) {
            return trimmed(source.toXmlString());
        }
    }
    return trimmed(source.text());
}

} // namespace

Locale::Locale() : _request(logger()) {}

void Locale::loadLocalization(const std::string& url, const std::string& lang, const std::string& className,
                              Callback callback, Callback failure) {
    // Set before the request goes out: if an answer came inside the call, setting the flag
    // afterwards would leave it stuck on true.
    _loading = true;
    _callback = std::move(callback);
    _failure = std::move(failure);
    _request.request(
        url, lang, className, LanguageTranslations::FALLBACK_LANGUAGE,
        [this](const std::string& text) { onArrived(text); }, [this] { onUnavailable(); });
}

std::optional<std::string> Locale::getTranslation(const std::optional<std::string>& lang,
                                                  const std::optional<std::string>& className,
                                                  const std::optional<std::string>& itemId) const {
    return _translations.getTranslation(lang, className, itemId);
}

LanguageTranslations::Table Locale::readEntries(const platform::xml::Node& root) {
    LanguageTranslations::Table table;
    if (!root.isElement()) {
        return table;
    }
    for (const auto& entry : root.elements(TRANS_UNIT)) {
        const auto sources = entry.elements(SOURCE);
        // An entry without a text is left out, so that a look-up shows its id.
        if (sources.empty()) {
            continue;
        }
        // An entry without an "id" goes under the empty key, where several such entries replace
        // each other.
        table.insert_or_assign(entry.attribute(ID).value_or(""), sourceText(sources.front()));
    }
    return table;
}

void Locale::onArrived(const std::string& text) {
    std::optional<platform::xml::Node> root;
    try {
        root = platform::xml::XmlParser::parse(text);
    } catch (const platform::xml::XmlError& error) {
        logger()->warning("The text file " + LoadingClass() + " of the language " + LoadingLang() +
                          " is not well-formed XML: " + error.what());
        // Malformed XML counts as a failure at once; the fallback language is tried only when a
        // file cannot be loaded.
        onUnavailable();
        return;
    }
    _loading = false;
    // Stored under the language that really arrived: if "de" was asked for and "en" came, the
    // table goes under "en", and a look-up for "de" reaches it through the store's fallback.
    _translations.addTranslations(LoadingLang(), LoadingClass(), readEntries(*root));
    // Taken out first: the callback may start the next file, which brings its own.
    const Callback callback = std::move(_callback);
    callback();
}

void Locale::onUnavailable() {
    _loading = false;
    const Callback failure = std::move(_failure);
    failure();
}

} // namespace localization
