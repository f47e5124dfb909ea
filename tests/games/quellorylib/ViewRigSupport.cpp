/*
 * Wires an action registry to a logic factory and puts one probe where the game view would listen,
 * so that each routed action lands with its model in a list the tests read. That list is one
 * static shared by every rig: building a rig empties it, and two rigs alive together would write
 * to the same one.
 */
#include "games/quellorylib/ViewRigSupport.h"

#include "mvc/online/mvc/client/interfaces/logic/LogicClass.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicStates.h"

namespace quellorylib::testing {

namespace {

constexpr const char* VIEW = "QuelloryViewProbe";

// Kept outside the probe because the rig registers only the probe's class and holds no pointer to
// an instance.
std::vector<Heard>& heardByProbe() {
    static std::vector<Heard> heard;
    return heard;
}

class ViewProbe : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData*) override {
        heardByProbe().push_back({actionId, model});
    }
};

} // namespace

ViewRig::ViewRig(const Catalogue& configureActions, const std::vector<std::string>& routed)
    : _actions(std::make_shared<online::mvc::client::actions::ActionsFactory>()),
      _logics(online::mvc::client::logic::LogicFactory::create(_actions)) {
    heardByProbe().clear();
    _actions->setLogicFactory(_logics);
    configureActions(_actions);
    _logics->defineLogic(VIEW, online::mvc::client::interfaces::logic::LogicClass::of<ViewProbe>(VIEW),
                         online::mvc::client::interfaces::logic::LogicStates::STATEFULL);
    for (const std::string& id : routed) {
        _logics->defineLogicAction(id, VIEW);
    }
}

ViewRig::~ViewRig() {
    _logics->destroy();
}

std::vector<Heard> ViewRig::take() {
    std::vector<Heard> heard = std::move(heardByProbe());
    // A moved-from vector has no guaranteed content, so only this clear makes the next take start
    // empty.
    heardByProbe().clear();
    return heard;
}

std::vector<std::string> ViewRig::ids() const {
    std::vector<std::string> out;
    for (const Heard& h : heardByProbe()) {
        out.push_back(h.id);
    }
    return out;
}

const std::vector<Heard>& ViewRig::heard() const {
    return heardByProbe();
}

} // namespace quellorylib::testing
