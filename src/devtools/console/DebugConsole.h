#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

/// The developer's commands, and the parsing of what is typed for them.
class DebugConsole {
public:
    struct Command {
        std::string word;
        std::string help;
        /// "mp <number> <number>"
        std::string usage;
        /// False, with nothing done, when the arguments are not the ones that it takes.
        std::function<bool(std::span<const std::string>)> run;
    };

    /// The handler's parameters, each an int, a float or a std::string, say what the command takes.
    template <class Handler>
    void AddCommand(std::string word, std::string help, Handler handler) {
        Add(std::move(word), std::move(help), std::function(std::move(handler)));
    }
    /// In the order in which they were added.
    const std::vector<Command>& Commands() const { return commands_; }

    /// Runs a line, or tells why it cannot.
    [[nodiscard]] std::optional<std::string> Run(std::string_view line) const;

private:
    static bool Parse(const std::string& word, int& value);
    static bool Parse(const std::string& word, float& value);
    static bool Parse(const std::string& word, std::string& value);

    template <class T>
    static constexpr const char* kPlaceholder = std::is_integral_v<T>         ? " <integer>"
                                                : std::is_floating_point_v<T> ? " <number>"
                                                                              : " <word>";

    template <class... Parameters>
    void Add(std::string word, std::string help, std::function<void(Parameters...)> handler) {
        const auto run = [handler](std::span<const std::string> words) {
            std::tuple<std::decay_t<Parameters>...> values;
            [[maybe_unused]] auto next = words.begin();
            const auto parseAll = [&](auto&... value) { return (Parse(*next++, value) && ...); };
            if (words.size() != sizeof...(Parameters) || !std::apply(parseAll, values)) return false;
            std::apply(handler, values);
            return true;
        };
        std::string usage = (word + ... + kPlaceholder<Parameters>);
        commands_.push_back({std::move(word), std::move(help), std::move(usage), run});
    }

    std::vector<Command> commands_;
};
