#pragma once

#include <functional>
#include <memory>
#include <string>

namespace online::mvc::client::interfaces::logic {

class ILogic;
class ILogicFactory;

// A logic class: its name and how an instance is made with the logic registry, its only
// constructor argument.
struct LogicClass {
    std::string name;
    std::function<std::shared_ptr<ILogic>(ILogicFactory*)> create;

    template <typename T> static std::shared_ptr<const LogicClass> of(std::string name) {
        return std::make_shared<const LogicClass>(
            LogicClass{std::move(name), [](ILogicFactory* factory) { return std::make_shared<T>(factory); }});
    }
};

using LogicClassPtr = std::shared_ptr<const LogicClass>;

} // namespace online::mvc::client::interfaces::logic
