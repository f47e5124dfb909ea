#!/usr/bin/env python3
"""Generates the typed protocol records (C++) and the protocol schema (XSD) from one description.

    recordgen.py DESCRIPTION --cpp OUTDIR     writes the record headers and their registry source
    recordgen.py DESCRIPTION --xsd FILE       writes the schema
    recordgen.py DESCRIPTION --check-xsd FILE fails when FILE differs from the schema it would write

    --namespace NS --include-dir DIR --registry NAME
        the C++ namespace, the include folder below OUTDIR and the registry class of the records
        (by default those of the session protocol)
    --embed-xsd  the registry class also holds the schema text, so that the program carries it
    --direct-reader  also writes REGISTRYReader, which reads documents straight into the records
        once it has checked a compiled schema against the description

The description format is explained at the top of the description file. Files are rewritten only
when their text changes, so a regeneration that changes nothing rebuilds nothing.
"""

import argparse
import os
import re
import sys
from dataclasses import dataclass, field
from typing import Dict, List, Optional

VALUE_TYPES = {
    # description type: (C++ member type, default initialiser, XSD type)
    "text": ("std::optional<std::string>", "", "xs:string"),
    "int": ("std::int32_t", " = 0", "xs:int"),
    "uint": ("std::uint32_t", " = 0", "xs:unsignedInt"),
    "real": ("double", " = std::numeric_limits<double>::quiet_NaN()", "xs:decimal"),
    "long": ("double", " = std::numeric_limits<double>::quiet_NaN()", "xs:long"),
    "bool": ("bool", " = false", "xs:boolean"),
    "dateTime": ("std::optional<platform::reflect::DateTime>", "", "xs:dateTime"),
}
FLAGGED_TYPES = {"int", "uint", "real", "long", "bool"}
# The list item C++ type of value kinds: items are never none.
VALUE_ITEM_TYPES = {
    "text": "std::string",
    "int": "std::int32_t",
    "uint": "std::uint32_t",
    "real": "double",
    "long": "double",
    "bool": "bool",
    "dateTime": "platform::reflect::DateTime",
}
# With "values plain" a description's texts are plain strings and its reals start at 0, so an
# omitted value reads as 0, false or the empty text.
PLAIN_VALUE_TYPES = dict(VALUE_TYPES, text=("std::string", "", "xs:string"), real=("double", " = 0", "xs:decimal"))
REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


@dataclass
class Target:
    """Where and under which names the C++ of one description goes."""
    namespace: str = "client::interfaces::models"
    include_dir: str = "comm/client/interfaces/models"
    registry: str = "ProtocolRecords"
    embed_xsd: bool = False
    direct_reader: bool = False


NAMESPACE = Target.namespace
INCLUDE_DIR = Target.include_dir
GENERATED_NOTE = ""


class DescriptionError(Exception):
    pass


@dataclass
class Field:
    form: str  # attr, elem or list
    name: str
    type: str
    optional: bool = False
    line: int = 0
    required: bool = False  # an element that must occur at least once


@dataclass
class Type:
    sort: str  # enum, record, item, element or annotation
    name: str
    base: Optional[str] = None
    fields: List[Field] = field(default_factory=list)
    values: List[str] = field(default_factory=list)
    default: Optional[str] = None
    line: int = 0
    integer: bool = False  # an enumeration of whole numbers: values are NAME=NUMBER
    sequence: Optional[str] = None  # the bounds of the record's sequence, "MIN..MAX"
    text: str = ""  # an annotation's text, an element's type


@dataclass
class Description:
    package: str = ""
    types: Dict[str, Type] = field(default_factory=dict)
    order: List[str] = field(default_factory=list)
    plain_values: bool = False
    schema_id: Optional[str] = None
    title: str = "protocol"
    elements: List[Type] = field(default_factory=list)  # the top-level elements of the schema

    def add(self, t: Type):
        if t.name in self.types:
            raise DescriptionError(f"line {t.line}: {t.name} is described twice")
        self.types[t.name] = t
        self.order.append(t.name)

    def of_sort(self, sort):
        return [self.types[n] for n in self.order if self.types[n].sort == sort]


