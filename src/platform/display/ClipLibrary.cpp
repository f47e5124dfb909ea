/*
 * Reads a library's JSON description into checked class descriptions and builds display objects
 * from them. Loading goes through the typed readers, then the Reader for classes and layers, then
 * a check of references between classes; any fault is thrown as a FormatError and becomes an error
 * text in load(). Building trusts what loading has checked, such as existing child classes,
 * present pictures and the single layer of a bitmap class, and does not test it again. create()
 * and buildLayer() call each other to build nested children, while SVG documents are shared
 * between the instances.
 */
#include "platform/display/ClipLibrary.h"

#include "platform/display/Bitmap.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Picture.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>

namespace platform::display {

namespace {

using Json = nlohmann::json;

// A description that does not follow the format; `what` names the place and the fault.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `where` is a path into the description, so a message reads like "classes.door.kind: ..."; load()
// puts the file path in front.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw FormatError(where + ": " + what);
}

// The pointer leads into the document and is good while that lives. A key with the value null
// counts as present, so the typed readers reject it instead of using their fallback.
const Json* member(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// The fallback is for a missing key alone; a value of the wrong type is an error. flag() and
// text() keep the same rule.
double number(const Json& object, const char* key, double fallback, const std::string& where) {
    const Json* value = member(object, key);
    if (!value) {
        return fallback;
    }
    if (!value->is_number()) {
        fail(where + "." + key, "a number is needed");
    }
    return value->get<double>();
}

bool flag(const Json& object, const char* key, bool fallback, const std::string& where) {
    const Json* value = member(object, key);
    if (!value) {
        return fallback;
    }
    if (!value->is_boolean()) {
        fail(where + "." + key, "true or false is needed");
    }
    return value->get<bool>();
}

std::string text(const Json& object, const char* key, const std::string& fallback, const std::string& where) {
    const Json* value = member(object, key);
    if (!value) {
        return fallback;
    }
    if (!value->is_string()) {
        fail(where + "." + key, "a text is needed");
    }
    return value->get<std::string>();
}

// An empty result means that the key is missing; otherwise there are exactly `count` numbers, so
// callers test empty() and then index freely.
std::vector<double> numbers(const Json& object, const char* key, std::size_t count,
                            const std::string& where) {
    const Json* value = member(object, key);
    if (!value) {
        return {};
    }
    if (!value->is_array() || value->size() != count) {
        fail(where + "." + key, "a list of " + std::to_string(count) + " numbers is needed");
    }
    std::vector<double> result;
    for (const auto& item : *value) {
        if (!item.is_number()) {
            fail(where + "." + key, "a list of " + std::to_string(count) + " numbers is needed");
        }
        result.push_back(item.get<double>());
    }
    return result;
}

int wholeNumber(const std::string& part, const std::string& where) {
    int value = 0;
    const auto result = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part has to be used up: "3x" stops early, an empty part or " 3" does not parse,
    // and 0 is below the first frame.
    if (result.ec != std::errc() || result.ptr != part.data() + part.size() || value < 1) {
        fail(where, "\"" + part + "\" is not a frame number");
    }
    return value;
}

// "3", "2-5" or "1,3-4"; frames count from 1 and must lie within the class.
std::vector<FrameSpan> frameSpans(const Json& object, int total, const std::string& where) {
    const Json* value = member(object, "frames");
    if (!value) {
        return {};
    }
    std::string spec;
    // A plain number goes through the same parsing and checks as a text. -1 becomes "-1", whose
    // part before the dash is empty, and so it fails.
    if (value->is_number_integer()) {
        spec = std::to_string(value->get<int>());
    } else if (value->is_string()) {
        spec = value->get<std::string>();
    } else {
        fail(where + ".frames", "a frame number or a text such as \"1,3-4\" is needed");
    }
    // "1,3-4" is split into "1" and "3-4" and gives the spans {1, 1} and {3, 4}, both ends
    // included.
    std::vector<FrameSpan> spans;
    std::stringstream parts(spec);
    std::string part;
    while (std::getline(parts, part, ',')) {
        const auto dash = part.find('-');
        // Without a dash the position is npos and substr() takes the whole part.
        const int first = wholeNumber(part.substr(0, dash), where + ".frames");
        const int last =
            dash == std::string::npos ? first : wholeNumber(part.substr(dash + 1), where + ".frames");
        // The first frame is at least 1 already, so these two tests keep the whole span within the
        // class.
        if (last < first || last > total) {
            fail(where + ".frames", "\"" + part + "\" lies outside frames 1 to " + std::to_string(total));
        }
        spans.push_back({first, last});
    }
    // An empty list would mean every frame to the code that uses it, so an empty text has to fail
    // here.
    if (spans.empty()) {
        fail(where + ".frames", "no frames given");
    }
    return spans;
}

// One number sets both axes and a pair sets them separately; a missing key leaves the caller's
// values as they are.
void readScale(const Json& object, double& scaleX, double& scaleY, const std::string& where) {
    const Json* value = member(object, "scale");
    if (!value) {
        return;
    }
    if (value->is_number()) {
        scaleX = scaleY = value->get<double>();
        return;
    }
    // The key is known to be present, so this either throws or returns two numbers.
    const auto pair = numbers(object, "scale", 2, where);
    scaleX = pair[0];
    scaleY = pair[1];
}

std::uint32_t colorText(const Json& value, const std::string& where) {
    // A value that is no text becomes an empty one and fails by the length test below, with the
    // same message as a malformed colour.
    const std::string text = value.is_string() ? value.get<std::string>() : "";
    std::uint32_t rgb = 0;
    const auto result = text.size() == 7 && text[0] == '#'
                            ? std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16)
                            : std::from_chars_result{text.data(), std::errc::invalid_argument};
    // Checking the end catches a bad digit later in the text: "#12345G" parses as far as the 5 and
    // is refused.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        fail(where, "a colour such as \"#FFF3D6\" is needed");
    }
    return rgb;
}

