/*
 * Lays out styled text with Pango and draws it with Cairo. The engine holds one shared context
 * with its font options; layout() makes a Pango layout from it, turns each run into attributes
 * over a byte range, sets paragraph options, and hands the result to a PangoTextLayout. That
 * object measures once on construction and can then be drawn repeatedly.
 */
#include "platform/display/PangoTextEngine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace platform::display {

namespace {

constexpr double DEFAULT_SIZE = 12;
constexpr std::uint32_t DEFAULT_COLOR = 0x000000;

// Takes over the caller's reference to the Pango layout and drops it in the destructor. Copying is
// disabled because two owners would release the same reference twice.
class PangoTextLayout : public TextLayout {
public:
    PangoTextLayout(PangoLayout* layout, bool empty) : _layout(layout) {
        // The logical extents include advances and line height, not just the inked pixels. Pango
        // gives even an empty text one line with a height, so the empty flag forces the measures
        // to 0.
        PangoRectangle logical;
        pango_layout_get_extents(_layout, nullptr, &logical);
        _width = empty ? 0 : double(logical.width) / PANGO_SCALE;
        _height = empty ? 0 : double(logical.height) / PANGO_SCALE;
        _lines = empty ? 0 : pango_layout_get_line_count(_layout);
    }
    ~PangoTextLayout() override { g_object_unref(_layout); }
    PangoTextLayout(const PangoTextLayout&) = delete;
    PangoTextLayout& operator=(const PangoTextLayout&) = delete;

    double textWidth() const override { return _width; }
    double textHeight() const override { return _height; }
    int numLines() const override { return _lines; }
    TextCaret caretAt(std::size_t offset) const override {
        // The offset counts bytes of UTF-8, and one past the end is pulled back to it. An empty
        // text still yields a caret with a height, although textHeight() is 0.
        const std::size_t length = std::strlen(pango_layout_get_text(_layout));
        PangoRectangle strong;
        pango_layout_get_cursor_pos(_layout, static_cast<int>(std::min(offset, length)), &strong, nullptr);
        return {double(strong.x) / PANGO_SCALE, double(strong.y) / PANGO_SCALE,
                double(strong.height) / PANGO_SCALE};
    }

    void draw(cairo_t* cr, double alpha) const override {
        if (_lines == 0) {
            return;
        }
        cairo_save(cr);
        cairo_move_to(cr, 0, 0);
        if (alpha < 1) {
            // Drawing into a group first fades the text as one picture. Fading each part by itself
            // would show overlaps: two strokes at 0.5 would cover 0.75 where they cross.
            cairo_push_group(cr);
            pango_cairo_show_layout(cr, _layout);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, alpha);
        } else {
            pango_cairo_show_layout(cr, _layout);
        }
        cairo_restore(cr);
    }

private:
    PangoLayout* _layout;
    double _width;
    double _height;
    int _lines;
};

void addAttributes(PangoAttrList* list, const TextRun& run) {
    const TextFormat& f = run.format;
    // The range is in bytes, with the end excluded. The list takes ownership of each inserted
    // attribute, so none is freed here.
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = static_cast<guint>(run.begin);
        attribute->end_index = static_cast<guint>(run.end);
        pango_attr_list_insert(list, attribute);
    };
    add(pango_attr_family_new(PangoTextEngine::familyFor(f.font.value_or("")).c_str()));
    // An absolute size is in device units rather than points, so the font resolution does not
    // affect it. Size 12 becomes 12 * PANGO_SCALE.
    add(pango_attr_size_new_absolute(
        static_cast<int>(std::lround(f.size.value_or(DEFAULT_SIZE) * PANGO_SCALE))));
    add(pango_attr_weight_new(f.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL));
    add(pango_attr_style_new(f.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL));
    if (f.underline.value_or(false)) {
        add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    const std::uint32_t color = f.color.value_or(DEFAULT_COLOR);
    // Pango's channels have 16 bits. Multiplying by 257 spreads 8 bits over the full range: 0xFF
    // becomes 0xFFFF and 0x80 becomes 0x8080.
    add(pango_attr_foreground_new(static_cast<guint16>(((color >> 16) & 0xFF) * 257),
                                  static_cast<guint16>(((color >> 8) & 0xFF) * 257),
                                  static_cast<guint16>((color & 0xFF) * 257)));
    if (f.letterSpacing && *f.letterSpacing != 0) {
        add(pango_attr_letter_spacing_new(static_cast<int>(std::lround(*f.letterSpacing * PANGO_SCALE))));
    }
}

} // namespace

