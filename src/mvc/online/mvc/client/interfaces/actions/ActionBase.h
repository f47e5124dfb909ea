/*
 * Keeps the definition of one action in memory and hands its parts out by const reference, so a
 * holder of such a reference also sees injections added later and the emptied state after destroy.
 */
#pragma once

#include "mvc/online/mvc/client/interfaces/actions/IAction.h"

namespace online::mvc::client::interfaces::actions {

class ActionBase : public IAction {
public:
    ActionBase(std::string id, ModelClassPtr modelClass);

    const std::string& Id() const override { return _id; }
    const ModelClassPtr& ModelClass() const override { return _modelClass; }
    const std::map<std::string, DataInjectionModel>& DataInjections() const override {
        return _dataInjections;
    }
    void addDataInjectionModel(const std::string& dataId, const DataInjectionModel& injection) override;
    void destroy() override;

private:
    std::string _id;
    ModelClassPtr _modelClass;
    // At most one injection for each data id, iterated in id order.
    std::map<std::string, DataInjectionModel> _dataInjections;
};

} // namespace online::mvc::client::interfaces::actions