std::uint32_t color(const Json& object, const std::string& where) {
    const Json* value = member(object, "color");
    return value ? colorText(*value, where + ".color") : 0x000000;
}

std::map<int, FramePose> poses(const Json& object, int total, const std::string& where) {
    std::map<int, FramePose> result;
    const Json* value = member(object, "poses");
    if (!value) {
        return result;
    }
    if (!value->is_object()) {
        fail(where + ".poses", "an object from frame numbers to placements is needed");
    }
    // JSON object keys are texts, so frame numbers arrive as "1" or "12" and are parsed like those
    // in frame lists.
    for (const auto& [key, pose] : value->items()) {
        const std::string at = where + ".poses." + key;
        const int frame = wholeNumber(key, at);
        if (frame > total || !pose.is_object()) {
            fail(at, "a placement for a frame of the class is needed");
        }
        FramePose p;
        if (const auto xy = numbers(pose, "at", 2, at); !xy.empty()) {
            p.x = xy[0];
            p.y = xy[1];
        }
        // Tested before reading so that a part not given stays unset in the pose, instead of being
        // filled with a default such as scale 1.
        if (member(pose, "scale")) {
            double sx = 1, sy = 1;
            readScale(pose, sx, sy, at);
            p.scaleX = sx;
            p.scaleY = sy;
        }
        if (member(pose, "rotation")) {
            p.rotation = number(pose, "rotation", 0, at);
        }
        if (member(pose, "alpha")) {
            p.alpha = number(pose, "alpha", 1, at);
        }
        result[frame] = p;
    }
    return result;
}

// Turns the JSON of one library folder into class descriptions. One Reader serves all classes of
// the library, so layers that name the same SVG file share one document.
class Reader {
public:
    explicit Reader(std::string folder) : _folder(std::move(folder)) {}

