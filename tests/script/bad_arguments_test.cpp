// Every command of the table, given each kind of bad argument that its declared kinds admit. Each call must
// either give its documented result or write a "!! " line and leave every spectrum and file as it was.
#include <bit>
#include <cmath>
#include <map>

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

/// A call that the command takes, and that makes something to compare with. The second coordinate along an
/// axis lies beyond the first, so that a segment has a length and a slope.
std::vector<std::string> ValidArguments(const Command& command) {
    // An angle of 1 and an opening of 1 degree from (3, 3) would pass no point.
    if (command.name == "MasqueSecteur") return {"\"i\"", "3", "3", "90", "60", "\"R\""};
    std::vector<std::string> valid;
    for (std::size_t at = 0; at < command.arguments.size(); ++at) {
        const char kind = command.arguments[at];
        const bool second = (kind == 'x' || kind == 'y') &&
                            command.arguments.substr(0, at).find(kind) != std::string_view::npos;
        valid.push_back(second ? "6" : ValidArgument(kind));
    }
    return valid;
}

/// A name that exists, but in another list.
std::string OfAnotherDimension(char kind) {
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
        if (std::string_view("123s").find(kind) != std::string_view::npos) {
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

bool Degenerate(const spectre& spectrum) {
    if (spectrum.empty()) return true;
    const auto points = spectrum.data();
    return std::ranges::all_of(points, [](const spectrepoint& p) { return p.value == 0; }) ||
           std::ranges::all_of(points, [](const spectrepoint& p) { return std::isnan(p.value); });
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
};

/// Commands whose valid call makes nothing but 0, so that the sweep cannot tell a silent fault from their
/// result.
const std::map<std::string, std::string, std::less<>> kValidlyEmpty = {
    {"clearspectre", "it sets every value to 0"},    {"addspectre", "a new spectrum holds 0"},
    {"subSpectre1D", "a spectrum less itself is 0"}, {"sub1D", "a spectrum less itself is 0"},
    {"subSpectre2D", "a spectrum less itself is 0"}, {"sub2D", "a spectrum less itself is 0"},
    {"FindCentres", "a ramp has no spots"},          {"FindCentres2", "a ramp has no spots"},
    {"FindCentres3", "a ramp has no spots"},
};

/// A note that the command goes on without something that it can do without, such as a mask.
bool IsWarning(const std::string& line) {
    return line.starts_with("!! ATTENTION");
}

class BadArguments : public SequenceTest {
protected:
    void StoreSources() {
        for (spectlist* list : {&curves, &images, &volumes}) {
            for (const std::string& name : list->Names()) list->DeleteByName(name);
            list->Store("e", spectre(0));
        }
        curves.Store("c", Curve({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        images.Store("i", Image(16, 16, [](int i, int j) { return 1 + i + 2 * j; }));
        images.Store("z", Image(16, 16, [](int, int) { return 0; }));
        volumes.Store("v", Volume(4, 4, 4, [](int i, int j, int k) { return 1 + i + j + k; }));
        for (const std::string& file : folder.Entries()) std::filesystem::remove(folder / file);
        WriteBytes("data.txt", "1 1 1 5\n");
        interpreter.variables().Parser1.SetVariable("v", 0);
    }

    State Snapshot() {
        State state;
        for (spectlist* list : {&curves, &images, &volumes}) {
            std::vector<spectre>& copies = state.lists.emplace_back();
            for (const std::string& name : list->Names()) copies.push_back(list->Get(name));
        }
        for (const std::string& file : folder.Entries()) state.files[file] = ReadBytes(folder / file);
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
        outcome.refused |= std::ranges::any_of(outcome.lines, [](const std::string& line) {
            return line.starts_with("!! ") && !IsWarning(line);
        });
        outcome.state = Snapshot();
        ++calls;
        if (outcome.refused) ++messages;
        return outcome;
    }

    /// What is wrong with the outcome of a bad call, or "". A spectrum of 0 points may give one of 0 points.
    std::string Fault(const Outcome& bad, const Outcome& valid, const State& before, bool fromEmpty) {
        if (bad.refused) return bad.state == before ? "" : "refused, but changed something";
        for (std::size_t list = 0; list < before.lists.size(); ++list) {
            for (const spectre& spectrum : bad.state.lists[list]) {
                if (!FiniteAxes(spectrum))
                    return Concat('"', spectrum.name, "\" holds a coordinate that is not finite");
                const auto& made = valid.state.lists[list];
                const auto same = std::ranges::find(made, spectrum.name, &spectre::name);
                if (same == made.end() || Degenerate(*same) || !Degenerate(spectrum)) continue;
                if (!fromEmpty || !spectrum.empty())
                    return Concat('"', spectrum.name, "\" is empty, all 0 or all NaN, without a word");
                ++emptyFromEmpty;
            }
        }
        return "";
    }

    int calls = 0;
    int messages = 0;
    int emptyFromEmpty = 0;
};

TEST_F(BadArguments, EachCallGivesItsDocumentedResultOrSaysWhy) {
    int documented = 0;
    std::vector<std::string> faults;
    for (const Command& command : scriptCommands()) {
        if (command.arguments.empty()) continue;
        const std::vector<std::string> valid = ValidArguments(command);
        const Outcome good = RunCall(CallOf(command.name, valid));
        // A valid result with nothing in it would hide every silent fault of the bad calls.
        for (const std::vector<spectre>& list : good.state.lists) {
            for (const spectre& spectrum : list) {
                const bool source = spectrum.name == "e" || spectrum.name == "z";
                if (!source && Degenerate(spectrum) && !kValidlyEmpty.contains(command.name))
                    faults.push_back(Concat(CallOf(command.name, valid), " leaves \"", spectrum.name,
                                            "\" with nothing to compare with"));
            }
        }
        StoreSources();
        const State before = Snapshot();
        for (const Variant& variant : BadVariants(command.arguments, valid)) {
            const std::string fault = Fault(RunCall(CallOf(command.name, variant.arguments)), good, before,
                                            variant.label.starts_with("0 points"));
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
    std::cout << calls << " calls, " << messages << " refused with a message, " << documented + emptyFromEmpty
              << " documented results, of which " << emptyFromEmpty
              << " are empty results of empty sources\n";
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
        {R"(IntegraleSpectre1D["c",100,200,"v"])",
         R"(No point of "c" lies between x = 100 and 200: it runs from 1 to 10)"},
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
        {R"(MasqueSecteur["i",100,8,90,60,"r"])",
         R"(!! MasqueSecteur : The sector from (100, 8) toward 90 degrees holds no point of "i")"},
        {R"(Cut["i",100,100,200,200,1,"r"])", R"(!! Cut : The cut from (100, 100) to (200, 200) misses "i")"},
        {R"(Cut["i",-30,8,50,8,40,"r"])",
         R"(!! Cut : The cut from (-30, 8) to (50, 8) crosses "i", but none of its points 26.6666666666667 apart lies on it)"},
        {R"(Cut["i",1E308,1,-1E308,10,1,"r"])",
         "!! Cut : The cut from (1E308, 1) to (-1E308, 10) is longer than the largest number"},
        {R"(Cut["i",1E308,1,10,10,1,"r"])", "!! Cut : The range and the step give 1E308 points"},
        {R"(openspectre[1,"","r"])", "!! echec ouverture : no file is named"},
        {R"(readspectre2D[".","r"])", "!! echec ouverture : . is not a file"},
        {R"(openNeXuS[2,".","r"])", "!! echec ouverture : . is not a file"},
        {R"(resize1D["c",100,200,"r"])",
         R"(No point of "c" lies between x = 100 and 200: it runs from 1 to 10)"},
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
    // The sum goes on without its mask.
    EXPECT_THAT(RunCall(R"(SANSsum["i","r","c",3,3,10,6,5,3000])").lines,
                testing::Contains(R"(!! ATTENTION : masque c non trouvé ("c" is a 1D spectrum))"));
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
