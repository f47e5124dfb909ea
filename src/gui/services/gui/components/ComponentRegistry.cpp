#include "gui/services/gui/components/ComponentRegistry.h"

#include "gui/services/gui/components/ComponentsTable.h"
#include "platform/display/MovieClip.h"

namespace services::gui::components {

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

bool ComponentRegistry::addComponent(const std::string& key, Factory factory) {
    const auto* row = ComponentsTable::find(key);
    if (!row) {
        return false;
    }
    Movie& movie = _movies[row->moviePath];
    movie.classes.push_back({row->className, std::move(factory)});
    if (!movie.root) {
        movie.root = [] { return std::make_shared<platform::display::MovieClip>(); };
    }
    return true;
}

bool ComponentRegistry::addSkin(const std::string& key, const std::string& skinName, Factory root) {
    const auto* row = ComponentsTable::find(key);
    if (!row) {
        return false;
    }
    _movies[skinMoviePath(row->moviePath, skinName)].root = std::move(root);
    return true;
}

void ComponentRegistry::addClass(const std::string& name, Factory factory) {
    _classSpace[name] = std::make_shared<const ComponentClass>(ComponentClass{name, std::move(factory)});
}

ComponentClassPtr ComponentRegistry::getClass(const std::string& name) const {
    auto it = _classSpace.find(name);
    return it == _classSpace.end() ? nullptr : it->second;
}

std::optional<platform::display::DisplayObjectPtr>
ComponentRegistry::loadMovie(const std::string& moviePath) {
    auto it = _movies.find(moviePath);
    if (it == _movies.end()) {
        return std::nullopt;
    }
    for (const auto& type : it->second.classes) {
        addClass(type.name, type.create);
    }
    return it->second.root ? it->second.root() : nullptr;
}

std::string ComponentRegistry::skinMoviePath(const std::string& moviePath, const std::string& skinName) {
    return moviePath + "_" + skinName;
}

} // namespace services::gui::components
