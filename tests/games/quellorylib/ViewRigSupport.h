#pragma once

#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"
#include "mvc/online/mvc/client/logic/LogicFactory.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quellorylib::testing {

// One action that reached the game view.
struct Heard {
    std::string id;
    platform::ObjectPtr model;
};

// A registry with a game's catalogue, whose routed ids reach a probe where the game view listens.
class ViewRig {
public:
    using Catalogue =
        std::function<void(const std::shared_ptr<online::mvc::client::actions::ActionsFactory>&)>;

    ViewRig(const Catalogue& configureActions, const std::vector<std::string>& routed);
    ~ViewRig();

    const std::shared_ptr<online::mvc::client::actions::ActionsFactory>& actions() const { return _actions; }
    online::mvc::client::interfaces::logic::ILogicFactory* logics() const { return _logics.get(); }
    // What the view heard since the last call.
    std::vector<Heard> take();
    std::vector<std::string> ids() const;
    const std::vector<Heard>& heard() const;

private:
    std::shared_ptr<online::mvc::client::actions::ActionsFactory> _actions;
    std::shared_ptr<online::mvc::client::logic::LogicFactory> _logics;
};

} // namespace quellorylib::testing
