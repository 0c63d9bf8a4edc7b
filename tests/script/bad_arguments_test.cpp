// Every command of the table, given each kind of bad argument that its declared kinds admit. Each call must
// either give its documented result or write a "!! " line and leave every spectrum and file as it was.
#include <bit>
#include <cmath>
#include <map>

#include "formats/binary_format.h"
#include "formats/old_format.h"
#include "formats/sample_files.h"
#include "script/call.h"
#include "script/commands/command_table.h"
#include "sequence_test.h"

namespace korvane {
namespace {

/// An argument as the call writes it, and what the mutation is called in reports.
struct Variant {
    std::string label;
    std::vector<std::string> arguments;
};

constexpr std::string_view kXKinds = "x[]i";
constexpr std::string_view kYKinds = "y{}j";

/// A call that the command takes, on the spectra that the fixture stores.
std::string ValidArgument(char kind) {
    switch (kind) {
        case '1':
        case 'c':
        case 's':
        case '-': return "\"c\"";
        case '2': return "\"i\"";
        case '3': return "\"v\"";
        case 'd': return "1";
        case 'r': return "\"R\"";
        case 'k': return "2";
        case 'x':
        case 'y':
        case 'i':
        case 'j': return "3";
        case '[':
        case '{': return "2";
        case ']':
        case '}': return "6";
        case 't': return "\"raw\"";
        case 'f': return "\"data.txt\"";
        case 'w': return "\"out.txt\"";
        case '@': return "@var";
        case '=': return "\"v\"";
        default: return "1";
    }
}

/// Calls whose arguments must suit their data or their files more closely than their kinds say.
const std::map<std::string_view, std::vector<std::string>, std::less<>> kValidCalls = {
    // An angle of 1 and an opening of 1 degree from (3, 3) would pass no point.
    {"MasqueSecteur", {"\"i\"", "3", "3", "90", "60", "\"R\""}},
    {"readspectre2D", {"\"in/i.spe\"", "\"R\""}},
    {"openspectre", {"1", "\"in/c.bin\"", "\"R\""}},
    {"openNeXuS", {"2", "\"in/i.nxs\"", "\"R\""}},
    {"openNeXuSQVD", {"2", "\"in/i.nxs\"", "\"R\""}},
    {"openVELM", {"\"in/\"", "2", "\"R\""}},
    {"readHADASglatt", {"\"in/glatt.dat\"", "\"R\""}},
    {"Read_SPN", {"\"in/spn\"", "\"R\""}},
    {"concat1D", {"\"in/\"", "\"r\"", "2", "1", "3", "\".1D\"", "\"R\""}},
    // The map "t" holds small angles in radians, and the grids cover what they become.
    {"RemapTiTftoQxQz", {"\"t\"", "0.5", "-0.002", "0.001", "0.002", "0.1", "0.1", "0.8", "\"R\""}},
    {"RemapTOFtoQxQz", {"\"w\"", "1", "-0.02", "0.005", "0.02", "0.05", "0.05", "1", "\"R\""}},
    {"Remap_HKL_K27", {"\"in/hkl\"", "0", "1", "1", "2", "2", "2.5", "0.5", "1", "\"R\""}},
    {"Grid", {"\"R\"", "0", "1", "16", "4", "0", "1", "16", "4"}},
    {"CorrectionDetecteur2", {"\"d\""}},
    {"CorrectionDetecteur3", {"\"d\""}},
    {"Correct2", {"\"d\""}},
    {"Correct3", {"\"d\"", "2"}},
    {"FindCentres", {"\"s\"", "\"R\""}},
    {"FindCentres2", {"\"s\"", "\"R\""}},
    {"FindCentres3", {"\"s\"", "\"R\""}},
};

/// A call that the command takes, and that makes something to compare with. The second coordinate along an
/// axis lies beyond the first, so that a segment has a length and a slope, and a second spectrum of a list
/// differs from the first, so that their difference is not 0.
std::vector<std::string> ValidArguments(const Command& command) {
    if (const auto call = kValidCalls.find(command.name); call != kValidCalls.end()) return call->second;
    std::vector<std::string> valid;
    for (std::size_t at = 0; at < command.arguments.size(); ++at) {
        const char kind = command.arguments[at];
        const bool second = command.arguments.substr(0, at).find(kind) != std::string_view::npos;
        if (second && (kind == 'x' || kind == 'y')) {
            valid.push_back("6");
        } else if (second && kind == '1') {
            valid.push_back("\"c2\"");
        } else if (second && kind == '2') {
            valid.push_back("\"i2\"");
        } else {
            valid.push_back(ValidArgument(kind));
        }
    }
    return valid;
}

/// A name that exists, but in another list. A curve's command that takes images too does not take volumes.
std::string OfAnotherDimension(char kind) {
    if (kind == 'c') return "\"v\"";
    return kind == '2' ? "\"c\"" : "\"i\"";
}

std::vector<Variant> BadVariants(std::string_view kinds, const std::vector<std::string>& valid) {
    std::vector<Variant> variants;
    const auto with = [&](std::string label, std::size_t at, std::string argument) {
        std::vector<std::string> arguments = valid;
        arguments[at] = std::move(argument);
        variants.push_back({std::move(label), std::move(arguments)});
    };
    for (std::size_t at = 0; at < kinds.size(); ++at) {
        const char kind = kinds[at];
        const std::string where = Concat(" at ", at + 1);
        if (std::string_view("123cs").find(kind) != std::string_view::npos) {
            with("absent" + where, at, "\"absent\"");
            with("wrong dimension" + where, at, OfAnotherDimension(kind));
            with("0 points" + where, at, "\"e\"");
        }
        if (kind == 'd') with("dimension 4" + where, at, "4");
        if (argument::IsNumber(kind)) {
            with("NaN" + where, at, "sqrt(-1)");
            with("1E308" + where, at, "1E308");
            with("-1E308" + where, at, "-1E308");
            with("0" + where, at, "0");
        }
        if (kind == 'r') with("no result name" + where, at, "\"\"");
        if (kind == 'r') with("name with blanks" + where, at, "\"a b\"");
        if (kind == 'f') with("absent file" + where, at, "\"absent.txt\"");
        if (kind == 'w') {
            with("unwritable path" + where, at, "\"no/such/folder/out.txt\"");
            with("no file name" + where, at, "\"\"");
        }
    }
    // A range or a centre off the data: every coordinate along that axis at once.
    for (const auto& [axis, axisKinds] : {std::pair{"x", kXKinds}, std::pair{"y", kYKinds}}) {
        if (kinds.find_first_of(axisKinds) == std::string_view::npos) continue;
        for (const char* offset : {"1000", "-1000"}) {
            std::vector<std::string> arguments = valid;
            for (std::size_t at = 0; at < kinds.size(); ++at) {
                if (axisKinds.find(kinds[at]) != std::string_view::npos)
                    arguments[at] = Concat(offset, '+', at);
            }
            variants.push_back({Concat(axis, " off the data by ", offset), std::move(arguments)});
        }
    }
    return variants;
}

std::string CallOf(std::string_view name, const std::vector<std::string>& arguments) {
    std::string call = Concat(name, '[');
    for (const std::string& argument : arguments) call += argument + ',';
    if (!arguments.empty()) call.pop_back();
    return call + ']';
}

/// Equal headers and equal bytes, so that a NaN equals a NaN.
bool SameSpectrum(const spectre& a, const spectre& b) {
    const auto bytes = [](const spectre& spectrum) { return std::as_bytes(spectrum.data()); };
    return static_cast<const SpectrumHeader&>(a) == b && a.HasSizesOf(b) &&
           std::ranges::equal(bytes(a), bytes(b));
}

/// All that a call may change.
struct State {
    std::vector<std::vector<spectre>> lists;
    std::map<std::string, std::string> files;
    double variable = 0;

