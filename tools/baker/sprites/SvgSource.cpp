/*
 * Splits an SVG sheet into its root's attributes, the attributes of its direct svg children and
 * one string of body markup written anew. GLib's parser reports each element and text run to
 * OnStart, OnEnd and OnText, which pass them to one Markup that gathers output and notes together.
 * ReadSvgSource parses the sheet, then its includes, and merges them. The ids are checked only
 * after that, so a sheet may refer to ids that a shared file defines.
 */
#include "baker/sprites/SvgSource.h"

#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <glib.h>

namespace baker {
namespace {

constexpr std::string_view kIncludeElement = "xi:include";
constexpr std::string_view kUrlPrefix = "url(#";

std::string Escape(std::string_view text) {
    g_autofree char* escaped = g_markup_escape_text(text.data(), text.size());
    return escaped;
}

/// Copies one file's markup and notes its sprites, ids, references and includes.
struct Markup {
    void Start(const std::string& element, Attributes attributes) {
        // The root arrives at depth 0 and its tag stays out of the body; its direct children see
        // depth 2 in the test below.
        if (depth++ == 0) {
            source.root = std::move(attributes);
        } else if (element == kIncludeElement) {
            includes.push_back(attributes["href"]);
        } else {
            if (depth == 2 && element == "svg") source.sprites.push_back(attributes);
            for (const auto& [name, value] : attributes) Note(name, value);
            source.body += StartTag(element, attributes);
        }
    }

    void End(std::string_view element) {
        // Counting down first brings the root's own end to 0, so it is left out just as its start
        // was.
        if (--depth > 0 && element != kIncludeElement) source.body += fmt::format("</{}>", element);
    }

    // Takes in both href and xlink:href. For "url(#glow)" the prefix is 5 long and the bracket is
    // at 9, so 4 characters are taken: "glow".
    void Note(const std::string& name, const std::string& value) {
        if (name == "id") ids.push_back(value);
        if (name.ends_with("href") && value.starts_with('#')) references.insert(value.substr(1));
        if (value.starts_with(kUrlPrefix)) {
            references.insert(value.substr(kUrlPrefix.size(), value.find(')') - kUrlPrefix.size()));
        }
    }

    SvgSource source;
    std::vector<std::string> ids;
    std::set<std::string> references;
    std::vector<std::string> includes;
    int depth = 0;
};

void OnStart(GMarkupParseContext*, const char* element, const char** names, const char** values, void* markup,
             GError**) {
    Attributes attributes;
    for (; *names; ++names, ++values) attributes[*names] = *values;
    static_cast<Markup*>(markup)->Start(element, std::move(attributes));
}

void OnEnd(GMarkupParseContext*, const char* element, void* markup, GError**) {
    static_cast<Markup*>(markup)->End(element);
}

void OnText(GMarkupParseContext*, const char* text, gsize length, void* markup, GError**) {
    // GLib hands over text with its entities resolved, so it has to be escaped again to remain
    // valid markup.
    static_cast<Markup*>(markup)->source.body += Escape({text, length});
}

Markup Parse(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    const std::string text(std::istreambuf_iterator<char>(stream), {});

    Markup markup;
    const GMarkupParser parser{OnStart, OnEnd, OnText, nullptr, nullptr};
    g_autoptr(GMarkupParseContext) context =
        g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &markup, nullptr);
    g_autoptr(GError) error = nullptr;
    // The second call finds a document that ends with elements still open.
    if (!g_markup_parse_context_parse(context, text.data(), text.size(), &error) ||
        !g_markup_parse_context_end_parse(context, &error)) {
        throw std::runtime_error(error->message);
    }
    return markup;
}

void CheckIds(const Markup& markup) {
    std::set<std::string> known;
    for (const auto& id : markup.ids) {
        if (!known.insert(id).second)
            throw std::runtime_error(fmt::format("the id \"{}\" is used twice", id));
    }
    for (const auto& id : markup.references) {
        if (!known.contains(id)) throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
    }
}

}  // namespace

SvgSource ReadSvgSource(const std::filesystem::path& file) {
    Markup sheet = Parse(file);
    for (const auto& include : sheet.includes) {
        Markup shared = Parse(file.parent_path() / include);
        // Each shared body goes to the front, so with includes a and b the order is b, a, sheet.
        // The shared root's attributes and sprites are not taken over.
        sheet.source.body.insert(0, shared.source.body);
        sheet.ids.insert(sheet.ids.end(), shared.ids.begin(), shared.ids.end());
        sheet.references.merge(shared.references);
    }
    CheckIds(sheet);
    // A member of a local is not moved on return by itself; without the move the whole body would
    // be copied.
    return std::move(sheet.source);
}

std::string StartTag(const std::string& element, const Attributes& attributes) {
    std::string tag = "<" + element;
    for (const auto& [name, value] : attributes) tag += fmt::format(" {}=\"{}\"", name, Escape(value));
    return tag + ">";
}

}  // namespace baker
