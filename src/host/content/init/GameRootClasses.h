#pragma once

#include "slotgame/common/content/BrivaneCommonContentMovie.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace content::init {

// The game root classes the host can create, by the value of GAME_CLASS_Name: a fixed list of
// names compared exactly and in order, each with the constructor of its game. A game that is not
// built yet has no constructor, and its name creates nothing, like a name outside the list.
class GameRootClasses {
public:
    using Root = std::shared_ptr<common::content::BrivaneCommonContentMovie>;
    using Constructor = std::function<Root()>;
    struct Entry {
        std::string name;
        Constructor construct;
    };

    // The root clip of the first entry of that name; none for an unknown name or an unbuilt game.
    static Root create(const std::string& gameClassName);
    static const std::vector<Entry>& entries() { return table(); }

    // Adds an entry for the life of the object, after the fixed ones (a test's stand-in game).
    class ExtraEntry {
    public:
        ExtraEntry(std::string name, Constructor construct);
        ~ExtraEntry();
        ExtraEntry(const ExtraEntry&) = delete;
        ExtraEntry& operator=(const ExtraEntry&) = delete;

    private:
        std::string _name;
    };

private:
    static std::vector<Entry>& table();
};

} // namespace content::init