    ClipClass readClass(const std::string& name, const Json& body) {
        const std::string where = "classes." + name;
        if (!body.is_object()) {
            fail(where, "an object is needed");
        }
        ClipClass c;
        c.name = name;
        const std::string kind = text(body, "kind", "clip", where);
        static const std::map<std::string, ClipClass::Kind> kinds{{"clip", ClipClass::Kind::Clip},
                                                                  {"btn8", ClipClass::Kind::Button8},
                                                                  {"sbtn", ClipClass::Kind::SimpleButton},
                                                                  {"bitmap", ClipClass::Kind::Bitmap}};
        const auto found = kinds.find(kind);
        if (found == kinds.end()) {
            fail(where + ".kind", "\"" + kind + "\" is not clip, btn8, sbtn or bitmap");
        }
        c.kind = found->second;
        // The number of frames is settled before labels and layers are read, because their frame
        // numbers are checked against it.
        const int defaultFrames = c.kind == ClipClass::Kind::Button8        ? 8
                                  : c.kind == ClipClass::Kind::SimpleButton ? 4
                                                                            : 1;
        const double frames = number(body, "frames", defaultFrames, where);
        // Read as a floating-point number, so 4.0 is accepted and 2.5 is refused.
        if (frames < 1 || frames != static_cast<int>(frames)) {
            fail(where + ".frames", "a whole number of at least 1 is needed");
        }
        c.frames = static_cast<int>(frames);
        if (const auto size = numbers(body, "size", 2, where); !size.empty()) {
            c.width = size[0];
            c.height = size[1];
        }
        c.turn = number(body, "turn", 0, where);
        if (const auto origin = numbers(body, "origin", 2, where); !origin.empty()) {
            c.origin = {origin[0], origin[1]};
        }
        c.scale = number(body, "scale", 1, where);
        if (const Json* labels = member(body, "labels")) {
            if (!labels->is_object()) {
                fail(where + ".labels", "an object from label names to frame numbers is needed");
            }
            for (const auto& [label, frame] : labels->items()) {
                if (!frame.is_number_integer() || frame.get<int>() < 1 || frame.get<int>() > c.frames) {
                    fail(where + ".labels." + label, "a frame number of the class is needed");
                }
                c.labels.push_back({label, frame.get<int>()});
            }
        }
        if (const Json* layers = member(body, "layers")) {
            if (!layers->is_array()) {
                fail(where + ".layers", "a list is needed");
            }
            // The index goes into the path, so a fault is reported as in
            // "classes.door.layers[2].box".
            for (std::size_t i = 0; i < layers->size(); ++i) {
                c.layers.push_back(
                    readLayer((*layers)[i], c.frames, where + ".layers[" + std::to_string(i) + "]"));
            }
        }
        // createBitmapData() takes the first layer and its picture without looking, and relies on
        // this check.
        if (c.kind == ClipClass::Kind::Bitmap &&
            (c.layers.size() != 1 || c.layers[0].kind != ClipLayer::Kind::Picture)) {
            fail(where, "a bitmap class has exactly one svg layer");
        }
        // Without a positive width both measures come from the picture, even if a height was
        // given.
        if (c.kind == ClipClass::Kind::Bitmap && c.width <= 0) {
            c.width = c.layers[0].picture->width();
            c.height = c.layers[0].picture->height();
        }
        return c;
    }

private:
    // The first key found decides the kind, in the order child, text, svg. A child of class "svg"
    // carries an \"svg\" key too, so child has to be tested first.
    ClipLayer readLayer(const Json& body, int frames, const std::string& where) {
        if (!body.is_object()) {
            fail(where, "an object is needed");
        }
        ClipLayer layer;
        if (member(body, "child")) {
            layer.kind = ClipLayer::Kind::Child;
            layer.name = text(body, "child", "", where);
            layer.className = text(body, "class", "", where);
            if (layer.className.empty()) {
                fail(where + ".class", "a child needs a class, \"@holder\" or \"svg\"");
            }
            if (layer.className == "svg") {
                layer.picture = picture(text(body, "svg", "", where), where + ".svg");
            }
        } else if (member(body, "text")) {
            layer.kind = ClipLayer::Kind::Text;
            layer.name = text(body, "text", "", where);
            const auto box = numbers(body, "box", 4, where);
            // The box is the one list without a default; a text layer cannot be built without its
            // size.
            if (box.empty()) {
                fail(where + ".box", "a text field needs its box [x, y, width, height]");
            }
            layer.box = {box[0], box[1], box[2], box[3]};
            layer.format.font = text(body, "font", "DejaVu Sans Condensed", where);
            layer.format.size = number(body, "size", 12, where);
            layer.format.bold = flag(body, "bold", false, where);
            layer.format.italic = flag(body, "italic", false, where);
            layer.format.color = color(body, where);
            layer.format.align = text(body, "align", "left", where);
            layer.caption = text(body, "caption", "", where);
            layer.input = flag(body, "input", false, where);
            layer.password = flag(body, "password", false, where);
            layer.wordWrap = flag(body, "wrap", false, where);
            layer.autoSize = text(body, "autoSize", "none", where);
            // Each key is paired with the field it fills. A missing key leaves the field empty,
            // which buildLayer() takes as no plate or no line.
            for (const auto& [key, value] :
                 {std::pair{"background", &layer.background}, std::pair{"border", &layer.border}}) {
                if (const Json* plate = member(body, key)) {
                    *value = colorText(*plate, where + "." + key);
                }
            }
            if (const Json* glow = member(body, "glow")) {
                if (!glow->is_object()) {
                    fail(where + ".glow", "a glow is {\"color\", \"blur\", \"strength\"}");
                }
                // An empty glow object still glows: black, with blur 4 and strength 2. Without the
                // key the strength stays 0 and no filter is made.
                layer.glowColor = color(*glow, where + ".glow");
                layer.glowBlur = number(*glow, "blur", 4, where + ".glow");
                layer.glowStrength = number(*glow, "strength", 2, where + ".glow");
            }
        } else if (member(body, "svg")) {
            layer.kind = ClipLayer::Kind::Picture;
            layer.picture = picture(text(body, "svg", "", where), where + ".svg");
        } else {
            fail(where, "a layer is an svg, a text or a child");
        }
        // From here on the keys are common to all three kinds. For a text field this offset is
        // added to the corner of its box.
        if (const auto at = numbers(body, "at", 2, where); !at.empty()) {
            layer.at = {at[0], at[1]};
        }
        readScale(body, layer.scaleX, layer.scaleY, where);
        layer.rotation = number(body, "rotation", 0, where);
        layer.alpha = number(body, "alpha", 1, where);
        layer.visible = flag(body, "visible", true, where);
        layer.frames = frameSpans(body, frames, where);
        layer.poses = poses(body, frames, where);
        return layer;
    }

