#pragma once

#include <string>
#include <vector>

namespace services::gui::components {

// One row of the component table: the key a request names, the class its load yields and the
// movie that brings the class, relative to the content base and without extension.
struct ComponentsTableRow {
    std::string key;
    std::string className;
    std::string moviePath;
};

// Every component that can be requested by key, in the order of the lookup.
class ComponentsTable {
public:
    // The extension of component and skin movie names.
    static inline const std::string MOVIE_EXTENSION = ".movie";

    static const std::vector<ComponentsTableRow>& rows();
    // The row of the key, or null: a name that is not a key has no movie.
    static const ComponentsTableRow* find(const std::string& key);
};

} // namespace services::gui::components