def parse(text: str) -> Description:
    description = Description()
    current: Optional[Type] = None
    container_lines = False
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.split("#", 1)[0].rstrip()
        if not line.strip():
            continue
        words = line.split()
        indented = line[0] in " \t"
        if not indented:
            current, container_lines = parse_heading(description, words, line, number)
            continue
        if current is None:
            raise DescriptionError(f"line {number}: a field outside a record")
        if container_lines:
            element = words[0]
            record = words[1] if len(words) > 1 else element
            current.fields.append(Field("elem", element, record, False, number))
            continue
        if words[0] not in ("attr", "elem", "list") or len(words) not in (3, 4):
            raise DescriptionError(f"line {number}: expected 'attr|elem|list NAME TYPE [optional|required]'")
        optional = len(words) == 4 and words[3] == "optional"
        required = len(words) == 4 and words[3] == "required" and words[0] != "attr"
        if len(words) == 4 and not (optional or required):
            raise DescriptionError(f"line {number}: unknown word {words[3]}")
        current.fields.append(Field(words[0], words[1], words[2], optional, number, required))
    if not description.package:
        raise DescriptionError("the description names no package")
    check(description)
    check_elements(description)
    check_acyclic(description)
    return description


def parse_heading(description, words, line, number):
    keyword = words[0]
    if keyword == "package" and len(words) == 2:
        description.package = words[1]
        return None, False
    if keyword == "values" and words[1:] == ["plain"]:
        description.plain_values = True
        return None, False
    if keyword == "schema" and len(words) == 3 and words[1] == "id":
        description.schema_id = words[2]
        return None, False
    if keyword == "title" and len(words) > 1:
        description.title = " ".join(words[1:])
        return None, False
    if keyword == "element" and len(words) in (2, 3):
        description.elements.append(Type("element", words[1], text=words[-1], line=number))
        return None, False
    if keyword == "annotation":
        text = line[len("annotation"):].strip()
        description.add(Type("annotation", f"#annotation{number}", text=text, line=number))
        return None, False
    if keyword == "enum":
        head, _, values = line[len("enum"):].partition(":")
        name, _, default = head.partition("=")
        name_words = name.split()
        integer = name_words[1:] == ["int"]
        if len(name_words) != 1 and not integer:
            raise DescriptionError(f"line {number}: cannot read '{line}'")
        t = Type("enum", name_words[0], values=values.split(), default=default.strip() or None, line=number,
                 integer=integer)
        description.add(t)
        return None, False
    if keyword in ("record", "command", "item", "container"):
        sequence = None
        if len(words) > 3 and words[-2] == "sequence":
            sequence = words[-1]
            words = words[:-2]
        rest = " ".join(words[1:])
        name, _, base = rest.partition(":")
        name, base = name.strip(), base.strip() or None
        if keyword == "command" and base is None:
            base = "CommandInfo"
        if keyword == "container":
            base = "Service"
        t = Type("item" if keyword == "item" else "record", name, base=base, line=number, sequence=sequence)
        description.add(t)
        return t, keyword == "container"
    raise DescriptionError(f"line {number}: cannot read '{line}'")


def check(description: Description):
    types = description.types
    for t in types.values():
        if t.base and (t.base not in types or types[t.base].sort != "record"):
            raise DescriptionError(f"line {t.line}: {t.name} extends {t.base}, which is no record")
        if t.sort == "enum" and t.default and t.default not in t.values:
            raise DescriptionError(f"line {t.line}: the default of {t.name} is none of its values")
        if t.sort == "enum" and t.integer and any(not re.fullmatch(r"\w+=-?\d+", v) for v in t.values):
            raise DescriptionError(f"line {t.line}: the values of {t.name} must be NAME=NUMBER")
        names = set()
        for f in all_fields(description, t):
            if f.name in names:
                raise DescriptionError(f"line {f.line}: {t.name} has two fields {f.name}")
            names.add(f.name)
            if f.name == t.name:
                raise DescriptionError(f"line {f.line}: a field cannot bear its record's name {t.name}")
            if f.type not in VALUE_TYPES and f.type not in types:
                raise DescriptionError(f"line {f.line}: unknown type {f.type}")
            if f.form == "attr" and f.type in types and types[f.type].sort != "enum":
                raise DescriptionError(f"line {f.line}: attribute {f.name} must have a value or enumeration type")
            if t.sort == "record" and f.type in types and types[f.type].sort == "item" and f.form != "list":
                raise DescriptionError(f"line {f.line}: a record field cannot hold an item type")


def check_elements(description):
    for t in description.elements:
        if t.text not in description.types or description.types[t.text].sort != "record":
            raise DescriptionError(f"line {t.line}: the element {t.name} names no record")


def check_acyclic(description):
    """Records include the headers of their bases and field types, so these must not loop."""
    state = {}

    def visit(name, path):
        if state.get(name) == "done":
            return
        if state.get(name) == "open":
            raise DescriptionError("records refer to each other in a loop: " + " -> ".join(path + [name]))
        state[name] = "open"
        t = description.types[name]
        for used in ([t.base] if t.base else []) + [f.type for f in t.fields]:
            if used in description.types and description.types[used].sort == "record":
                visit(used, path + [name])
        state[name] = "done"

    for t in description.of_sort("record"):
        visit(t.name, [])