    SvgDocumentPtr picture(const std::string& file, const std::string& where) {
        // A plain file name is needed: separators and a leading ".." are refused. A missing
        // \"svg\" key arrives as an empty text and is reported here as well.
        if (file.empty() || file.find('/') != std::string::npos || file.find('\\') != std::string::npos ||
            file.rfind("..", 0) == 0) {
            fail(where, "\"" + file + "\" is not a file name in svg/");
        }
        const auto known = _pictures.find(file);
        if (known != _pictures.end()) {
            return known->second;
        }
        std::string error;
        auto document = SvgDocument::load(_folder + "/svg/" + file, error);
        if (!document) {
            fail(where, error);
        }
        // Stored after a successful load, so the map holds no null and buildLayer() can use a
        // layer's picture directly.
        _pictures[file] = document;
        return document;
    }

    std::string _folder;
    std::map<std::string, SvgDocumentPtr> _pictures;
};

// Every child class exists and no class contains itself, so create() always ends.
void checkReferences(const std::map<std::string, ClipClass>& classes) {
    // Classes whose whole content has been checked; a class used in many places is walked once.
    std::set<std::string> done;
    // Walks depth first, with `path` holding the chain of classes from the starting one down to
    // the current one. It is a std::function so that the lambda can call itself.
    std::function<void(const ClipClass&, std::vector<std::string>&)> visit =
        [&](const ClipClass& c, std::vector<std::string>& path) {
            if (done.count(c.name)) {
                return;
            }
            path.push_back(c.name);
            for (std::size_t i = 0; i < c.layers.size(); ++i) {
                const ClipLayer& layer = c.layers[i];
                if (layer.kind != ClipLayer::Kind::Child || layer.className == "@holder" ||
                    layer.className == "svg") {
                    continue;
                }
                const std::string where = "classes." + c.name + ".layers[" + std::to_string(i) + "].class";
                const auto found = classes.find(layer.className);
                if (found == classes.end()) {
                    fail(where, "no class \"" + layer.className + "\" in this library");
                }
                // If a holds b and b holds a, the path is [a, b] when b's layer names a, and the
                // loop is found before it is followed.
                if (std::find(path.begin(), path.end(), layer.className) != path.end()) {
                    fail(where, "\"" + layer.className + "\" would contain itself");
                }
                visit(found->second, path);
            }
            // Taken off the path once finished, so two layers side by side may use the same class;
            // just a class inside itself is an error.
            path.pop_back();
            done.insert(c.name);
        };
    for (const auto& [name, c] : classes) {
        std::vector<std::string> path;
        visit(c, path);
    }
}