    bool operator==(const State& other) const {
        const auto sameList = [](const std::vector<spectre>& a, const std::vector<spectre>& b) {
            return std::ranges::equal(a, b, SameSpectrum);
        };
        return std::ranges::equal(lists, other.lists, sameList) && files == other.files &&
               std::bit_cast<std::uint64_t>(variable) == std::bit_cast<std::uint64_t>(other.variable);
    }
};

struct Outcome {
    bool refused = false;  ///< with a "!! " line, or an error that halts the run
    std::vector<std::string> lines;
    State state;
};

/// Empty, all 0, or holding a NaN or an infinity.
bool Degenerate(const spectre& spectrum) {
    if (spectrum.empty()) return true;
    const auto points = spectrum.data();
    return std::ranges::all_of(points, [](const spectrepoint& p) { return p.value == 0; }) ||
           std::ranges::any_of(points, [](const spectrepoint& p) { return !std::isfinite(p.value); });
}

bool FiniteAxes(const spectre& spectrum) {
    return std::ranges::all_of(spectrum.data(), [](const spectrepoint& p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    });
}

/// Calls whose result looks degenerate, and is what the manual says.
const std::map<std::string, std::string, std::less<>> kDocumented = {
    {"scalMultSpectre1D 0 at 1", "a product with 0 is 0"},
    {"scalMult1D 0 at 1", "a product with 0 is 0"},
    {"scalMultSpectre2D 0 at 1", "a product with 0 is 0"},
    {"scalMult2D 0 at 1", "a product with 0 is 0"},
    {"lineX 0 at 3", "the line is marked with the value 0"},
    {"lineY 0 at 3", "the line is marked with the value 0"},
    {"line 0 at 6", "the line is marked with the value 0"},
    {"threshold 1E308 at 2", "no value reaches the threshold"},
    {"addpt NaN at 6", "the point takes the value that it is given, which may be any number"},
    {"addpoint1D NaN at 3", "the point takes the value that it is given, which may be any number"},
};

/// Commands whose valid call makes nothing but 0, or NaN, so that the sweep cannot tell a silent fault from
/// their result.
const std::map<std::string, std::string, std::less<>> kValidlyEmpty = {
    {"clearspectre", "it sets every value to 0"},
    {"addspectre", "a new spectrum holds 0"},
    {"Remap_HKL_K27", "a cell that no reflection reaches holds NaN"},
};

/// What the data kinds hold.
struct DataKind {
    int dimension;
    const char* name;
    const char* label;
    bool empty = false;
    bool zero = false;
    bool nonFinite = false;
};

const DataKind kDataKinds[] = {
    {1, "e", "no points", true},
    {1, "cz", "all 0", false, true},
    {1, "cneg", "negative values"},
    {1, "cnan", "NaN and infinite values", false, false, true},
    {1, "cflat", "a constant axis"},
    {1, "c1p", "one point"},
    {2, "e", "no points", true},
    {2, "z", "a mask of zeros", false, true},
    {2, "dead", "monitors of 0"},
    {2, "neg", "a negative image"},
    {2, "nan", "NaN and infinite values", false, false, true},
    {2, "flat", "a constant axis"},
    {2, "one", "one point"},
    {3, "e", "no points", true},
    {3, "vz", "all 0", false, true},
    {3, "vnan", "a NaN value", false, false, true},
};

/// Whether a spectrum of the fixture is one of the data kinds, which hold nothing to compare with.
bool IsDataKind(std::string_view name) {
    return std::ranges::any_of(kDataKinds, [&](const DataKind& data) { return name == data.name; });
}

class BadArguments : public SequenceTest {
protected:
    static constexpr const char* kInputs = "in";

