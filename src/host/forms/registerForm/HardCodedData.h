#pragma once

#include <string>
#include <utility>
#include <vector>

namespace forms::registerForm {

// The registration form's built-in lists: entries "code,label" joined by "||" (a label may hold
// commas), and 21 test persons for the auto-fill button.
struct HardCodedData {
    static const std::string cultureList;
    static const std::string countriesList;
    static const std::string yearList;
    static const std::string monthList;
    static const std::string dayList;
    static const std::vector<std::string> randomNames;
    static const std::vector<std::string> randomSurnames;
    static const std::vector<std::string> randomNicknames;
    static const std::vector<std::string> randomEmails;

    // The list's entries as (code, label): the code ends at the entry's first comma.
    static std::vector<std::pair<std::string, std::string>> entries(const std::string& list);
};

} // namespace forms::registerForm
