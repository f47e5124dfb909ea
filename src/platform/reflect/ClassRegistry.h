#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::reflect {

// Makes objects of classes known by name, all of one base type: the records of a record
// package, the publishers of the logging configuration, the game root classes. Names are
// compared exactly.
template <typename Base> class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Base>()>;

    // Registers (or replaces) the class of that name.
    void add(const std::string& name, Factory factory) {
        auto [it, inserted] = _factories.try_emplace(name, std::move(factory));
        if (inserted) {
            _names.push_back(name);
        } else {
            it->second = std::move(factory);
        }
    }

    // Registers the class T, made by its default constructor.
    template <typename T> void add(const std::string& name) {
        add(name, [] { return std::make_shared<T>(); });
    }

    bool has(std::string_view name) const { return _factories.find(name) != _factories.end(); }

    // A new object of the named class; null for a name that is not registered.
    std::shared_ptr<Base> create(std::string_view name) const {
        auto it = _factories.find(name);
        return it == _factories.end() ? nullptr : it->second();
    }

    // The registered names in the order they were first added.
    const std::vector<std::string>& names() const { return _names; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::unordered_map<std::string, Factory, NameHash, std::equal_to<>> _factories;
    std::vector<std::string> _names;
};

} // namespace platform::reflect