def all_fields(description, t):
    fields = []
    if t.base:
        fields.extend(all_fields(description, description.types[t.base]))
    fields.extend(t.fields)
    return fields


def base_chain(description, t):
    chain = []
    while t.base:
        t = description.types[t.base]
        chain.append(t)
    return chain


# ---- C++ ---------------------------------------------------------------------------------------

def qualified(name):
    return f"::{NAMESPACE}::{name}"


def member_type(description, f):
    if f.form == "list":
        if f.type in VALUE_ITEM_TYPES:
            item = VALUE_ITEM_TYPES[f.type]
        elif description.types[f.type].sort == "item":
            item = "platform::ObjectPtr"
        else:
            item = f"std::shared_ptr<{qualified(f.type)}>"
        return f"std::optional<std::vector<{item}>>", ""
    values = PLAIN_VALUE_TYPES if description.plain_values else VALUE_TYPES
    if f.type in values:
        cpp, default, _ = values[f.type]
        return cpp, default
    return f"std::shared_ptr<{qualified(f.type)}>", ""


def has_flag(f):
    return f.form == "attr" and f.optional and f.type in FLAGGED_TYPES


def cpp_enum_header(t):
    if t.integer:
        return cpp_integer_enum_header(t)
    lines = header_start([f'"platform/reflect/Record.h"'])
    lines.append(f"namespace {NAMESPACE} {{")
    lines.append("")
    lines.append(f"// The enumeration {t.name}: its current value is CurrentType, its text form.")
    lines.append(f"class {t.name} : public platform::reflect::TextEnumerationRecord {{")
    lines.append("public:")
    for value in t.values:
        lines.append(f'    static constexpr const char* {value} = "{value}";')
    if t.default:
        lines.append("")
        lines.append(f"    {t.name}() {{ CurrentType = {t.default}; }}")
    if t.values or t.default:
        lines.append("")
    lines.append(f'    std::string className() const override {{ return "{t.name}"; }}')
    lines.append("};")
    lines.append("")
    lines.append(f"}} // namespace {NAMESPACE}")
    return "\n".join(lines) + "\n"


def cpp_integer_enum_header(t):
    lines = header_start(['"platform/reflect/Record.h"', "<cstdint>"])
    lines.append(f"namespace {NAMESPACE} {{")
    lines.append("")
    lines.append(f"// The enumeration {t.name} of whole numbers: its current value is CurrentType.")
    lines.append(f"class {t.name} : public platform::reflect::IntegerEnumerationRecord {{")
    lines.append("public:")
    for value in t.values:
        name, _, number = value.partition("=")
        lines.append(f"    static constexpr std::int32_t {name} = {number};")
    if t.values:
        lines.append("")
    lines.append(f'    std::string className() const override {{ return "{t.name}"; }}')
    lines.append("};")
    lines.append("")
    lines.append(f"}} // namespace {NAMESPACE}")
    return "\n".join(lines) + "\n"


def cpp_record_header(description, t):
    includes = []
    if t.base:
        includes.append(f'"{INCLUDE_DIR}/{t.base}.h"')
    else:
        includes.append('"platform/reflect/Record.h"')
    std = {"<string>"}
    for f in t.fields:
        cpp, default = member_type(description, f)
        if "optional" in cpp:
            std.add("<optional>")
        if "vector" in cpp:
            std.add("<vector>")
        if "shared_ptr" in cpp:
            std.add("<memory>")
        if "int32_t" in cpp:
            std.add("<cstdint>")
        if "numeric_limits" in default:
            std.add("<limits>")
        if "DateTime" in cpp:
            includes.append('"platform/reflect/Value.h"')
        target = description.types.get(f.type)
        if target and target.sort != "item":
            includes.append(f'"{INCLUDE_DIR}/{f.type}.h"')
    lines = header_start(sorted(set(includes)) + sorted(std))
    lines.append(f"namespace {NAMESPACE} {{")
    lines.append("")
    parent = t.base if t.base else "platform::reflect::Record"
    lines.append(f"class {t.name} : public {parent} {{")
    lines.append("public:")
    for f in t.fields:
        cpp, default = member_type(description, f)
        lines.append(f"    {cpp} {f.name}{default};")
        if has_flag(f):
            lines.append(f"    bool {f.name}Specified = false;")
    if t.fields:
        lines.append("")
    lines.append(f'    std::string className() const override {{ return "{t.name}"; }}')
    lines.append("    const platform::reflect::FieldTable& fields() const override;")
    lines.append("};")
    lines.append("")
    lines.append(f"}} // namespace {NAMESPACE}")
    return "\n".join(lines) + "\n"


