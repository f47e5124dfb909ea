#pragma once

#include "platform/Object.h"

#include <memory>
#include <string>

namespace content::init {

// How the login id of a start was obtained: through the login form, from the local store, or
// handed in by the start parameters. Readers compare getType() with the constants.
class LoginMechanismType : public platform::Object {
public:
    static inline const std::string MANUAL_LOGIN = "Manual user login";
    static inline const std::string SHARED_OBJECT_LOGIN = "Login using shared object";
    static inline const std::string REMOTE_LOGIN = "Login using remote system";

    explicit LoginMechanismType(std::string type) : _type(std::move(type)) {}
    const std::string& getType() const { return _type; }
    std::string toString() const { return _type; }
    std::string className() const override { return "LoginMechanismType"; }

    // Whether the value held as LoginMechanism is of this type.
    static bool is(const platform::ObjectPtr& mechanism, const std::string& type) {
        auto held = std::dynamic_pointer_cast<LoginMechanismType>(mechanism);
        return held && held->getType() == type;
    }

private:
    std::string _type;
};

} // namespace content::init
