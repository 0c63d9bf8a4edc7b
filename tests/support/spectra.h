// Spectra for tests, and a workspace whose user only takes notes.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "spectra/workspace.h"

namespace korvane {

struct RecordingUser : User {
    void AddLine(const std::string& line) override { lines.push_back(line); }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

    std::vector<std::string> lines;
    std::vector<std::string> messages;
};

/// A curve with these values; x is the index unless it is given.
spectre Curve(const std::vector<double>& values, const std::vector<double>& x = {});

/// An image whose coordinates are its indices, with the value `valueAt(i, j)`.
spectre Image(int nx, int ny, const std::function<double(int, int)>& valueAt);

/// A volume whose coordinates are its indices, with the value `valueAt(i, j, k)`.
spectre Volume(int nx, int ny, int nz, const std::function<double(int, int, int)>& valueAt);

/// One field of every point, in storage order.
std::vector<double> FieldOf(const spectre& spectrum, double spectrepoint::*field);
inline std::vector<double> ValuesOf(const spectre& spectrum) {
    return FieldOf(spectrum, &spectrepoint::value);
}

/// Whether two spectra hold the same points, in any order: the same coordinates, values and mons, but for
/// rounding.
testing::AssertionResult AgreeAtTheSameCoordinates(const spectre& expected, const spectre& actual);

void PrintTo(const spectrepoint& point, std::ostream* out);
void PrintTo(const spectre& spectrum, std::ostream* out);

}  // namespace korvane
