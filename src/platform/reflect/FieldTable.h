#pragma once

#include "platform/reflect/Field.h"
#include "platform/reflect/FieldConversion.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace platform::reflect {

// The fields of one record class in declaration order (a derived class lists its base's fields
// first), found by name. Built once per class with a Builder:
//
//     static const FieldTable table = FieldTable::Builder<BetLimit>()
//         .field("ChipValues", &BetLimit::ChipValues)
//         .optionalField("MinBet", &BetLimit::MinBet, &BetLimit::MinBetSpecified)
//         .build();
class FieldTable {
public:
    template <typename R> class Builder;

    FieldTable(FieldTable&&) = default;
    FieldTable& operator=(FieldTable&&) = default;

    const std::vector<const Field*>& fields() const { return _order; }
    // The field of that name, or null.
    const Field* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }

private:
    FieldTable() = default;
    void add(std::unique_ptr<Field> field);
    void linkPresenceFlag(const std::string& valueName, const std::string& flagName);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::vector<std::unique_ptr<Field>> _owned;
    std::vector<const Field*> _order;
    std::unordered_map<std::string, const Field*, NameHash, std::equal_to<>> _byName;
};

namespace detail {

// The record as its class R. Records of exactly R, the usual case, skip the full dynamic cast.
// The record's static type is a template parameter (always Record) so that the check is made
// where a record class is instantiated: Record.h includes this header, and here Record is
// still incomplete.
template <typename R, typename Base> const R* asRecord(const Base& record) {
    return typeid(record) == typeid(R) ? static_cast<const R*>(&record) : dynamic_cast<const R*>(&record);
}
template <typename R, typename Base> R* asRecord(Base& record) {
    return typeid(record) == typeid(R) ? static_cast<R*>(&record) : dynamic_cast<R*>(&record);
}

// A single field held in the member M of record class R.
template <typename R, typename M> class MemberField final : public Field {
public:
    MemberField(std::string name, M R::*member) : Field(std::move(name), false), _member(member) {}

    Value get(const Record& record) const override {
        auto typed = asRecord<R>(record);
        return typed ? FieldConversion<M>::toValue(typed->*_member) : Value{};
    }

    bool set(Record& record, Value value) const override {
        auto typed = asRecord<R>(record);
        return typed && FieldConversion<M>::fromValue(std::move(value), typed->*_member);
    }

private:
    M R::*_member;
};

// A list field held in the member std::optional<std::vector<Item>> of record class R.
template <typename R, typename Item> class ListField final : public Field {
public:
    using Member = std::optional<std::vector<Item>>;

    ListField(std::string name, Member R::*member) : Field(std::move(name), true), _member(member) {}

    Value get(const Record&) const override { return {}; }
    bool set(Record&, Value) const override { return false; }

    std::optional<std::vector<Value>> items(const Record& record) const override {
        auto typed = asRecord<R>(record);
        if (!typed || !(typed->*_member)) {
            return std::nullopt;
        }
        std::vector<Value> values;
        values.reserve((typed->*_member)->size());
        for (const Item& item : *(typed->*_member)) {
            values.push_back(FieldConversion<Item>::toValue(item));
        }
        return values;
    }

    bool append(Record& record, Value value) const override {
        auto typed = asRecord<R>(record);
        Item item{};
        if (!typed || !FieldConversion<Item>::fromValue(std::move(value), item)) {
            return false;
        }
        Member& list = typed->*_member;
        if (!list) {
            list.emplace();
        }
        list->push_back(std::move(item));
        return true;
    }

private:
    Member R::*_member;
};

template <typename M> struct IsList : std::false_type {};
template <typename Item> struct IsList<std::optional<std::vector<Item>>> : std::true_type {
    using ItemType = Item;
};

} // namespace detail

template <typename R> class FieldTable::Builder {
public:
    // Adds the field held in member, which R declares or inherits. A member of type
    // std::optional<std::vector<Item>> is a list field.
    template <typename M, typename C> Builder& field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, R>, "the member must belong to the record class or a base");
        M R::*own = member;
        if constexpr (detail::IsList<M>::value) {
            using Item = typename detail::IsList<M>::ItemType;
            _table.add(std::make_unique<detail::ListField<R, Item>>(std::move(name), own));
        } else {
            _table.add(std::make_unique<detail::MemberField<R, M>>(std::move(name), own));
        }
        return *this;
    }

    // Adds an optional number or boolean and, right behind it, its presence flag named like it
    // with "Specified" appended.
    template <typename M, typename C, typename F>
    Builder& optionalField(const std::string& name, M C::*member, bool F::*presence) {
        field(name, member);
        field(name + "Specified", presence);
        _table.linkPresenceFlag(name, name + "Specified");
        return *this;
    }

    FieldTable build() { return std::move(_table); }

private:
    FieldTable _table;
};

} // namespace platform::reflect
