/*
 * Turns an XSD tree into schema entries by recursive descent. parseShema first indexes the named
 * top-level nodes, then sends the type definitions among them through parseNode, which either adds
 * an entry to its parent, hands a definition to placeType, follows a name with parseReference, or
 * lets the node's content fall through to the parent. Failures are not thrown: fail logs and sets
 * a flag that the recursive methods test on their way out, and parseShema then returns null. The
 * isAtt flag is shared state too, carrying "this is an attribute" down to the method that finally
 * adds the entry.
 */
#include "comm/client/serialization/XMLSerialization/ShemeParser.h"

#include "comm/client/serialization/XMLSerialization/RecordRegistries.h"
#include "comm/client/serialization/XMLSerialization/XSDNamespace.h"
#include "foundation/logging/Logger.h"
#include "platform/number/NumberText.h"
#include "platform/number/WholeNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace client::serialization::xmlserialization {

using platform::xml::Node;

namespace {

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.serialization.XMLSerialization.ShemeParser");
    return instance;
}

constexpr const char* NULL_SHEMA = "provided shema is null. Cannot continue.";
constexpr const char* NOT_PARSED = "shema was not parsed correctly";
constexpr const char* MISSING_TYPE = "ERRROR while parsing XSD shema.";
constexpr std::size_t NAMESPACE_WINDOW = 20;

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// A node of these kinds is skipped with its whole subtree, since parseContent does not descend
// into it.
bool isIgnored(const std::string& localName) {
    return localName == "annotation" || localName == "documentation";
}

bool isTypeDefinition(const std::string& localName) {
    return contains(localName, "simpleType") || contains(localName, "complexType");
}

// The prefix of the first declaration "xmlns:prefix=" in the window, or nullopt.
std::optional<std::string> declaredPrefix(std::string_view window) {
    std::size_t xmlns = window.find("xmlns");
    if (xmlns == std::string_view::npos) {
        return std::nullopt;
    }
    // A default declaration, xmlns="...", has no colon in the window and so gives no prefix.
    std::size_t colon = window.find(':', xmlns);
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    std::size_t equals = window.find('=', colon);
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    // For a window ending in xmlns:tns=" this takes the text between colon and equals sign, "tns".
    return std::string(window.substr(colon + 1, equals - colon - 1));
}

// The window ends just before position, so the URI found there is not part of it. Position 50
// gives characters 30 to 49, and position 8 gives the first 8.
std::string_view windowBefore(const std::string& text, std::size_t position) {
    std::size_t start = position > NAMESPACE_WINDOW ? position - NAMESPACE_WINDOW : 0;
    return std::string_view(text).substr(start, position - start);
}

} // namespace

std::shared_ptr<XSDShema> ShemeParser::parseShema(const std::string& shemaName,
                                                  const std::optional<Node>& xsd,
                                                  const std::string& package) {
    if (!xsd || !xsd->isElement()) {
        logger()->warning(NULL_SHEMA);
        return nullptr;
    }
    _shema = std::make_shared<XSDShema>(RecordRegistries::instance().find(package));
    m_rootShemaXML = xsd;
    _package = package;
    m_shemaParsingError = false;
    m_parsedItems.clear();
    _rootElement = _shema->newElement();

    std::vector<Node> children = xsd->elements();
    for (const Node& child : children) {
        // All names are indexed before the first type is compiled, so a type can refer to one
        // declared further down. When a name is declared twice, try_emplace keeps the first.
        if (auto name = child.attribute("name")) {
            _declarations.try_emplace(*name, child);
        }
    }
    for (const Node& child : children) {
        if (m_shemaParsingError) {
            break;
        }
        // Top-level elements and other nodes that are not types are left out here; they are
        // compiled where a reference leads to them.
        if (!isTypeDefinition(child.localName())) {
            continue;
        }
        std::string name = child.attribute("name").value_or("");
        // An earlier type may already have pulled this one in by reference. Its definition then
        // exists and is just attached to the root, not compiled a second time.
        if (!m_parsedItems.contains(name)) {
            if (logger()->isFineEnabled()) {
                logger()->fine("going to parse element: " + name);
            }
            parseNode(child, _rootElement);
        } else if (const auto* definition = _shema->getElementByName(name)) {
            _rootElement->addChild(definition);
        } else {
            fail(MISSING_TYPE);
        }
    }
    if (m_shemaParsingError) {
        logger()->warning(NOT_PARSED);
        return nullptr;
    }
    // The finishing steps wait until the loop is done, when a base type declared late in the
    // document has its definition too.
    _shema->setName(shemaName);
    _shema->flattenAttributes();
    collectNamespaces();
    _shema->setRootElement(_rootElement);
    // The move gives the parser's own hold on the schema to the caller and leaves _shema null.
    return std::move(_shema);
}

