// Sample files of the instruments and of other programs, laid out from the descriptions of their formats.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace korvane {

/// `line(n)` for n from 0, each ended by LF.
std::string Lines(int count, const std::function<std::string(int)>& line);

/// Pixel (column, row) holds column + 300 × row.
std::string DetectorFile(int side);
/// Starts at 10.5 with a step of 0.25.
std::string UxdFile(const std::string& count, const std::string& data);
/// Value number n is n.
std::string LampFile();
/// Of size 1200; pixel (row, column), counted from 1, holds 50 × row + column.
std::string KsfFile();
std::string IsGisaxsFile(const std::string& nx, const std::string& ny);
/// Node number n of 12 is (n, 2n, -2n). Steps of 5, 2 and 4 nm; the keys are in no particular order.
std::string OvfFile(const std::string& xnodes);

/// A dataset of a NeXus sample, written straight through the API.
struct SampleDataset {
    std::string name;
    int type;
    std::vector<int> fileDimensions;
    const void* data;
    std::vector<std::pair<std::string, int>> marks = {};
    std::string units = {};
};

/// One entry, which holds a monitor of 4321 and a data group with these datasets. Returns the path.
std::string WriteNexusSample(const std::string& path, std::vector<SampleDataset> datasets);
/// A 3 × 2 image with the values 1 to 6 that suits both readers. Returns the path.
std::string WriteNexusImage(const std::string& path);

}  // namespace korvane