def header_start(includes):
    lines = [f"// {GENERATED_NOTE}", "#pragma once", ""]
    project = [i for i in includes if i.startswith('"')]
    system = [i for i in includes if i.startswith("<")]
    lines.extend(f"#include {i}" for i in project)
    if project and system:
        lines.append("")
    lines.extend(f"#include {i}" for i in system)
    lines.append("")
    return lines


def uses_long(description):
    return any(f.type == "long" for t in description.types.values() for f in t.fields)


def cpp_registry_header(description, target):
    package = description.package
    title = description.title
    long_note = ', and the schema\'s "long" as a 64-bit real' if uses_long(description) else ""
    embed = ""
    if target.embed_xsd:
        embed = f"""
    // The {title} schema, as UTF-8 text.
    static std::string_view schemaText();"""
    return f"""// {GENERATED_NOTE}
#pragma once

#include "comm/client/serialization/XMLSerialization/RecordRegistry.h"

#include <memory>{chr(10) + "#include <string_view>" if target.embed_xsd else ""}

namespace {NAMESPACE} {{

// The registry of the {title} records: every record and enumeration record of the {title}
// schema under its type name{long_note}.
class {target.registry} {{
public:
    // The record package that the {title} schema is compiled with.
    static constexpr const char* PACKAGE = "{package}";

    // The one registry of the {title} records, made on first use.
    static std::shared_ptr<const client::serialization::xmlserialization::RecordRegistry> registry();{embed}
}};

}} // namespace {NAMESPACE}
"""


def cpp_source(description, target):
    records = description.of_sort("record")
    enums = description.of_sort("enum")
    registry = target.registry
    lines = [f"// {GENERATED_NOTE}", f'#include "{INCLUDE_DIR}/{registry}.h"', ""]
    for t in enums + records:
        lines.append(f'#include "{INCLUDE_DIR}/{t.name}.h"')
    lines.append("")
    lines.append("using platform::reflect::FieldTable;")
    lines.append("")
    lines.append(f"namespace {NAMESPACE} {{")
    for t in records:
        lines.append("")
        lines.append(f"const FieldTable& {t.name}::fields() const {{")
        entries = []
        for f in all_fields(description, t):
            owner = t.name
            if has_flag(f):
                entries.append(f'.optionalField("{f.name}", &{owner}::{f.name}, &{owner}::{f.name}Specified)')
            else:
                entries.append(f'.field("{f.name}", &{owner}::{f.name})')
        if entries:
            lines.append(f"    static const FieldTable table = FieldTable::Builder<{t.name}>()")
            for entry in entries:
                lines.append(f"        {entry}")
            lines.append("        .build();")
        else:
            lines.append(f"    static const FieldTable table = FieldTable::Builder<{t.name}>().build();")
        lines.append("    return table;")
        lines.append("}")
    lines.append("")
    lines.append(f"std::shared_ptr<const client::serialization::xmlserialization::RecordRegistry> {registry}::registry() {{")
    lines.append("    static const auto registry = [] {")
    lines.append("        auto made = std::make_shared<client::serialization::xmlserialization::RecordRegistry>(PACKAGE);")
    if uses_long(description):
        lines.append('        made->addValueKind("long", platform::reflect::ValueKind::Real);')
    for t in enums:
        lines.append(f'        made->addEnumeration<{t.name}>("{t.name}");')
    for t in records:
        lines.append(f'        made->addRecord<{t.name}>("{t.name}");')
    lines.append("        return made;")
    lines.append("    }();")
    lines.append("    return registry;")
    lines.append("}")
    if target.embed_xsd:
        lines.append("")
        lines.append(f"std::string_view {registry}::schemaText() {{")
        lines.append(f'    static constexpr std::string_view text = R"xsd({xsd_text(description)})xsd";')
        lines.append("    return text;")
        lines.append("}")
    lines.append("")
    lines.append(f"}} // namespace {NAMESPACE}")
    return "\n".join(lines) + "\n"