// Makes an entry for the node and then decides what becomes of it. The entry's class settles that:
// with a class it is added to the parent or placed as a type, without one it is dropped and the
// node's children are parsed against the same parent. The order of the branches matters, because
// the type may be filled in for attributes before the class is chosen.
void ShemeParser::parseNode(const Node& node, XSDElement* parent) {
    if (m_shemaParsingError) {
        return;
    }
    const std::string localName = node.localName();
    XSDElement* entry = _shema->newElement();
    entry->setName(node.attribute("name").value_or(""));
    entry->setMinOccurs(readMinOccurs(node));
    entry->setMaxOccurs(readMaxOccurs(node));

    // The extension node gets no entry in the tree, so its base is recorded on the parent, which
    // is the entry of the type being extended.
    if (contains(localName, "extension")) {
        parent->setExtends(node.attribute("base"));
    }

    std::optional<std::string> type = node.attribute("type");
    std::optional<std::string> ref = node.attribute("ref");
    // The lookup uses the local part, so "tns:Address" and "Address" find the same declaration,
    // and a declared name wins over a built-in one. It runs before the default below, so an
    // attribute without a type takes the built-in branch with xs:string.
    const bool typeIsDeclared = type && declaration(localPart(*type));

    if (contains(localName, "attribute")) {
        if (!type) {
            type = "xs:string";
        }
        // An attribute of a declared type gets its entry several calls further down, in
        // addEntryOfType, which knows the attribute just by this flag.
        isAtt = true;
        entry->setIsAttribute(true);
        entry->setIsRequired(node.attribute("use").value_or("") != "optional");
    }
    entry->setIsEnum(contains(localName, "simpleType"));

    if (type && !typeIsDeclared) {
        std::optional<std::string> classRef = builtInClass(*type);
        if (!classRef) {
            fail("Cannot resolve the type " + *type);
            return;
        }
        entry->setClassRef(std::move(classRef));
    } else if (node.attribute("name") && !type) {
        entry->setClassRef(_package + "." + entry->Name());
    } else if (ref || typeIsDeclared) {
        // The entry made here stays out of the tree. It carries this node's name and bounds for
        // parseReference to copy onto the entry that the declaration yields.
        parseReference(node, localPart(ref ? *ref : *type), entry, parent);
    }

    if (!entry->ClassRef()) {
        parseContent(node, parent);
        return;
    }
    if (isTypeDefinition(localName)) {
        placeType(node, entry, parent);
        return;
    }
    // The flag is taken and cleared before the content is parsed, or the first entry added inside
    // this node would be marked as an attribute as well.
    entry->setIsAttribute(isAtt);
    isAtt = false;
    parent->addChild(entry);
    parseContent(node, entry);
}

void ShemeParser::parseContent(const Node& node, XSDElement* parent) {
    for (const Node& child : node.elements()) {
        if (m_shemaParsingError) {
            return;
        }
        if (!isIgnored(child.localName())) {
            parseNode(child, parent);
        }
    }
}

// Compiles the named declaration in place, against the referring node's parent, then adjusts the
// entry this added. An element "owner" of type "Person" with maxOccurs 3 first yields an entry
// "Person", which is then renamed "owner" and given the bound 3.
void ShemeParser::parseReference(const Node& node, const std::string& declarationName, XSDElement* entry,
                                 XSDElement* parent) {
    const Node* target = declaration(declarationName);
    if (!target) {
        fail("Cannot resolve the reference " + declarationName);
        return;
    }
    if (std::find(_resolving.begin(), _resolving.end(), *target) != _resolving.end()) {
        fail("The name " + declarationName + " resolves to itself");
        return;
    }
    // A declaration can add nothing. Comparing the counts keeps the code below from altering an
    // earlier sibling, or from taking the last element of an empty list.
    std::size_t before = parent->Children().size();
    _resolving.push_back(*target);
    parseNode(*target, parent);
    _resolving.pop_back();
    if (m_shemaParsingError || parent->Children().size() == before) {
        return;
    }
    // The entry the declaration gave becomes the referring node's: its name and bounds replace
    // the declaration's. A definition itself is never renamed.
    auto* added = const_cast<XSDElement*>(static_cast<const XSDElement*>(parent->Children().back()));
    if (_shema->getElementByName(added->Name()) == added) {
        return;
    }
    // A node that refers by ref has no name, and the entry then keeps the declaration's name. The
    // bounds come from the referring node in both cases.
    if (node.attribute("name")) {
        added->setName(entry->Name());
    }
    added->setMinOccurs(entry->MinOccurs());
    added->setMaxOccurs(entry->MaxOccurs());
}

// Keeps one definition per type name. The first visit compiles the type and registers it; later
// visits just add an entry that refers to the definition.
void ShemeParser::placeType(const Node& node, XSDElement* entry, XSDElement* parent) {
    const std::string& name = entry->Name();
    if (m_parsedItems.contains(name)) {
        const auto* definition = dynamic_cast<const XSDElement*>(_shema->getElementByName(name));
        if (!definition) {
            fail(MISSING_TYPE);
            return;
        }
        addEntryOfType(*definition, *entry, parent);
        return;
    }
    // Registration comes before the content, so that when the top-level loop compiles a type with
    // an element of that same type, the inner use finds the definition above and does not compile
    // it again.
    _shema->addDisconnectedElement(entry);
    m_parsedItems.insert(name);
    parseContent(node, entry);
    if (m_shemaParsingError) {
        return;
    }
    // The root takes the definition itself. Elsewhere the parent gets a separate entry, because
    // parseReference goes on to change its name and bounds, and the definition has to keep its
    // own.
    if (parent == _rootElement) {
        parent->addChild(entry);
    } else {
        addEntryOfType(*entry, *entry, parent);
    }
}

