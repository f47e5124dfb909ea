#pragma once

#include <map>
#include <string>
#include <vector>

namespace localization {

// Entries kept by language and text class, in the order they were added, with the fallback both
// localization services share: a language that has no entries at all is replaced by the default
// language, and so is a class that the language taken lacks. An item missing from a class that
// the language has is not looked for in the default language.
template <typename Entry> class LanguageFallbackStore {
public:
    void add(const std::string& lang, const std::string& className, Entry entry) {
        _languages[lang][className].push_back(std::move(entry));
    }

    // The class's entries after the fallback; null when neither language has the class.
    const std::vector<Entry>* entriesFor(const std::string& lang, const std::string& className,
                                         const std::string& defaultLanguage) const {
        auto language = _languages.find(lang);
        if (language == _languages.end()) {
            language = _languages.find(defaultLanguage);
            if (language == _languages.end()) {
                return nullptr;
            }
        }
        if (auto entries = language->second.find(className); entries != language->second.end()) {
            return &entries->second;
        }
        auto fallback = _languages.find(defaultLanguage);
        if (fallback == _languages.end()) {
            return nullptr;
        }
        auto entries = fallback->second.find(className);
        return entries == fallback->second.end() ? nullptr : &entries->second;
    }

private:
    std::map<std::string, std::map<std::string, std::vector<Entry>>> _languages;
};

} // namespace localization