    BadArguments() { WriteInputs(); }

    /// Files of each format that a command reads, in a folder of their own that no call writes into.
    void WriteInputs() {
        std::filesystem::create_directory(kInputs);
        SaveBinary(Curve({1, 2, 3}), "in/c.bin");
        SaveBinary(Curve({4, 5, 6}), "in/r2.1D");
        SaveBinary(Curve({7, 8, 9}), "in/r3.1D");
        SaveOldFormat(Image(3, 2, [](int i, int j) { return 1 + i + j; }), "in/i", user);
        WriteNexusImage("in/i.nxs");
        // A detector file: a header of 256 characters, then 128 × 128 big-endian counts.
        std::string velm(256, ' ');
        velm.replace(30, 8, "00001000");
        for (int pixel = 0; pixel < 128 * 128; ++pixel) velm += {'\0', static_cast<char>(1 + pixel % 100)};
        WriteBytes("in/VM0002.dat", velm);
        WriteBytes("in/hkl", "0 1 2 2\n\n0.1 1 2 4\n9 beyond the range\n1 2 2.5 10\n");
        WriteBytes("in/glatt.x", "0.1\n0.2\n0.3\n");
        WriteBytes("in/glatt.y", "5\n6\n");
        WriteBytes("in/glatt.logz", "0\n1\n2\n3\n4\n5\n");
        std::string spn = "header\nheader\n";
        for (int n = 0; n < 2048 * 256; ++n) spn += std::to_string(1 + n % 7) + (n % 256 == 255 ? '\n' : ' ');
        WriteBytes("in/spn", spn);
        user.lines.clear();
    }