// Builds a use of a type: class, enum kind, children and base come from the definition, name and
// bounds from the node. Taking and clearing isAtt here completes an attribute whose type is
// declared in the document.
void ShemeParser::addEntryOfType(const XSDElement& definition, const XSDElement& node, XSDElement* parent) {
    XSDElement* entry = _shema->newElement();
    entry->setClassRef(definition.ClassRef());
    entry->setIsEnum(definition.IsEnum());
    entry->setChildren(&definition.childList());
    entry->setExtends(definition.Extends());
    entry->setName(node.Name());
    entry->setMinOccurs(node.MinOccurs());
    entry->setMaxOccurs(node.MaxOccurs());
    entry->setIsAttribute(isAtt);
    isAtt = false;
    parent->addChild(entry);
}

std::optional<std::string> ShemeParser::builtInClass(const std::string& type) {
    std::size_t colon = type.find(':');
    // A name with a prefix other than "xs" belongs to the document's own types. It gets here when
    // no declaration was found, so it has no class and the caller fails the compile.
    if (colon != std::string::npos && type.substr(0, colon) != "xs") {
        return std::nullopt;
    }
    const std::string local = localPart(type);
    if (local == "string" || local == "String" || local == "anyURI") {
        return RecordRegistry::TEXT;
    }
    if (local == "int" || local == "integer") {
        return RecordRegistry::INTEGER;
    }
    if (local == "unsignedInt") {
        return RecordRegistry::UNSIGNED_INTEGER;
    }
    if (local == "decimal") {
        return RecordRegistry::REAL;
    }
    if (local == "dateTime") {
        return RecordRegistry::DATE_TIME;
    }
    if (local == "boolean") {
        return RecordRegistry::BOOLEAN;
    }
    // Other names are taken as classes of the package: "Status" in package "shop" gives
    // "shop.Status".
    return _package + "." + local;
}

// Expects a name without its prefix, as localPart gives it. The pointer leads into the map and
// stays valid while that entry does.
const Node* ShemeParser::declaration(const std::string& typeName) const {
    auto it = _declarations.find(typeName);
    return it == _declarations.end() ? nullptr : &it->second;
}

// Works out prefix and target role from the serialized document, by looking at the text just
// before each URI. If the first occurrence does not follow an xmlns, it is taken as the target
// namespace, and the prefix is sought before the next occurrence.
void ShemeParser::collectNamespaces() {
    std::optional<std::string> text;
    for (const platform::xml::Namespace& declared : m_rootShemaXML->namespaceDeclarations()) {
        if (declared.prefix.empty()) {
            continue;
        }
        // The document is serialized at most once, and not at all when it declares no prefixed
        // namespace.
        if (!text) {
            text = m_rootShemaXML->toXmlString();
        }
        bool isTarget = false;
        std::optional<std::string> prefix;
        std::size_t first = text->find(declared.uri);
        if (first != std::string::npos) {
            std::string_view window = windowBefore(*text, first);
            if (window.find("xmlns") != std::string_view::npos) {
                prefix = declaredPrefix(window);
            } else {
                isTarget = true;
                // The search resumes behind the first match, so it cannot find the same occurrence
                // again.
                std::size_t next = text->find(declared.uri, first + declared.uri.size());
                if (next != std::string::npos) {
                    prefix = declaredPrefix(windowBefore(*text, next));
                }
            }
        }
        // Where the text shows no prefixed declaration, the declaration's own prefix stands.
        _shema->addNamespace(std::make_shared<XSDNamespace>(prefix.value_or(declared.prefix), declared.uri,
                                                            declared, isTarget));
    }
}

// Sets the flag without unwinding, so a caller has to return or test m_shemaParsingError before it
// uses a result.
void ShemeParser::fail(const std::string& reason) {
    logger()->warning(reason);
    m_shemaParsingError = true;
}

std::string ShemeParser::localPart(const std::string& name) {
    std::size_t colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

std::int32_t ShemeParser::readMinOccurs(const Node& node) {
    auto text = node.attribute("minOccurs");
    if (!text) {
        return 0;
    }
    double value = platform::number::toNumber(*text);
    // Text that is no number reads as NaN and gives 0, like a missing attribute.
    return std::isfinite(value) ? platform::number::toInt32(value) : 0;
}

std::int32_t ShemeParser::readMaxOccurs(const Node& node) {
    auto text = node.attribute("maxOccurs");
    if (!text) {
        return 1;
    }
    // Tested before the numeric read, which would find no number in this word and end in the bound
    // 1.
    if (*text == "unbounded") {
        return std::numeric_limits<std::int32_t>::max();
    }
    double value = platform::number::toNumber(*text);
    std::int32_t bound = std::isfinite(value) ? platform::number::toInt32(value) : 0;
    return bound == 0 ? 1 : bound;
}

} // namespace client::serialization::xmlserialization