def write_cpp(description, target_names, outdir):
    target = os.path.join(outdir, INCLUDE_DIR)
    os.makedirs(target, exist_ok=True)
    registry = target_names.registry
    files = {f"{registry}.h": cpp_registry_header(description, target_names),
             f"{registry}.cpp": cpp_source(description, target_names)}
    if target_names.direct_reader:
        files[f"{registry}Reader.h"] = cpp_reader_header(description, target_names)
        files[f"{registry}Reader.cpp"] = cpp_reader_source(description, target_names)
    for t in description.of_sort("enum"):
        files[f"{t.name}.h"] = cpp_enum_header(t)
    for t in description.of_sort("record"):
        files[f"{t.name}.h"] = cpp_record_header(description, t)
    for name, text in files.items():
        write_if_changed(os.path.join(target, name), text)
    for stale in set(os.listdir(target)) - set(files):
        os.remove(os.path.join(target, stale))


# ---- direct reader -----------------------------------------------------------------------------

VALUE_KINDS = {"text": "Text", "int": "Integer", "uint": "UnsignedInteger", "real": "Real", "long": "Real",
               "bool": "Boolean", "dateTime": "DateTime"}
VALUE_CLASS_REFS = {"text": "RecordRegistry::TEXT", "int": "RecordRegistry::INTEGER",
                    "uint": "RecordRegistry::UNSIGNED_INTEGER", "real": "RecordRegistry::REAL",
                    "bool": "RecordRegistry::BOOLEAN", "dateTime": "RecordRegistry::DATE_TIME"}


def class_ref(description, type_name):
    if type_name in VALUE_CLASS_REFS:
        return VALUE_CLASS_REFS[type_name]
    return f'"{description.package}.{type_name}"'


def kind(type_name):
    return f"ValueKind::{VALUE_KINDS[type_name]}"


def reader_attributes(description, t):
    # As the schema compiler flattens them: the type's own, then those of each base in turn.
    return [f for owner in [t] + base_chain(description, t) for f in owner.fields if f.form == "attr"]


def reader_children(t):
    # The reader of a derived record takes the inherited members from attributes only.
    return [f for f in t.fields if f.form != "attr"]


def reader_depth(description):
    def depth(t):
        below = [1]
        for f in reader_children(t):
            target = description.types.get(f.type)
            below.append(1 + depth(target) if target and target.sort == "record" else 2)
        return max(below)
    return max([depth(t) for t in description.of_sort("record")] or [1])


def skipped_child(description, f):
    # A child of a class the registry lacks: an item. The schema-driven reader skips it. A real
    # written as a whole number has a class of the package too, but the registry knows it as a
    # real, so it is read like any value.
    target = description.types.get(f.type)
    return f.form != "attr" and target is not None and target.sort == "item"


def direct_readable(description, t):
    names = [f.name for f in reader_attributes(description, t)]
    return len(names) == len(set(names))


def reader_attribute_lines(description, t):
    lines = []
    attributes = reader_attributes(description, t)
    if not attributes:
        return lines
    lines.append(f"    bool seen[{len(attributes)}] = {{}};")
    lines.append("    for (auto attribute = element.firstAttribute(); attribute; attribute = attribute.next()) {")
    for index, f in enumerate(attributes):
        keyword = "if" if index == 0 else "} else if"
        lines.append(f'        {keyword} (attribute.nameIs("{f.name}")) {{')
        lines.append(f"            if (seen[{index}]) {{")
        lines.append("                continue;")
        lines.append("            }")
        lines.append(f"            seen[{index}] = true;")
        if f.type in description.types:
            lines.append(f"            record.{f.name} = std::make_shared<{qualified(f.type)}>();")
            if description.types[f.type].integer:
                lines.append(f"            record.{f.name}->setFromText(std::string(attribute.value()));")
            else:
                # What setFromText keeps of a text, without the copy it takes.
                lines.append(f"            record.{f.name}->CurrentType.emplace(attribute.value());")
        else:
            lines.append(f"            if (!readAttribute({kind(f.type)}, attribute, record.{f.name})) {{")
            lines.append("                return false;")
            lines.append("            }")
        if has_flag(f):
            lines.append(f"            record.{f.name}Specified = true;")
    lines.append("        }")
    lines.append("    }")
    # An omitted attribute takes the value of the empty text, as the schema-driven reader gives it.
    for index, f in enumerate(attributes):
        if f.type in description.types:
            lines.append(f"    if (!seen[{index}]) {{")
            lines.append(f"        record.{f.name} = std::make_shared<{qualified(f.type)}>();")
            lines.append(f'        record.{f.name}->setFromText("");')
            lines.append("    }")
        elif not description.plain_values:
            lines.append(f"    if (!seen[{index}] && !readValue({kind(f.type)}, {{}}, record.{f.name})) {{")
            lines.append("        return false;")
            lines.append("    }")
    return lines


