// The table that a minimiser writes as it goes: a heading, then a line for each iteration.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

namespace korvane {

/// Receives one line at a time. An empty one asks for no log.
using LineSink = std::function<void(const std::string&)>;

class IterationLog {
public:
    /// Writes the two heading lines. The values get as many decimals as `tolerance` has.
    IterationLog(LineSink sink, const char* method, const char* columns, double tolerance);

    /// Each value is shown with one significant digit.
    void Write(int iteration, std::initializer_list<double> values) const;

private:
    LineSink sink_;
    int decimals_;
};

}  // namespace korvane
