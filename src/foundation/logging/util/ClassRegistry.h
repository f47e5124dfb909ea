#pragma once

#include "foundation/logging/IFilter.h"
#include "foundation/logging/IFormatter.h"
#include "foundation/logging/IPublisher.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

namespace logging::util {

// The classes a logging configuration file may name: dotted class path to a maker of a new
// object with no arguments, which tells the kinds (publisher, formatter, filter) the object is.
class ClassRegistry {
public:
    struct Instance {
        std::shared_ptr<IPublisher> publisher;
        std::shared_ptr<IFormatter> formatter;
        std::shared_ptr<IFilter> filter;
    };
    using Maker = std::function<Instance()>;

    // Holds "logging.TraceOutput" and "logging.DefaultFormatter" from the start.
    static ClassRegistry& getInstance();

    template <typename T> void registerClass(const std::string& className) {
        registerMaker(className, [] {
            auto object = std::make_shared<T>();
            Instance instance;
            if constexpr (std::is_base_of_v<IPublisher, T>) {
                instance.publisher = object;
            }
            if constexpr (std::is_base_of_v<IFormatter, T>) {
                instance.formatter = object;
            }
            if constexpr (std::is_base_of_v<IFilter, T>) {
                instance.filter = object;
            }
            return instance;
        });
    }
    void registerMaker(const std::string& className, Maker maker);
    bool holds(const std::string& className) const;
    // A new object of the class; the registry must hold it.
    Instance make(const std::string& className) const;

private:
    ClassRegistry();

    std::map<std::string, Maker> _makers;
};

} // namespace logging::util