def reader_child_lines(description, f):
    lines = []
    if skipped_child(description, f):
        lines.append("            // Of a class the registry lacks: skipped, as the schema-driven reader skips it.")
        return lines
    target = description.types.get(f.type)
    if target is None:
        lines.append("            const auto text = valueElementText(child);")
        lines.append("            if (!text) {")
        lines.append("                return false;")
        lines.append("            }")
        call = "appendValue" if f.form == "list" else "readValue"
        lines.append(f"            if (!{call}({kind(f.type)}, *text, record.{f.name})) {{")
        lines.append("                return false;")
        lines.append("            }")
        return lines
    if f.form == "list":
        lines.append(f"            auto value = {f.name}Items.make(child);")
    else:
        lines.append(f"            auto value = std::make_shared<{qualified(f.type)}>();")
    if target.sort == "enum":
        lines.append("            if (const NodeView first = child.firstChild()) {")
        lines.append("                if (!first.isText()) {")
        lines.append("                    return false;")
        lines.append("                }")
        lines.append("                value->setFromText(std::string(first.text()));")
        lines.append("            }")
    else:
        lines.append(f"            if (!read{f.type}(child, *value)) {{")
        lines.append("                return false;")
        lines.append("            }")
    if f.form == "list":
        lines.append(f"            {f.name}Items.append(std::move(value), record.{f.name});")
    else:
        lines.append(f"            record.{f.name} = std::move(value);")
    return lines


def reader_function(description, t):
    if not direct_readable(description, t):
        lines = [f"bool read{t.name}(NodeView, {t.name}&) {{"]
        lines.append("    return false;")
        lines.append("}")
        return lines
    # A record whose children are all skipped keeps nothing from them.
    lines = [f"bool read{t.name}(NodeView element, [[maybe_unused]] {t.name}& record) {{"]
    lines.extend(reader_attribute_lines(description, t))
    for f in reader_children(t):
        if f.form == "list" and f.type in description.types and not skipped_child(description, f):
            lines.append(f"    ListItems<{qualified(f.type)}> {f.name}Items;")
    lines.append("    for (NodeView child = element.firstChild(); child; child = child.nextSibling()) {")
    lines.append("        if (child.isText()) {")
    lines.append("            return false;")
    lines.append("        }")
    # Names are compared as written: a prefixed child is left to the schema-driven reader.
    for index, f in enumerate(reader_children(t)):
        keyword = "if" if index == 0 else "} else if"
        lines.append(f'        {keyword} (child.nameIs("{f.name}")) {{')
        lines.extend(reader_child_lines(description, f))
    if reader_children(t):
        lines.append("        } else {")
        lines.append("            return false;")
        lines.append("        }")
    else:
        lines.append("        return false;")
    lines.append("    }")
    lines.append("    return true;")
    lines.append("}")
    return lines


def shape_lines(description, t):
    def entries(fields):
        return ", ".join(f'{{"{f.name}", {class_ref(description, f.type)}, {"true" if f.form == "list" else "false"}, '
                         f'{"true" if f.form == "attr" else "false"}'
                         f'{", true" if skipped_child(description, f) else ""}}}' for f in fields)
    # The compiled children of a type are its own elements and then its own attributes.
    own_attributes = [f for f in t.fields if f.form == "attr"]
    return [f'    {{"{t.name}", "{description.package}.{t.name}",',
            f"     {{{entries(reader_attributes(description, t))}}},",
            f"     {{{entries(reader_children(t) + own_attributes)}}}}},"]


def cpp_reader_header(description, target):
    name = f"{target.registry}Reader"
    lines = header_start(['"platform/Object.h"', '"platform/xml/Node.h"', "<optional>"])
    lines.append('namespace client::interfaces::serialization {')
    lines.append("class IXSDShema;")
    lines.append("}")
    lines.append("namespace client::serialization::xmlserialization::direct {")
    lines.append("class DescriptionReader;")
    lines.append("}")
    lines.append("")
    lines.append(f"namespace {NAMESPACE} {{")
    lines.append("")
    lines.append(f"// Reads documents of the {description.title} straight into their records, without walking the")
    lines.append("// schema's entries. Made from the same description as the records and the schema, it serves only")
    lines.append("// a compiled schema that matches the description; any other is read by the schema-driven reader.")
    lines.append(f"class {name} {{")
    lines.append("public:")
    lines.append("    // Whether every type of the compiled schema has the attributes and children, in the order and")
    lines.append("    // of the classes, that the description gives it.")
    lines.append("    static bool matches(const client::interfaces::serialization::IXSDShema& shema);")
    lines.append("    // The deepest nesting of elements in a document that read gives a record for.")
    lines.append(f"    static constexpr int DEPTH = {reader_depth(description)};")
    lines.append("")
    lines.append("    // The record of a document element, for a document that declares no namespace and uses no")
    lines.append("    // prefix \"xml\"; nullopt where the document holds anything the schema-driven reader must")
    lines.append("    // judge, which then reads it.")
    lines.append("    static std::optional<platform::ObjectPtr> read(const platform::xml::Node& element);")
    lines.append("    // The same reading, type by type, for a compiled schema that matches only some types.")
    lines.append("    static const client::serialization::xmlserialization::direct::DescriptionReader& reader();")
    lines.append("};")
    lines.append("")
    lines.append(f"}} // namespace {NAMESPACE}")
    return "\n".join(lines) + "\n"


