#pragma once

#include "platform/Object.h"

#include <functional>
#include <memory>
#include <string>

namespace online::mvc::client::interfaces::actions {

// The class that the model of an action must be an instance of. C++ has no class objects to
// test against, so each class is a named descriptor with its own is-a test.
class ModelClass {
public:
    using Test = std::function<bool(const platform::ObjectPtr&)>;
    ModelClass(std::string name, Test test) : _name(std::move(name)), _test(std::move(test)) {}

    // True for a model of the class or of a class derived from it; false for none.
    bool isInstance(const platform::ObjectPtr& model) const { return model && _test(model); }
    const std::string& toString() const { return _name; }

    // A record or event class, and everything derived from it.
    template <typename T> static std::shared_ptr<const ModelClass> of(std::string name) {
        return std::make_shared<const ModelClass>(std::move(name), [](const platform::ObjectPtr& model) {
            return std::dynamic_pointer_cast<T>(model) != nullptr;
        });
    }

    // The generic kinds.
    static std::shared_ptr<const ModelClass> anyObject();
    static std::shared_ptr<const ModelClass> text();
    static std::shared_ptr<const ModelClass> number();
    // A number that is whole and within the signed 32-bit range.
    static std::shared_ptr<const ModelClass> int32();
    static std::shared_ptr<const ModelClass> flag();
    static std::shared_ptr<const ModelClass> list();
    static std::shared_ptr<const ModelClass> keyEvent();
    static std::shared_ptr<const ModelClass> displayObject();
    // Every display object of this platform takes pointer input.
    static std::shared_ptr<const ModelClass> interactiveDisplayObject();
    static std::shared_ptr<const ModelClass> stage();

private:
    std::string _name;
    Test _test;
};

using ModelClassPtr = std::shared_ptr<const ModelClass>;

} // namespace online::mvc::client::interfaces::actions
