/*
 * Resolves a template's handler text to a component and a handler name, and calls it later.
 * Resolve does all the checking of names and arguments, so that mistakes surface when the template
 * is read. Invoke describes the target afresh and finds the handler by name, so after a remap the
 * call reaches the clone rather than the component first resolved.
 */
#include "engine/data/Event.h"

#include <charconv>

#include <fmt/format.h>

namespace {

struct Match {
    Component* component;
    HandlerArgument parameter;
};

std::optional<Match> FindHandlerOn(const SceneObject& object, std::string_view handler) {
    for (const auto& component : object.Components()) {
        const Description description = Description::Of(*component);
        // The entry dies with the local description, so its parameter is copied out.
        if (const auto* entry = description.FindHandler(handler))
            return Match{component.get(), entry->parameter};
    }
    return std::nullopt;
}

std::optional<Match> FindHandler(const Data& data, std::string_view path, std::string_view handler) {
    if (!path.empty()) {
        // A given path settles the object: if that one lacks the handler, its ancestors are not
        // tried.
        const SceneObject* object = detail::FindNearest(data, path, [](const SceneObject&) { return true; });
        return object ? FindHandlerOn(*object, handler) : std::nullopt;
    }
    for (const SceneObject* object = data.Scope(); object; object = object->Parent()) {
        if (auto match = FindHandlerOn(*object, handler)) return match;
    }
    return std::nullopt;
}

template <class Number>
std::optional<HandlerArgument> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "3x" and an empty text are refused.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<HandlerArgument> ParseArgument(std::string_view text, const HandlerArgument& parameter) {
    if (std::holds_alternative<std::string>(parameter)) return std::string(text);
    if (std::holds_alternative<int>(parameter)) return ParseNumber<int>(text);
    if (std::holds_alternative<float>(parameter)) return ParseNumber<float>(text);
    if (std::holds_alternative<bool>(parameter) && (text == "true" || text == "false")) return text == "true";
    // Also reached for a handler without a parameter, which therefore refuses even "Handler()".
    return std::nullopt;
}

}  // namespace

HandlerCall HandlerCall::Resolve(const Data& data, const HandlerArgument& carried) {
    const std::string_view text = data.AsString();
    // "Popup.Show(3)" splits into the path "Popup", the handler "Show" and the argument "3".
    // Cutting at the parenthesis first keeps the dot of "Scale(0.5)" from being taken for a path.
    const size_t open = text.find('(');
    const std::string_view name = text.substr(0, open);
    const size_t dot = name.rfind('.');
    const std::string_view path = dot == std::string_view::npos ? "" : name.substr(0, dot);
    // Without a dot, npos + 1 wraps to 0 and the whole name is the handler.
    const std::string_view handler = name.substr(dot + 1);

    const auto match = FindHandler(data, path, handler);
    if (!match) data.Fail(fmt::format("there is no handler \"{}\"", name));

    HandlerCall call{match->component, std::string(handler), std::nullopt};
    if (open != std::string_view::npos) {
        call.fixedArgument = ParseArgument(text.substr(open + 1, text.size() - open - 2), match->parameter);
        if (!call.fixedArgument || !text.ends_with(')')) data.Fail("the handler cannot take this argument");
    } else if (match->parameter.index() != 0 && match->parameter.index() != carried.index()) {
        data.Fail("the handler needs an argument");
    }
    return call;
}

void HandlerCall::Invoke(const HandlerArgument& carried) const {
    // A fixed argument takes precedence over the carried one.
    if (target) Description::Of(*target).FindHandler(handler)->call(fixedArgument.value_or(carried));
}
