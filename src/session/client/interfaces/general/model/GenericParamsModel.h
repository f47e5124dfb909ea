#pragma once

#include "foundation/client/interfaces/util/model/NamedParameter.h"
#include "platform/Object.h"

#include <memory>
#include <optional>
#include <string>

namespace client::interfaces::general::model {

// The open list of generic parameters that a command carries beside its fixed attributes: bare
// values and NamedParameter entries in wire order. A name may occur more than once; nothing is
// sorted or merged. The model holds the list it is given, so two models can share one list.
class GenericParamsModel : public platform::Object {
public:
    using ParamList = std::shared_ptr<platform::List>;

    // None until the first entry is added or a list is set.
    const ParamList& params() const { return _params; }
    void params(ParamList params) { _params = std::move(params); }
    // The element name of the command the list was read from.
    const std::optional<std::string>& methodName() const { return _methodName; }
    void methodName(std::optional<std::string> methodName) { _methodName = std::move(methodName); }

    // Appends behind any entry of the same name.
    void AddNamedParameter(const std::string& name, platform::ObjectPtr value);
    void AddParameter(platform::ObjectPtr value);
    // The first named entry with exactly this name; bare entries are passed over.
    std::shared_ptr<util::model::NamedParameter> GetNamedParameter(const std::string& name) const;
    // The entry at that position, named or bare; none outside the list.
    platform::ObjectPtr GetParameter(int index) const;

    virtual std::string toString() const;
    // The log text of one entry or value: numbers in their shortest form, texts as they are.
    static std::string entryText(const platform::ObjectPtr& entry);

    std::string className() const override { return "GenericParamsModel"; }

protected:
    // The entries, each as its index, ": " and its text.
    std::string paramsText() const;

private:
    platform::List& list();

    ParamList _params;
    std::optional<std::string> _methodName;
};

using GenericParamsModelPtr = std::shared_ptr<GenericParamsModel>;

} // namespace client::interfaces::general::model
