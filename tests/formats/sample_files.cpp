/*
 * Builds sample input whose values follow from their positions, so that a test can predict them.
 * The text and binary builders return the whole content and leave the writing to the caller; a
 * count passed in as text can be made to disagree with the data. The NeXus builders write to disk
 * through the API instead: WriteNexusImage hands a fixed list to WriteNexusSample, which nests the
 * groups and passes each dataset to WriteDataset.
 */
#include "sample_files.h"

#include <nexus/napi.h>

#include "base/text.h"
#include "support/files.h"

namespace korvane {
namespace {

std::string Ignored(int count) {
    return Lines(count, [](int) { return "; ignored"; });
}

void EnterNewGroup(NXhandle file, const char* name, const char* nxClass) {
    ASSERT_EQ(NXmakegroup(file, name, nxClass), NX_OK);
    ASSERT_EQ(NXopengroup(file, name, nxClass), NX_OK);
}

// A failed ASSERT returns from this function alone, so the caller carries on. The copy of the
// dataset gives NXmakedata the mutable dimensions it takes, and null data leaves a dataset that is
// created but not written.
void WriteDataset(NXhandle file, SampleDataset dataset) {
    std::vector<int>& dimensions = dataset.fileDimensions;
    ASSERT_EQ(NXmakedata(file, dataset.name.c_str(), dataset.type, dimensions.size(), dimensions.data()),
              NX_OK);
    NXopendata(file, dataset.name.c_str());
    if (dataset.data) NXputdata(file, dataset.data);
    for (const auto& [name, value] : dataset.marks) NXputattr(file, name.c_str(), &value, 1, NX_INT32);
    if (!dataset.units.empty())
        NXputattr(file, "units", dataset.units.c_str(), dataset.units.size(), NX_CHAR);
    NXclosedata(file);
}

}  // namespace

std::string Lines(int count, const std::function<std::string(int)>& line) {
    std::string text;
    for (int n = 0; n < count; ++n) text += line(n) + "\n";
    return text;
}

std::string DetectorFile(int side) {
    std::string bytes = "XE1234tit\xE9 1latex 20 nm ABCDEF  1234.501/02/200310:20:3000000000000in D2O";
    bytes.resize(256);
    bytes[200] = 'x';
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            // The high byte comes first: column 5 of row 2 holds 605, stored as 2 and 93. Up to a
            // side of 218 the values fit into 16 bits.
            bytes += static_cast<char>((column + 300 * row) / 256);
            bytes += static_cast<char>((column + 300 * row) % 256);
        }
    }
    return bytes;
}

std::string UxdFile(const std::string& count, const std::string& data) {
    // The start of 10.5 is written with a blank inside the number.
    return Ignored(16) + "_STEPSIZE=  0.25\r\n" + Ignored(1) + "_START = 1 0.5\n" + Ignored(11) +
           "_STEPCOUNT =  " + count + "\n_COUNTS\n" + data;
}

std::string LampFile() {
    return "run 143500\n286\n  143500\n" + Lines(14350, [](int line) {
               std::string text;
               for (int n = 0; n < 10; ++n) text += Concat("  ", 10 * line + n);
               return text;
           });
}

std::string KsfFile() {
    // One row more than the image, which leaves 2400 zero bytes at the end. The largest pixel, 50
    // × 1200 + 1200 = 61200, still fits into 16 bits.
    std::string bytes(2 * 1200 * 1201, '\0');
    for (int row = 1; row <= 1200; ++row) {
        for (int column = 1; column <= 1200; ++column)
            Put<std::uint16_t>(bytes, 2 * ((row - 1) * 1200 + column - 1), 50 * row + column);
    }
    return bytes;
}

std::string IsGisaxsFile(const std::string& nx, const std::string& ny) {
    return Ignored(11) + Concat("# a b 4 5 6 7 8 ", nx, " ", ny, "\n") + Ignored(61) + Lines(6, [](int n) {
               return Concat(" *** 0 0 ", n / 2, " ", n % 2 + 0.5, " 0 ", n, " 1", n, " 2", n);
           });
}

std::string OvfFile(const std::string& xnodes) {
    // With 2 nodes along y and 2 along z, the 12 data lines are complete only for an xnodes of 3.
    return "# OOMMF: rectangular mesh v1.0\n#\n# xmin: 1e-9\n# ymin: 0\n# ymax: 8e-9\n# znodes: 2\n"
           "# xbase: 2.5e-9\n# ybase: 1e-9\n# zbase: 2e-9\n# ynodes: 2\n# xnodes: " +
           xnodes + "\n# zstepsize: 4e-9\n# xstepsize: 5e-9\n# ystepsize: 2e-9\n# Begin: Data Text\n" +
           Lines(12, [](int n) { return Concat(" ", n, "  ", 2 * n, " ", -2 * n); }) + "# End: Data Text\n";
}

std::string WriteNexusSample(const std::string& path, std::vector<SampleDataset> datasets) {
    NXhandle file = nullptr;
    EXPECT_EQ(NXopen(path.c_str(), NXACC_CREATE4, &file), NX_OK);
    EnterNewGroup(file, "run7", "NXentry");
    EnterNewGroup(file, "counter", "NXmonitor");
    const int monitor = 4321;
    WriteDataset(file, {"monitor", NX_INT32, {1}, &monitor});
    // Without this the detector group would be created inside the monitor's group, not beside it.
    NXclosegroup(file);
    EnterNewGroup(file, "detector", "NXdata");
    for (SampleDataset& dataset : datasets) WriteDataset(file, std::move(dataset));
    NXclose(&file);
    return path;
}

std::string WriteNexusImage(const std::string& path) {
    const std::int16_t counts[] = {1, 2, 3, 4, 5, 6};
    const float x[] = {0.5, 1.5, 2.5};
    const float y[] = {-1, -2};
    const double angles[] = {10, 20, 30};
    const std::uint8_t tubes[] = {7, 200};
    // A dataset with signal 2 comes before the one with signal 1, and two datasets share axis 1
    // with different primaries, so position alone does not pick the right one. Axis 1 is the last
    // dimension, of length 3. The pointers to local arrays stay valid because everything is
    // written before the return.
    return WriteNexusSample(path,
                            {{"errors", NX_FLOAT32, {3}, x, {{"signal", 2}}},
                             {"x_axis", NX_FLOAT32, {1, 3}, x, {{"axis", 1}, {"primary", 2}}},
                             {"y_axis", NX_FLOAT32, {1, 2}, y},
                             {"counts", NX_INT16, {2, 3}, counts, {{"signal", 1}}},
                             {"tube", NX_UINT8, {2}, tubes, {{"axis", 2}, {"primary", 1}}},
                             {"angle", NX_FLOAT64, {3}, angles, {{"axis", 1}, {"primary", 1}}, "degree"}});
}

}  // namespace korvane
