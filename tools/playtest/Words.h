#pragma once

#include <string>
#include <string_view>

/// A command line, read from the left. Each reader throws a PlaytestError when the line has something else.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    std::string Word();
    double Number(double min, double max);
    int Integer(int min, int max);
    /// All that is left, which may have spaces in it.
    std::string Rest();
    /// Nothing may be left.
    void End();

private:
    void Trim();

    std::string_view rest_;
};