PangoTextEngine::PangoTextEngine()
    : _context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(_context, options);
    cairo_font_options_destroy(options);
    // Fractional glyph positions are kept; rounding them would make widths grow unevenly with the
    // scale.
    pango_context_set_round_glyph_positions(_context, FALSE);
}

PangoTextEngine::~PangoTextEngine() {
    g_object_unref(_context);
}

std::string PangoTextEngine::familyFor(const std::string& requested) {
    // The designed condensed faces do not ship with the system; the closest installed family
    // stands in, and the text format keeps the requested name.
    static const std::map<std::string, std::string> substitutes{
        {"Myriad Pro Cond", "DejaVu Sans Condensed"},
        {"Myriad Pro", "DejaVu Sans Condensed"},
        {"", "DejaVu Sans"},
        {"_sans", "DejaVu Sans"},
        {"_serif", "DejaVu Serif"},
        {"_typewriter", "DejaVu Sans Mono"},
        {"Times New Roman", "DejaVu Serif"},
        {"Arial", "DejaVu Sans"},
    };
    const auto found = substitutes.find(requested);
    // A name without a substitute passes through unchanged, leaving the font matching to Pango.
    return found == substitutes.end() ? requested : found->second;
}

std::unique_ptr<TextLayout> PangoTextEngine::layout(const StyledText& text, std::optional<double> wrapWidth) {
    PangoLayout* layout = pango_layout_new(_context);
    pango_layout_set_text(layout, text.text.c_str(), static_cast<int>(text.text.size()));
    PangoAttrList* attributes = pango_attr_list_new();
    for (const auto& run : text.runs) {
        addAttributes(attributes, run);
    }
    pango_layout_set_attributes(layout, attributes);
    // The layout holds its own reference to the list, so ours is released here.
    pango_attr_list_unref(attributes);

    // Alignment and leading apply to the whole layout and come from the first run; those of later
    // runs are ignored.
    const TextFormat paragraph = text.runs.empty() ? TextFormat{} : text.runs.front().format;
    const std::string align = paragraph.align.value_or("left");
    pango_layout_set_alignment(layout, align == "center"  ? PANGO_ALIGN_CENTER
                                       : align == "right" ? PANGO_ALIGN_RIGHT
                                                          : PANGO_ALIGN_LEFT);
    pango_layout_set_justify(layout, align == "justify");
    if (paragraph.leading) {
        pango_layout_set_spacing(layout, static_cast<int>(std::lround(*paragraph.leading * PANGO_SCALE)));
    }
    if (wrapWidth) {
        // The floor of 1 keeps zero and negative widths out, as Pango reads -1 as no wrapping.
        // Without a wrap width, lines break only at line breaks in the text.
        pango_layout_set_width(layout, static_cast<int>(std::max(*wrapWidth, 1.0) * PANGO_SCALE));
        // Breaks between words, and inside a word only when it does not fit on a line.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    return std::make_unique<PangoTextLayout>(layout, text.text.empty());
}

} // namespace platform::display

// Fontconfig keeps its font cache for the life of the process and never frees it; sanitized
// builds are told so, instead of reporting it as a leak in every program that lays out text.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
// LeakSanitizer looks this hook up by its C name. The option stops it from printing the
// suppressions it matched.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
