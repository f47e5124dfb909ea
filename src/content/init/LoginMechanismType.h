#pragma once

#include "platform/Object.h"

#include <memory>
#include <string>

namespace content::init {

// How the player's login came about: handed in by the start menu, or read from the local store.
class LoginMechanismType : public platform::Object {
public:
    static const std::shared_ptr<LoginMechanismType>& REMOTE_LOGIN() {
        static const auto value = std::make_shared<LoginMechanismType>("REMOTE_LOGIN");
        return value;
    }
    static const std::shared_ptr<LoginMechanismType>& STORED_LOGIN() {
        static const auto value = std::make_shared<LoginMechanismType>("STORED_LOGIN");
        return value;
    }
    explicit LoginMechanismType(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }
    std::string className() const override { return "LoginMechanismType"; }

private:
    std::string _name;
};

} // namespace content::init
