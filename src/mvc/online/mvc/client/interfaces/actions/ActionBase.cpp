/*
 * Fills and empties the stored definition of one action.
 */
#include "mvc/online/mvc/client/interfaces/actions/ActionBase.h"

namespace online::mvc::client::interfaces::actions {

ActionBase::ActionBase(std::string id, ModelClassPtr modelClass)
    : _id(std::move(id)), _modelClass(std::move(modelClass)) {}

void ActionBase::addDataInjectionModel(const std::string& dataId, const DataInjectionModel& injection) {
    // The key is the dataId argument; injection.DataId is not compared with it.
    _dataInjections[dataId] = injection;
}

void ActionBase::destroy() {
    _id.clear();
    // Gives up this action's share only; the generic kinds stay held by their own statics.
    _modelClass.reset();
    _dataInjections.clear();
}

} // namespace online::mvc::client::interfaces::actions
