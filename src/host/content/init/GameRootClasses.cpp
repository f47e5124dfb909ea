/*
 * Keeps the list that maps a game class name to the function building that game's root clip.
 * Creation reads it from the front and takes the first match, while the scoped entry object
 * appends at the back and removes its own line when destroyed. Both work on the same list, so an
 * added game is found by the next lookup.
 */
#include "host/content/init/GameRootClasses.h"

#include "games/astrevo/Astrevo.h"
#include "games/cindral/Cindral.h"
#include "games/halvane/Halvane.h"
#include "games/lorimont/Lorimont.h"
#include "games/pyrelle/Pyrelle.h"
#include "games/quintel/Quintel.h"
#include "games/velkara/Velkara.h"
#include "games/vorrick/Vorrick.h"
#include "slotgame/common/content/BrivaneCommonContentMovie.h"

#include <algorithm>

namespace content::init {

// A game whose library is not built yet has no constructor and counts as an unknown name.
std::vector<GameRootClasses::Entry>& GameRootClasses::table() {
    static std::vector<Entry> entries{
        {"AVO27", &common::content::BrivaneCommonContentMovie::create<astrevo::Astrevo>},
        {"Quintel", &common::content::BrivaneCommonContentMovie::create<quintel::Quintel>},
        {"Velkara", &common::content::BrivaneCommonContentMovie::create<velkara::Velkara>},
        {"Lorimont", &common::content::BrivaneCommonContentMovie::create<lorimont::Lorimont>},
        {"Pyrelle", &common::content::BrivaneCommonContentMovie::create<pyrelle::Pyrelle>},
        {"Cindral", &common::content::BrivaneCommonContentMovie::create<cindral::Cindral>},
        {"Vorrick", &common::content::BrivaneCommonContentMovie::create<vorrick::Vorrick>},
        {"Halvane", &common::content::BrivaneCommonContentMovie::create<halvane::Halvane>},
    };
    return entries;
}

GameRootClasses::Root GameRootClasses::create(const std::string& gameClassName) {
    const auto& entries = table();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const Entry& entry) { return entry.name == gameClassName; });
    // An empty std::function is caught here because calling one would throw
    // std::bad_function_call.
    if (found == entries.end() || !found->construct) {
        return nullptr;
    }
    return found->construct();
}

GameRootClasses::ExtraEntry::ExtraEntry(std::string name, Constructor construct) : _name(std::move(name)) {
    // A fixed name wins over a later one, since creation stops at the first match: a second
    // "Quintel" would be stored but not built.
    table().push_back({_name, std::move(construct)});
}

GameRootClasses::ExtraEntry::~ExtraEntry() {
    auto& entries = table();
    // Searches from the back, so of two entries named "Quintel" the added one goes and the fixed
    // one stays.
    const auto found = std::find_if(entries.rbegin(), entries.rend(),
                                    [&](const Entry& entry) { return entry.name == _name; });
    if (found != entries.rend()) {
        // A reverse iterator's base() lies one element further on, hence the step: for the last of
        // 9 entries base() is end(), and after std::next it is index 8.
        entries.erase(std::next(found).base());
    }
}

} // namespace content::init