// The shift is the origin of the containing class: a layer at x 30 in a class with origin x 10 is
// placed at 20.
void place(DisplayObject& object, const ClipLayer& layer, Point shift) {
    object.setX(layer.at.x - shift.x);
    object.setY(layer.at.y - shift.y);
    object.setScaleX(layer.scaleX);
    object.setScaleY(layer.scaleY);
    object.setRotation(layer.rotation);
    object.setAlpha(layer.alpha);
    object.setVisible(layer.visible);
}

// Works on its own copy, because the description is used again for the next instance. Coordinates
// that a pose leaves unset stay unset.
std::map<int, FramePose> shifted(std::map<int, FramePose> poses, Point shift) {
    for (auto& [frame, pose] : poses) {
        if (pose.x) {
            *pose.x -= shift.x;
        }
        if (pose.y) {
            *pose.y -= shift.y;
        }
    }
    return poses;
}

// Spans include both ends, and a layer without spans is on every frame.
bool onFrame(const ClipLayer& layer, int frame) {
    return layer.frames.empty() ||
           std::any_of(layer.frames.begin(), layer.frames.end(),
                       [frame](const FrameSpan& s) { return frame >= s.first && frame <= s.last; });
}

} // namespace

// Returns null with `error` set when the file cannot be read or is faulty. A single fault rejects
// the whole library, so no half-read one is handed out.
std::shared_ptr<ClipLibrary> ClipLibrary::load(const std::string& folder, std::string& error) {
    const std::string path = folder + "/library.json";
    std::ifstream file(path);
    if (!file) {
        error = path + ": cannot be read";
        return nullptr;
    }
    try {
        const Json document = Json::parse(file);
        if (!document.is_object()) {
            fail("library", "the description is an object with \"library\" and \"classes\"");
        }
        auto library = std::shared_ptr<ClipLibrary>(new ClipLibrary());
        library->_name = text(document, "library", "", "library");
        if (library->_name.empty()) {
            fail("library", "the library needs a name");
        }
        const Json* classes = member(document, "classes");
        if (!classes || !classes->is_object()) {
            fail("classes", "an object from class names to classes is needed");
        }
        Reader reader(folder);
        for (const auto& [name, body] : classes->items()) {
            library->_classes.emplace(name, reader.readClass(name, body));
        }
        // Has to wait until all classes are read, since a layer may name a class that is described
        // later.
        checkReferences(library->_classes);
        return library;
    } catch (const Json::exception& e) {
        // Malformed JSON and failed conversions inside the JSON library end here; faults against
        // the format end in the handler below.
        error = path + ": " + e.what();
    } catch (const FormatError& e) {
        error = path + ": " + e.what();
    }
    return nullptr;
}

std::vector<std::string> ClipLibrary::classNames() const {
    std::vector<std::string> names;
    for (const auto& [name, c] : _classes) {
        names.push_back(name);
    }
    return names;
}

// The pointer leads into the library's own map, so it must not outlive the library.
const ClipClass* ClipLibrary::description(const std::string& className) const {
    const auto found = _classes.find(className);
    return found == _classes.end() ? nullptr : &found->second;
}

// Each call builds a new tree of objects, so changing one instance leaves others alone; an unknown
// name gives null.
DisplayObjectPtr ClipLibrary::create(const std::string& className) const {
    const ClipClass* c = description(className);
    return c ? build(*c) : nullptr;
}

BitmapDataPtr ClipLibrary::createBitmapData(const std::string& className) const {
    const ClipClass* c = description(className);
    if (!c || c->kind != ClipClass::Kind::Bitmap) {
        return nullptr;
    }
    // A fractional size is rounded up, so 20.5 gives 21 columns, and the pixels start fully
    // transparent.
    auto data = std::make_shared<BitmapData>(static_cast<int>(std::ceil(c->width)),
                                             static_cast<int>(std::ceil(c->height)), true, 0);
    {
        const BitmapData::Painting painting = data->paint();
        cairo_t* cr = painting.context();
        const ClipLayer& layer = c->layers.front();
        // Moving before scaling keeps the layer's position in bitmap pixels: at x 10 with scale 2
        // the picture starts at 10, not 20.
        cairo_translate(cr, layer.at.x, layer.at.y);
        cairo_scale(cr, layer.scaleX, layer.scaleY);
        layer.picture->render(cr);
    }
    return data;
}