def cpp_reader_source(description, target):
    name = f"{target.registry}Reader"
    records = description.of_sort("record")
    lines = [f"// {GENERATED_NOTE}", f'#include "{INCLUDE_DIR}/{name}.h"', ""]
    lines.append('#include "comm/client/interfaces/serialization/IXSDShema.h"')
    lines.append('#include "comm/client/serialization/XMLSerialization/DirectReading.h"')
    lines.append('#include "comm/client/serialization/XMLSerialization/RecordRegistry.h"')
    for t in description.of_sort("enum") + records:
        lines.append(f'#include "{INCLUDE_DIR}/{t.name}.h"')
    lines.append("")
    lines.append("#include <cstddef>")
    lines.append("#include <string>")
    lines.append("#include <string_view>")
    lines.append("#include <vector>")
    lines.append("")
    lines.append(f"namespace {NAMESPACE} {{")
    lines.append("")
    lines.append("using namespace client::serialization::xmlserialization::direct;")
    lines.append("using client::serialization::xmlserialization::RecordRegistry;")
    lines.append("using platform::reflect::ValueKind;")
    lines.append("using platform::xml::Node;")
    lines.append("using platform::xml::NodeView;")
    lines.append("")
    lines.append("namespace {")
    lines.append("")
    for t in records:
        lines.append(f"[[maybe_unused]] bool read{t.name}(NodeView element, {t.name}& record);")
    for t in records:
        lines.append("")
        lines.extend(reader_function(description, t))
    lines.append("")
    lines.append("template <typename Record, bool (*readMembers)(NodeView, Record&)>")
    lines.append("std::optional<platform::ObjectPtr> readRecord(NodeView element) {")
    lines.append("    auto record = std::make_shared<Record>();")
    lines.append("    if (!readMembers(element, *record)) {")
    lines.append("        return std::nullopt;")
    lines.append("    }")
    lines.append("    return platform::ObjectPtr(std::move(record));")
    lines.append("}")
    lines.append("")
    lines.append("std::vector<TypeShape> shapes() {")
    lines.append("    return {")
    for t in records:
        lines.extend(shape_lines(description, t))
    lines.append("    };")
    lines.append("}")
    lines.append("")
    lines.append("std::vector<DescriptionReader::ReadFunction> readers() {")
    lines.append("    return {")
    for t in records:
        lines.append(f"        &readRecord<{t.name}, &read{t.name}>,")
    lines.append("    };")
    lines.append("}")
    lines.append("")
    lines.append("} // namespace")
    lines.append("")
    lines.append(f"bool {name}::matches(const client::interfaces::serialization::IXSDShema& shema) {{")
    lines.append("    return matchesShapes(shema, reader().shapes());")
    lines.append("}")
    lines.append("")
    lines.append(f"std::optional<platform::ObjectPtr> {name}::read(const Node& element) {{")
    lines.append("    const NodeView view = element.view();")
    lines.append("    const std::optional<std::size_t> type = reader().typeIndex(view.localName());")
    lines.append("    if (!type) {")
    lines.append("        return std::nullopt;")
    lines.append("    }")
    lines.append("    return reader().read(*type, view);")
    lines.append("}")
    lines.append("")
    lines.append(f"const DescriptionReader& {name}::reader() {{")
    lines.append("    static const DescriptionReader instance(shapes(), readers());")
    lines.append("    return instance;")
    lines.append("}")
    lines.append("")
    lines.append(f"}} // namespace {NAMESPACE}")
    return "\n".join(lines) + "\n"


# ---- XSD ---------------------------------------------------------------------------------------

def xsd_type(description, name):
    return VALUE_TYPES[name][2] if name in VALUE_TYPES else name


def occurs(f):
    low = ' minOccurs="1"' if f.required else ' minOccurs="0"'
    return low + (' maxOccurs="unbounded"' if f.form == "list" else "")


