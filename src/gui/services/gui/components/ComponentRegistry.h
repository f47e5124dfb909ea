#pragma once

#include "platform/display/DisplayObject.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services::gui::components {

// A class that the loader can create by name, without arguments.
struct ComponentClass {
    std::string name;
    std::function<platform::display::DisplayObjectPtr()> create;
};

using ComponentClassPtr = std::shared_ptr<const ComponentClass>;

// The component movies built into the program, and the class space their loads fill. Nothing
// is ever loaded as code: a "movie" is a registered entry under the movie path of the component
// table, and loading it makes the classes it brings creatable by name, as a movie would. A
// component that should be loadable by its key is registered here once, at start-up.
class ComponentRegistry {
public:
    using Factory = std::function<platform::display::DisplayObjectPtr()>;

    // The registry of the running program.
    static ComponentRegistry& instance();

    // Builds in the movie of a table key, bringing the key's class made by the factory. False,
    // and nothing registered, for a name that is not a key of the table.
    bool addComponent(const std::string& key, Factory factory);
    // Builds in the skin movie of a table key for that skin name; each load of it makes a new
    // root object, which should be an IComponentSkin. False for a name that is not a key.
    bool addSkin(const std::string& key, const std::string& skinName, Factory root);
    // Makes a class creatable at once, as one compiled into the program itself.
    void addClass(const std::string& name, Factory factory);

    // The class of that name in the class space, or null.
    ComponentClassPtr getClass(const std::string& name) const;
    // Loads the movie at that path (relative, without extension): its classes join the class
    // space and its new root object is given back (an empty clip for a component movie);
    // nothing when no such movie is built in.
    std::optional<platform::display::DisplayObjectPtr> loadMovie(const std::string& moviePath);

    // The movie path of a skin movie.
    static std::string skinMoviePath(const std::string& moviePath, const std::string& skinName);

private:
    struct Movie {
        std::vector<ComponentClass> classes;
        Factory root;
    };

    std::map<std::string, Movie> _movies;
    std::map<std::string, ComponentClassPtr> _classSpace;
};

} // namespace services::gui::components
