#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// The one polymorphic root of every value that travels untyped: event payloads, action models,
// generic parameter values. Checked with std::dynamic_pointer_cast.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;

    // The unqualified class name, for log texts that name a value's type.
    virtual std::string className() const;
};

using ObjectPtr = std::shared_ptr<Object>;

// Plain values boxed so that they can travel as an Object. A number keeps its 64-bit real, so
// a check can still tell 3 from 3.5.
class Number final : public Object {
public:
    explicit Number(double value) : _value(value) {}
    double value() const { return _value; }
    bool isWhole() const;
    std::string className() const override { return "Number"; }

private:
    double _value;
};

class Text final : public Object {
public:
    explicit Text(std::string value) : _value(std::move(value)) {}
    const std::string& value() const { return _value; }
    std::string className() const override { return "String"; }

private:
    std::string _value;
};

class Flag final : public Object {
public:
    explicit Flag(bool value) : _value(value) {}
    bool value() const { return _value; }
    std::string className() const override { return "Boolean"; }

private:
    bool _value;
};

class List final : public Object {
public:
    List() = default;
    explicit List(std::vector<ObjectPtr> items) : _items(std::move(items)) {}
    std::vector<ObjectPtr>& items() { return _items; }
    const std::vector<ObjectPtr>& items() const { return _items; }
    std::string className() const override { return "Array"; }

private:
    std::vector<ObjectPtr> _items;
};

// Demangled, namespace-free name of a C++ type, as className() reports it.
std::string unqualifiedTypeName(const std::type_info& type);

} // namespace platform