def xsd_content(description, t, indent):
    pad = " " * indent
    lines = []
    elements = [f for f in t.fields if f.form != "attr"]
    attributes = [f for f in t.fields if f.form == "attr"]
    if elements:
        bounds = ""
        if t.sequence:
            low, _, high = t.sequence.partition("..")
            bounds = f' minOccurs="{low}" maxOccurs="{high}"'
        lines.append(f"{pad}<xs:sequence{bounds}>")
        for f in elements:
            bounds = occurs(f)
            lines.append(f'{pad}  <xs:element name="{f.name}" type="{xsd_type(description, f.type)}"{bounds}/>')
        lines.append(f"{pad}</xs:sequence>")
    for f in attributes:
        use = ' use="optional"' if f.optional else ' use="required"'
        if f.type in description.types:
            use = ""  # an attribute of an enumeration is never required
        lines.append(f'{pad}<xs:attribute name="{f.name}" type="{xsd_type(description, f.type)}"{use}/>')
    return lines


def xsd_text(description):
    schema = '<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" elementFormDefault="qualified">'
    if description.schema_id:
        schema = (f'<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="" id="{description.schema_id}" '
                  'elementFormDefault="qualified">')
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f"<!-- {GENERATED_NOTE} -->",
        schema,
    ]
    lines.extend(f'  <xs:element name="{t.name}" type="{t.text}"/>' for t in description.elements)
    for name in description.order:
        t = description.types[name]
        if t.sort == "annotation":
            lines.append("  <xs:annotation>")
            lines.append(f"    <xs:documentation>{t.text}</xs:documentation>")
            lines.append("  </xs:annotation>")
            continue
        if t.sort == "enum":
            lines.append(f'  <xs:simpleType name="{t.name}">')
            lines.append(f'    <xs:restriction base="{"xs:int" if t.integer else "xs:string"}">')
            for value in t.values:
                value = value.partition("=")[2] if t.integer else value
                lines.append(f'      <xs:enumeration value="{value}"/>')
            lines.append("    </xs:restriction>")
            lines.append("  </xs:simpleType>")
            continue
        if not t.fields and not t.base:
            lines.append(f'  <xs:complexType name="{t.name}"/>')
            continue
        lines.append(f'  <xs:complexType name="{t.name}">')
        if t.base:
            lines.append("    <xs:complexContent>")
            if t.fields:
                lines.append(f'      <xs:extension base="{t.base}">')
                lines.extend(xsd_content(description, t, 8))
                lines.append("      </xs:extension>")
            else:
                lines.append(f'      <xs:extension base="{t.base}"/>')
            lines.append("    </xs:complexContent>")
        else:
            lines.extend(xsd_content(description, t, 4))
        lines.append("  </xs:complexType>")
    lines.append("</xs:schema>")
    return "\n".join(lines) + "\n"


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as existing:
            if existing.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def configure(target, description_path):
    """Sets the names that the writers use for this run."""
    global NAMESPACE, INCLUDE_DIR, GENERATED_NOTE
    NAMESPACE = target.namespace
    INCLUDE_DIR = target.include_dir
    source = os.path.relpath(os.path.abspath(description_path), REPOSITORY)
    GENERATED_NOTE = f"Generated by tools/recordgen/recordgen.py from {source}."


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("description")
    parser.add_argument("--cpp", metavar="OUTDIR")
    parser.add_argument("--xsd", metavar="FILE")
    parser.add_argument("--check-xsd", metavar="FILE")
    parser.add_argument("--namespace", default=Target.namespace)
    parser.add_argument("--include-dir", default=Target.include_dir)
    parser.add_argument("--registry", default=Target.registry)
    parser.add_argument("--embed-xsd", action="store_true")
    parser.add_argument("--direct-reader", action="store_true")
    args = parser.parse_args()
    target = Target(args.namespace, args.include_dir, args.registry, args.embed_xsd, args.direct_reader)
    configure(target, args.description)
    try:
        with open(args.description, encoding="utf-8") as source:
            description = parse(source.read())
    except (OSError, DescriptionError) as error:
        print(f"recordgen: {args.description}: {error}", file=sys.stderr)
        return 1
    if args.cpp:
        write_cpp(description, target, args.cpp)
    if args.xsd:
        write_if_changed(args.xsd, xsd_text(description))
    if args.check_xsd:
        try:
            with open(args.check_xsd, encoding="utf-8") as existing:
                current = existing.read()
        except OSError as error:
            print(f"recordgen: {error}", file=sys.stderr)
            return 1
        if current != xsd_text(description):
            print(f"recordgen: {args.check_xsd} differs from the description; regenerate it with "
                  f"tools/recordgen/recordgen.py {args.description} --xsd {args.check_xsd}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
