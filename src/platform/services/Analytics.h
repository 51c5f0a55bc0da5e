#pragma once

#include <string>
#include <variant>
#include <vector>

/// Takes note of how the game is used.
class Analytics {
public:
    struct Parameter {
        std::string name;
        std::variant<double, std::string> value;
    };

    virtual ~Analytics() = default;

    virtual void Record(const std::string& event, const std::vector<Parameter>& parameters) = 0;
};