DisplayObjectPtr ClipLibrary::build(const ClipClass& c) const {
    DisplayObjectPtr instance;
    switch (c.kind) {
    case ClipClass::Kind::Bitmap:
        // Each instance gets pixels of its own, drawn anew from the SVG, with smoothing on for
        // when it is scaled or turned.
        instance = std::make_shared<Bitmap>(createBitmapData(c.name), true);
        break;
    case ClipClass::Kind::SimpleButton: {
        DisplayObjectPtr states[4];
        // Frames 1 to 4 become the four state objects, in the order the button takes them. A layer
        // on several frames is built once for each, so no two states share an object.
        for (int frame = 1; frame <= 4; ++frame) {
            auto state = std::make_shared<Sprite>();
            for (const auto& layer : c.layers) {
                if (onFrame(layer, frame)) {
                    state->addChild(buildLayer(layer, c.origin));
                }
            }
            states[frame - 1] = state;
        }
        instance = std::make_shared<SimpleButton>(states[0], states[1], states[2], states[3]);
        break;
    }
    case ClipClass::Kind::Clip:
    case ClipClass::Kind::Button8: {
        auto clip = std::make_shared<MovieClip>();
        clip->setTotalFrames(c.frames);
        for (const auto& label : c.labels) {
            clip->addFrameLabel(label.name, label.frame);
        }
        for (const auto& layer : c.layers) {
            // Unlike the button's, a clip's layer is built once and handed over with its spans and
            // poses. The poses need the same shift as the layer's own place, or posed frames would
            // be off by the origin.
            clip->addTimelineLayer(buildLayer(layer, c.origin), layer.frames, shifted(layer.poses, c.origin));
        }
        instance = clip;
        break;
    }
    }
    // The content has been moved by -origin, so the rotation and scale set on the instance turn
    // and grow it around that point.
    if (c.turn != 0) {
        instance->setRotation(c.turn);
    }
    if (c.scale != 1) {
        instance->setScaleX(c.scale);
        instance->setScaleY(c.scale);
    }
    return instance;
}

DisplayObjectPtr ClipLibrary::buildLayer(const ClipLayer& layer, Point shift) const {
    DisplayObjectPtr object;
    switch (layer.kind) {
    case ClipLayer::Kind::Picture:
        object = std::make_shared<Picture>(layer.picture);
        break;
    case ClipLayer::Kind::Text: {
        auto field = std::make_shared<TextField>();
        field->setDefaultTextFormat(layer.format);
        field->setWidth(layer.box.width);
        field->setHeight(layer.box.height);
        field->setWordWrap(layer.wordWrap);
        field->setType(layer.input ? "input" : "dynamic");
        field->setDisplayAsPassword(layer.password);
        field->setText(layer.caption);
        field->setAutoSize(layer.autoSize);
        if (layer.background) {
            field->setBackground(true);
            field->setBackgroundColor(*layer.background);
        }
        if (layer.border) {
            field->setBorder(true);
            field->setBorderColor(*layer.border);
        }
        // One blur value serves both directions, and the glow's alpha is 1.
        if (layer.glowStrength > 0) {
            field->setFilters({std::make_shared<GlowFilter>(layer.glowColor, 1, layer.glowBlur,
                                                            layer.glowBlur, layer.glowStrength)});
        }
        object = field;
        break;
    }
    case ClipLayer::Kind::Child:
        if (layer.className == "@holder") {
            // An empty container, for other code to fill.
            object = std::make_shared<Sprite>();
        } else if (layer.className == "svg") {
            // A sprite around the picture, so that it can also serve as a hit area.
            auto holder = std::make_shared<Sprite>();
            holder->addChild(std::make_shared<Picture>(layer.picture));
            object = holder;
        } else {
            // Cannot be null here: checkReferences() found the class at load time, and the lines
            // below use the object without a test. The same check rules out endless recursion.
            object = create(layer.className);
        }
        break;
    }
    object->setName(layer.name);
    place(*object, layer, shift);
    // Overrides the position set by place(), which knows nothing of the box: box x 5, at x 10 and
    // origin x 3 give 12.
    if (layer.kind == ClipLayer::Kind::Text) {
        object->setX(layer.box.x + layer.at.x - shift.x);
        object->setY(layer.box.y + layer.at.y - shift.y);
    }
    // The hit area of a button is there to be hit, not seen.
    if (layer.name == "hitarea") {
        // Comes after place(), which has just applied the layer's own visible flag, so the name
        // wins over the description.
        object->setVisible(false);
    }
    return object;
}

} // namespace platform::display