    void StoreSources() {
        for (spectlist* list : {&curves, &images, &volumes}) {
            for (const std::string& name : list->Names()) list->DeleteByName(name);
            list->Store("e", spectre(0));
        }
        curves.Store("c", Curve({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        curves.Store("c2", Curve({3, 1, 4, 1, 5, 9, 2, 6, 5, 3}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        images.Store("i", Image(16, 16, [](int i, int j) { return 1 + i + 2 * j; })).monitor = 4;
        images.Store("i2", Image(16, 16, [](int i, int j) { return 1 + (i * j) % 5; }));
        images.Store("z", Image(16, 16, [](int, int) { return 0; }));
        // One spot of 6 × 6 points, in a binary image such as threshold makes.
        images.Store("s", Image(24, 24, [](int i, int j) { return i >= 8 && i < 14 && j >= 3 && j < 9; }));
        images.Store("d", Image(128, 128, [](int i, int j) { return 1 + (i + j) % 9; }));
        // Angles of incidence and exit from 0 to 2, and a time-of-flight map: wavelength in Å against exit
        // angle in degrees.
        spectre& angles = images.Store("t", Image(16, 16, [](int i, int j) { return 1 + i + j; }));
        for (spectrepoint& point : angles.data())
            point = {.mon = 1, .x = point.x / 7.5, .y = point.y / 7.5, .value = point.value};
        spectre& flight = images.Store("w", Image(16, 16, [](int i, int j) { return 1 + i + j; }));
        for (spectrepoint& point : flight.data())
            point = {.mon = 1, .x = 2 + point.x, .y = 0.1 * (point.y + 1), .value = point.value};
        volumes.Store("v", Volume(4, 4, 4, [](int i, int j, int k) { return 1 + i + j + k; }));
        StoreDataKinds();
        for (const std::string& file : folder.Entries()) {
            if (file != kInputs) std::filesystem::remove(folder / file);
        }
        WriteBytes("data.txt", "1 1 1 5\n");
        interpreter.variables().Parser1.SetVariable("v", 0);
    }

    /// Data that leave a command nothing to compute, beside the empty "e" and the image of zeros "z".
    void StoreDataKinds() {
        const std::vector<double> ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        curves.Store("cz", Curve(std::vector<double>(10, 0), ten));
        curves.Store("cneg", Curve({-1, -2, -3, -4, -5, -6, -7, -8, -9, -10}, ten));
        curves.Store("cnan", Curve({1, 2, NAN, 4, INFINITY, 6, 7, 8, 9, 10}, ten));
        curves.Store("cflat", Curve(ten, std::vector<double>(10, 5)));
        curves.Store("c1p", Curve({3}, {2}));
        const auto ramp = [](int i, int j) { return 1 + i + 2 * j; };
        spectre& dead = images.Store("dead", Image(16, 16, ramp));
        for (spectrepoint& point : dead.data()) point.mon = 0;
        images.Store("neg", Image(16, 16, [](int i, int j) { return -1 - i - j; }));
        spectre& holes = images.Store("nan", Image(16, 16, ramp));
        holes(3, 4).value = NAN;
        holes(7, 2).value = INFINITY;
        spectre& flat = images.Store("flat", Image(16, 16, ramp));
        for (spectrepoint& point : flat.data()) point.x = point.y = 5;
        images.Store("one", Image(1, 1, ramp));
        volumes.Store("vz", Volume(4, 4, 4, [](int, int, int) { return 0; }));
        spectre& volume =
            volumes.Store("vnan", Volume(4, 4, 4, [](int i, int j, int k) { return 1 + i + j + k; }));
        volume(1, 2, 3).value = NAN;
    }

    State Snapshot() {
        State state;
        for (spectlist* list : {&curves, &images, &volumes}) {
            std::vector<spectre>& copies = state.lists.emplace_back();
            for (const std::string& name : list->Names()) copies.push_back(list->Get(name));
        }
        for (const std::string& file : folder.Entries()) {
            if (file != kInputs) state.files[file] = ReadBytes(folder / file);
        }
        state.variable = Variable("v");
        return state;
    }

    Outcome RunCall(const std::string& call) {
        StoreSources();
        user.lines.clear();
        Outcome outcome;
        try {
            interpreter.RunTyped(call);
        } catch (const EvarError& error) {
            outcome.refused = true;
            user.lines.emplace_back(error.what());
        } catch (const FileError& error) {
            outcome.refused = true;
            user.lines.emplace_back(error.what());
        }
        interpreter.Stop();
        boxes.clear();
        outcome.lines = user.lines;
        outcome.refused |= std::ranges::any_of(
            outcome.lines, [](const std::string& line) { return line.starts_with("!! "); });
        outcome.state = Snapshot();
        ++calls;
        if (outcome.refused) ++messages;
        return outcome;
    }

    /// What is wrong with the outcome of a bad call, or "". A spectrum of 0 points may give one of 0 points.
    /// What is wrong with the outcome of a bad call, or "". A spectrum of 0 points may give one of 0 points,
    /// and a result may hold what a note after the change tells of it.
    std::string Fault(const Outcome& bad, const Outcome& valid, const State& before, bool fromEmpty) {
        if (bad.refused) return bad.state == before ? "" : "refused, but changed something";
        const auto told = [&](const std::string& what) {
            return std::ranges::any_of(bad.lines, [&](const std::string& line) {
                return line.starts_with(kNoteMark) && line.find(what) != std::string::npos;
            });
        };
        bool noted = false;
        for (std::size_t list = 0; list < before.lists.size(); ++list) {
            for (const spectre& spectrum : bad.state.lists[list]) {
                const std::string quoted = Concat('"', spectrum.name, '"');
                if (!FiniteAxes(spectrum) && !told(quoted))
                    return quoted + " holds a coordinate that is not finite, without a word";
                const auto& made = valid.state.lists[list];
                const auto same = std::ranges::find(made, spectrum.name, &spectre::name);
                if (same == made.end() || Degenerate(*same) || !Degenerate(spectrum)) continue;
                if (told(quoted)) {
                    noted = true;
                } else if (fromEmpty && spectrum.empty()) {
                    ++emptyFromEmpty;
                } else {
                    return quoted + " is empty, all 0, or holds NaN or infinities, without a word";
                }
            }
        }
        const auto same = [](double a, double b) {
            return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
        };
        const double variable = bad.state.variable;
        if (!same(variable, before.variable) && !told("variable v")) {
            if (!std::isfinite(variable)) return Concat("v is ", variable, ", without a word");
            if (variable == 0 && valid.state.variable != 0) return "v is 0, without a word";
        }
        if (noted) ++notes;
        return "";
    }

    /// What is wrong with a call on such data, or "".
    static std::string DataFault(const Outcome& outcome, const State& before, const DataKind& data,
                                 bool zeroIsMeant) {
        if (outcome.refused) return outcome.state == before ? "" : "refused, but changed something";
        for (std::size_t list = 0; list < before.lists.size(); ++list) {
            for (const spectre& spectrum : outcome.state.lists[list]) {
                const auto earlier = std::ranges::find(before.lists[list], spectrum.name, &spectre::name);
                if (earlier != before.lists[list].end() && SameSpectrum(*earlier, spectrum)) continue;
                const std::string quoted = Concat('"', spectrum.name, '"');
                if (std::ranges::any_of(outcome.lines, [&](const std::string& line) {
                        return line.starts_with(kNoteMark) && line.find(quoted) != std::string::npos;
                    }))
                    continue;
                const bool nonFinite =
                    !FiniteAxes(spectrum) || std::ranges::any_of(spectrum.data(), [](const spectrepoint& p) {
                        return !std::isfinite(p.value);
                    });
                const bool zero =
                    !spectrum.empty() &&
                    std::ranges::all_of(spectrum.data(), [](const spectrepoint& p) { return p.value == 0; });
                if (spectrum.empty() && !data.empty && !zeroIsMeant)
                    return quoted + " has no points, without a word";
                if (nonFinite && !data.nonFinite) return quoted + " holds NaN or infinities, without a word";
                if (zero && !data.zero && !zeroIsMeant)
                    return quoted + " holds nothing but 0, without a word";
            }
        }
        const double variable = outcome.state.variable;
        if (std::bit_cast<std::uint64_t>(variable) != std::bit_cast<std::uint64_t>(before.variable) &&
            !std::isfinite(variable) && !data.nonFinite)
            return Concat("v is ", variable, ", without a word");
        return "";
    }

    int calls = 0;
    int messages = 0;
    int notes = 0;
    int emptyFromEmpty = 0;
};

TEST_F(BadArguments, EachCallGivesItsDocumentedResultOrSaysWhy) {
    int badCalls = 0;
    int documented = 0;
    int offData = 0;
    std::vector<std::string> faults;
    for (const Command& command : scriptCommands()) {
        if (command.arguments.empty()) continue;
        const std::vector<std::string> valid = ValidArguments(command);
        const Outcome good = RunCall(CallOf(command.name, valid));
        // A valid result with nothing in it would hide every silent fault of the bad calls.
        for (const std::vector<spectre>& list : good.state.lists) {
            for (const spectre& spectrum : list) {
                const bool source = IsDataKind(spectrum.name);
                if (!source && Degenerate(spectrum) && !kValidlyEmpty.contains(command.name))
                    faults.push_back(Concat(CallOf(command.name, valid), " leaves \"", spectrum.name,
                                            "\" with nothing to compare with"));
            }
        }
        StoreSources();
        const State before = Snapshot();
        for (const Variant& variant : BadVariants(command.arguments, valid)) {
            ++badCalls;
            const Outcome outcome = RunCall(CallOf(command.name, variant.arguments));
            // The call itself refuses a coordinate off its data, naming the argument, unless the row says
            // why.
            if (variant.label.find(" off the data") != std::string::npos && command.offDataMeant.empty()) {
                ++offData;
                if (outcome.lines.empty() ||
                    !outcome.lines[0].starts_with(Concat("!! ", command.name, " : Argument")))
                    faults.push_back(Concat(CallOf(command.name, variant.arguments), " (", variant.label,
                                            "): the call does not name the argument off the data"));
            }
            const std::string fault = Fault(outcome, good, before, variant.label.starts_with("0 points"));
            if (fault.empty()) continue;
            if (kDocumented.contains(Concat(command.name, ' ', variant.label))) {
                ++documented;
                continue;
            }
            faults.push_back(
                Concat(CallOf(command.name, variant.arguments), " (", variant.label, "): ", fault));
        }
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    const int proper = badCalls - messages - notes - documented - emptyFromEmpty;
    std::cout << badCalls << " bad calls, " << messages << " refused with a message, " << notes
              << " told with a note after the change, " << documented + emptyFromEmpty
              << " documented results, of which " << emptyFromEmpty << " are empty results of empty sources, "
              << proper << " proper\n";
    // Fixed figures, so that a refusal or a note that goes away, or a call that the table loses, is seen.
    EXPECT_EQ(badCalls, 1603);
    EXPECT_EQ(messages, 1101);
    EXPECT_EQ(notes, 13);
    EXPECT_EQ(documented + emptyFromEmpty, 42);
    EXPECT_EQ(emptyFromEmpty, 35);
    // Off the data one way and the other, along one axis for ProjH, ProjV, their long names,
    // IntegraleSpectre1D, extract1D, resize1D, lineX and lineY, and along each of two for IntegraleSpectre2D
    // and extract2D.
    EXPECT_EQ(offData, 9 * 2 + 2 * 2 * 2);
}

// Each command is given, in place of each of its spectra, each kind of data that leaves it nothing to
// compute. It must refuse with a "!! " line and change nothing, or tell with a "** " line what its result
// holds, or make a result that holds no point, only 0, or NaN and infinities only where its data held them.
TEST_F(BadArguments, DataThatLeaveNothingToComputeAreRefusedOrTold) {
    int dataCalls = 0;
    int refused = 0;
    int told = 0;
    std::vector<std::string> faults;
    for (const Command& command : scriptCommands()) {
        const std::string_view kinds = command.arguments;
        const std::vector<std::string> valid = ValidArguments(command);
        for (std::size_t at = 0; at < kinds.size(); ++at) {
            const char kind = kinds[at];
            if (std::string_view("123cs").find(kind) == std::string_view::npos) continue;
            const int dimension = kind == 's' ? std::stoi(valid[at - 1]) : kind == 'c' ? 1 : kind - '0';
            for (const DataKind& data : kDataKinds) {
                if (data.dimension != dimension) continue;
                std::vector<std::string> arguments = valid;
                arguments[at] = Concat('"', data.name, '"');
                StoreSources();
                const State before = Snapshot();
                const Outcome outcome = RunCall(CallOf(command.name, arguments));
                ++dataCalls;
                const std::string fault = DataFault(outcome, before, data, !command.zeroIsMeant.empty());
                if (!fault.empty()) {
                    faults.push_back(Concat(CallOf(command.name, arguments), " (", data.label, "): ", fault));
                } else if (outcome.refused) {
                    ++refused;
                } else if (std::ranges::any_of(outcome.lines, [](const std::string& line) {
                               return line.starts_with(kNoteMark);
                           })) {
                    ++told;
                }
            }
        }
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    std::cout << dataCalls << " calls on data that leave nothing to compute, " << refused
              << " refused with a message, " << told << " told with a note, "
              << dataCalls - refused - told - std::ssize(faults) << " proper\n";
    EXPECT_EQ(dataCalls, 954);
    EXPECT_EQ(refused, 209);
    EXPECT_EQ(told, 22);
}

/// What the two calls do, but for the wording of their notes.
testing::AssertionResult SameEffect(const Outcome& a, const Outcome& b) {
    if (a.refused == b.refused && a.state == b.state) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << (a.refused ? "refused" : "done") << " against " << (b.refused ? "refused" : "done");
}

// A missing argument is 0 or empty, an extra one is ignored, text where a number goes counts as 0, and bounds
// come in either order.
TEST_F(BadArguments, KeepTheRulesOfArguments) {
    for (const Command& command : scriptCommands()) {
        const std::string_view kinds = command.arguments;
        const std::vector<std::string> valid = ValidArguments(command);
        const Outcome good = RunCall(CallOf(command.name, valid));

        for (std::size_t given = 0; given < kinds.size(); ++given) {
            std::vector<std::string> shorter(valid.begin(), valid.begin() + given);
            std::vector<std::string> blank = shorter;
            blank.resize(kinds.size(), "\"\"");
            EXPECT_TRUE(
                SameEffect(RunCall(CallOf(command.name, shorter)), RunCall(CallOf(command.name, blank))))
                << CallOf(command.name, shorter);
        }
        std::vector<std::string> longer = valid;
        longer.resize(Call::kMaxArguments, "\"absent\"");
        EXPECT_TRUE(SameEffect(RunCall(CallOf(command.name, longer)), good)) << CallOf(command.name, longer);

        std::vector<std::string> reversed = valid;
        for (std::size_t at = 0; at < kinds.size(); ++at) {
            // Its type takes the text of the angle, as the manual says.
            const bool textRead = command.name == "SetTOFaxisQz" && at == 3;
            if (argument::IsNumber(kinds[at]) && !textRead) {
                std::vector<std::string> text = valid;
                std::vector<std::string> zero = valid;
                text[at] = "\"abc\"";
                zero[at] = "0";
                EXPECT_TRUE(
                    SameEffect(RunCall(CallOf(command.name, text)), RunCall(CallOf(command.name, zero))))
                    << CallOf(command.name, text);
            }
            for (const std::string_view pair : {"[]", "{}"}) {
                const std::size_t low = kinds.find(pair[0]);
                if (kinds[at] == pair[0]) std::swap(reversed[at], reversed[kinds.find(pair[1], low)]);
            }
        }
        if (reversed != valid) {
            const Outcome either = RunCall(CallOf(command.name, reversed));
            EXPECT_TRUE(SameEffect(either, good)) << CallOf(command.name, reversed);
            EXPECT_FALSE(good.refused) << CallOf(command.name, valid);
        }
    }
}

TEST_F(BadArguments, DeletingWhatIsAbsentIsSilent) {
    for (const Command& command : scriptCommands()) {
        if (command.arguments != "-") continue;
        StoreSources();
        const State before = Snapshot();
        const Outcome outcome = RunCall(CallOf(command.name, {"\"absent\""}));
        EXPECT_THAT(outcome.lines, testing::IsEmpty()) << command.name;
        EXPECT_EQ(outcome.state, before) << command.name;
    }
}

TEST_F(BadArguments, MessagesNameTheArgumentAndTheCause) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(addspectre[1,"r",sqrt(-1),1,1])", "!! addspectre : Argument 3 is NAN: a finite number is needed"},
        {R"(addspectre[1,"r",1E308,1,1])", "!! addspectre : Argument 3 is 1E308: a whole number from"},
        {"Grid[]", "!! Grid : Argument 3 gives a step of 0"},
        {R"(resample1D["c","abc","r"])",
         R"(!! resample1D : Argument 2 ("abc", which counts as 0) gives a step of 0)"},
        {R"(Cut["i",sqrt(-1),1,10,10,1,"r"])", "!! Cut : Argument 2 is NAN"},
        {R"(SetExpCond["abc","c","temp",300])",
         R"(!! SetExpCond : Argument 1 ("abc", which counts as 0) gives the dimension 0: it must be 1, 2 or 3)"},
        {R"(SANSsum["c","r","m",3,3,10,6,5,3000])",
         R"(!! echec Somme DNPA : c non trouvé ("c" is a 1D spectrum))"},
        {R"(Resample2D["i",0.3,sqrt(-1),"r"])", "!! Resample2D : Argument 3 is NAN"},
        // A coordinate, an index or a range off the spectrum that it refers to, whichever way a range runs.
        {R"(IntegraleSpectre1D["c",100,200,"v"])",
         R"(!! IntegraleSpectre1D : Arguments 2 and 3 (x from 100 to 200) hold no point of "c", which covers x from 1 to 10)"},
        {R"(IntegraleSpectre2D["i",0,-3,15,-1,"v"])",
         R"(!! IntegraleSpectre2D : Arguments 3 and 5 (y from -3 to -1) hold no point of "i", which covers y from 0 to 15)"},
        {R"(ProjH["i",20,16,"r"])",
         R"(!! ProjH : Arguments 2 and 3 (y from 20 to 16) hold no point of "i", which covers y from 0 to 15)"},
        {R"(extract1D["c",1.2,1.8,"r"])",
         R"(!! extract1D : Arguments 2 and 3 (x from 1.2 to 1.8) hold no point of "c", which covers x from 1 to 10)"},
        {R"(lineX["i",15.5,7,"r"])",
         R"(!! lineX : Argument 2 (x = 15.5) lies off "i", which covers x from 0 to 15)"},
        {R"(lineY["i",-1,7,"r"])",
         R"(!! lineY : Argument 2 (y = -1) lies off "i", which covers y from 0 to 15)"},
        {R"(CircularSum["i","r",100,8,1])", R"(!! CircularSum : The centre (100, 8) lies off "i")"},
        {R"(SANSsum["i","r","m",100,8,10,6,5,3000])", R"(The beam's pixel (X0, Y0) = (100, 8) lies off "i")"},
        {R"(setX1D["c",0,1E308,"q"])", "The x axis would hold INF at point 2"},
        {R"(Barycentre2D["e"])", R"(!! Barycentre2D : "e" has no points)"},
        {R"(Barycentre2D["z"])",
         R"(!! Barycentre2D : The values of "z" sum to 0: they have no centre of mass)"},
        {R"(line["i",100,100,200,200,7,"r"])",
         R"(!! line : The line from (100, 100) to (200, 200) marks no point of "i")"},
        {R"(line["i",2,1,2,5,7,"r"])",
         "!! line : The line from (2, 1) to (2, 5) runs along y: lineX draws it"},
        {R"(lineX["i",2.5,7,"r"])", R"(!! lineX : The line x = 2.5 marks no point of "i")"},
        {R"(MasqueSecteur["i",0,8,270,60,"r"])",
         R"(!! MasqueSecteur : The sector from (0, 8) toward 270 degrees holds no point of "i")"},
        {R"(Cut["i",100,100,200,200,1,"r"])", R"(!! Cut : The cut from (100, 100) to (200, 200) misses "i")"},
        {R"(Cut["i",-30,8,50,8,40,"r"])",
         R"(!! Cut : The cut from (-30, 8) to (50, 8) crosses "i", but none of its points 26.6666666666667 apart lies on it)"},
        {R"(Cut["i",1E308,1,-1E308,10,1,"r"])",
         "!! Cut : The cut from (1E308, 1) to (-1E308, 10) is longer than the largest number"},
        {R"(Cut["i",1E308,1,10,10,1,"r"])", "!! Cut : The range and the step give 1E308 points"},
        {R"(openspectre[1,"","r"])", "!! echec ouverture : no file is named"},
        {R"(readspectre2D[".","r"])", "!! echec ouverture : . is not a file"},
        {R"(openNeXuS[2,".","r"])", "!! echec ouverture : . is not a file"},
        {R"(resize1D["c",100,200,"r"])", R"(Arguments 2 and 3 (x from 100 to 200) hold no point of "c")"},
        {R"(Convolve["i","e"])", R"(!! Convolve : "e" has no points)"},
        {R"(RemapTiTftoQxQz["i",0.5,1000,1,1010,1000,1,1010,"r"])",
         R"(No point of the new grid comes from "i")"},
        {R"(SetExpCond[1,"c","a name of 23 characters",300])",
         R"(** SetExpCond : the name "a name of 23 characters" is cut to its first 20 characters, "a name of 23 charact")"},
        // Errors of files halt the run.
        {R"(SaveSpectre1D["c"])", "(no file name): cannot be written"},
        {R"(readHADASglatt["a b","r"])", "a b.x"},
    };
    for (const auto& [call, message] : cases) {
        EXPECT_THAT(RunCall(call).lines, testing::ElementsAre(testing::HasSubstr(message))) << call;
    }
    // The sum goes on without its mask, and tells so after the change.
    EXPECT_THAT(RunCall(R"(SANSsum["i","r","c",3,3,10,6,5,3000])").lines,
                testing::ElementsAre("Somme DNPA :i dans r",
                                     R"(** ATTENTION : masque c non trouvé ("c" is a 1D spectrum))"));
    // Coordinates on the data's ends, and ranges that reach beyond them, are taken.
    for (const char* call :
         {R"(lineX["i",15,7,"r"])", R"(MasqueSecteur["i",15,0,180,60,"r"])", R"(ProjV["i",15,100,"r"])",
          R"(MasqueSecteur["i",3,16,90,60,"r"])", R"(MasqueSecteur["i",-0.5,3,90,60,"r"])",
          R"(extract1D["c",-5,1,"r"])", R"(Cut["i",-30,8,50,8,1,"r"])", R"(line["i",-1,-1,20,20,7,"r"])"})
        EXPECT_FALSE(RunCall(call).refused) << call;
}

// A bound typed as 0.7 takes the point at 0.7000000000000001, in either order.
TEST_F(BadArguments, SumsTakeThePointsOfTheirRangeInEitherOrder) {
    std::vector<double> x;
    std::vector<double> values;
    for (int k = 0; k <= 10; ++k) {
        x.push_back(0.1 * k);
        values.push_back(k);
    }
    for (const char* call : {"IntegraleSpectre1D[c,0.3,0.7]", "IntegraleSpectre1D[c,0.7,0.3]"}) {
        curves.Store("c", Curve(values, x));
        EXPECT_THAT(Run(call), testing::ElementsAre("25")) << call;
    }
    spectre image = Image(11, 11, [](int i, int j) { return i * j; });
    for (spectrepoint& point : image.data())
        point = {.mon = 1, .x = 0.1 * point.x, .y = 0.1 * point.y, .value = point.value};
    images.Store("m", std::move(image));
    // The sum over i and j from 3 to 7 of i × j is 25².
    for (const char* call : {"IntegraleSpectre2D[m,0.3,0.3,0.7,0.7]", "IntegraleSpectre2D[m,0.7,0.3,0.3,0.7]",
                             "IntegraleSpectre2D[m,0.7,0.7,0.3,0.3]"})
        EXPECT_THAT(Run(call), testing::ElementsAre("625")) << call;
}

}  // namespace
}  // namespace korvane
