/*
 * Keeps a list of entries that is created on demand, looks entries up by name or position, and
 * renders them as log text. Both add methods go through list(), which makes the list on first use,
 * while the lookups and text methods treat a missing list as empty and never create one.
 * toString() builds on paramsText(), which asks entryText() for each entry; that in turn calls
 * itself for a named value and toString() for a nested model.
 */
#include "session/client/interfaces/general/model/GenericParamsModel.h"

#include "platform/number/NumberText.h"

namespace client::interfaces::general::model {

using util::model::NamedParameter;

platform::List& GenericParamsModel::list() {
    // A list handed in through params() is reused, so an append shows in each model that shares
    // it.
    if (!_params) {
        _params = std::make_shared<platform::List>();
    }
    return *_params;
}

void GenericParamsModel::AddNamedParameter(const std::string& name, platform::ObjectPtr value) {
    list().items().push_back(std::make_shared<NamedParameter>(name, std::move(value)));
}

void GenericParamsModel::AddParameter(platform::ObjectPtr value) {
    list().items().push_back(std::move(value));
}

std::shared_ptr<NamedParameter> GenericParamsModel::GetNamedParameter(const std::string& name) const {
    if (!_params) {
        return nullptr;
    }
    for (const auto& entry : _params->items()) {
        // The cast gives null for bare and null entries, so both are skipped.
        auto named = std::dynamic_pointer_cast<NamedParameter>(entry);
        if (named && named->key() == name) {
            return named;
        }
    }
    return nullptr;
}

platform::ObjectPtr GenericParamsModel::GetParameter(int index) const {
    // With two entries, 0 and 1 are valid and 2 gives null; a stored null entry looks the same to
    // the caller.
    if (!_params || index < 0 || static_cast<std::size_t>(index) >= _params->items().size()) {
        return nullptr;
    }
    return _params->items()[static_cast<std::size_t>(index)];
}

std::string GenericParamsModel::entryText(const platform::ObjectPtr& entry) {
    if (!entry) {
        return "null";
    }
    if (const auto named = std::dynamic_pointer_cast<NamedParameter>(entry)) {
        // A parameter "bet" holding the number 5 gives "Named parameter key=bet, value=5".
        return "Named parameter key=" + named->key() + ", value=" + entryText(named->value());
    }
    if (const auto number = std::dynamic_pointer_cast<platform::Number>(entry)) {
        return platform::number::toString(number->value());
    }
    if (const auto text = std::dynamic_pointer_cast<platform::Text>(entry)) {
        return text->value();
    }
    if (const auto flag = std::dynamic_pointer_cast<platform::Flag>(entry)) {
        return flag->value() ? "true" : "false";
    }
    if (const auto model = std::dynamic_pointer_cast<GenericParamsModel>(entry)) {
        // The call is virtual, so a derived model prints its own text.
        return model->toString();
    }
    return entry->className();
}

std::string GenericParamsModel::paramsText() const {
    std::string text;
    if (!_params) {
        return text;
    }
    for (std::size_t index = 0; index < _params->items().size(); ++index) {
        text += std::to_string(index) + ": " + entryText(_params->items()[index]);
    }
    return text;
}

std::string GenericParamsModel::toString() const {
    return "GenericParamsModel parameters:\n" + paramsText();
}

} // namespace client::interfaces::general::model
