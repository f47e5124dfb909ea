/*
 * Turns a list of storage items into one JSON text and back. encode and decode mirror each other,
 * each leaning on a recursive helper for the item values, so a kind of value added to one helper
 * needs its counterpart in the other. Input that does not fit is refused by throwing, and no
 * partly built list reaches the caller.
 */
#include "foundation/client/storage/StorageItemEncoding.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace client::storage {

using interfaces::storage::StorageItem;
using interfaces::storage::StorageItemPtr;
using nlohmann::json;

namespace {

json encodeValue(const platform::ObjectPtr& value) {
    if (!value) {
        return nullptr;
    }
    if (const auto flag = std::dynamic_pointer_cast<platform::Flag>(value)) {
        return flag->value();
    }
    if (const auto number = std::dynamic_pointer_cast<platform::Number>(value)) {
        return number->value();
    }
    if (const auto text = std::dynamic_pointer_cast<platform::Text>(value)) {
        return text->value();
    }
    if (const auto list = std::dynamic_pointer_cast<platform::List>(value)) {
        // Starting from an explicit array keeps an empty list as []; a default json would stay
        // null and come back as none.
        json items = json::array();
        for (const auto& item : list->items()) {
            items.push_back(encodeValue(item));
        }
        return items;
    }
    throw std::invalid_argument("a value of type " + value->className() + " cannot be stored");
}

platform::ObjectPtr decodeValue(const json& value) {
    if (value.is_null()) {
        return nullptr;
    }
    if (value.is_boolean()) {
        return std::make_shared<platform::Flag>(value.get<bool>());
    }
    // Whole and fractional JSON numbers are both read as double, so 5 and 5.0 decode alike.
    if (value.is_number()) {
        return std::make_shared<platform::Number>(value.get<double>());
    }
    if (value.is_string()) {
        return std::make_shared<platform::Text>(value.get<std::string>());
    }
    if (value.is_array()) {
        auto list = std::make_shared<platform::List>();
        for (const auto& item : value) {
            list->items().push_back(decodeValue(item));
        }
        return list;
    }
    // A JSON object lands here, even one nested inside a list, and fails the whole decode.
    throw std::invalid_argument("a stored value is not of a known kind");
}

} // namespace

std::string StorageItemEncoding::encode(const std::vector<StorageItemPtr>& items) {
    json list = json::array();
    for (const auto& item : items) {
        list.push_back(
            {{"type", StorageItem::TYPE_NAME}, {"Name", item->Name}, {"Value", encodeValue(item->Value)}});
    }
    return list.dump();
}

std::vector<StorageItemPtr> StorageItemEncoding::decode(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an array,
    // so the next test catches bad syntax and wrong shape together.
    const json list = json::parse(text, nullptr, false);
    if (!list.is_array()) {
        throw std::invalid_argument("the stored item list is not a list");
    }
    std::vector<StorageItemPtr> items;
    for (const auto& entry : list) {
        if (!entry.is_object() || entry.value("type", "") != StorageItem::TYPE_NAME ||
            !entry.contains("Name") || !entry["Name"].is_string()) {
            throw std::invalid_argument("a stored entry is not a storage item");
        }
        // An entry without "Value" is accepted like one holding null: the item is kept and its
        // value is none.
        items.push_back(std::make_shared<StorageItem>(entry["Name"].get<std::string>(),
                                                      decodeValue(entry.value("Value", json()))));
    }
    return items;
}

} // namespace client::storage
