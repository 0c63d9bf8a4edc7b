/*
 * Runs each command of the scriptCommands() table through the interpreter with arguments that make
 * no sense, then with sources that do not exist, and last runs a few commands with nearly full
 * image storage. Since the first two tests loop over the table, a command added there is covered
 * with no change here, unless it needs no source. The tests share the fixture's three lists:
 * curves, images and volumes.
 */
#include <set>

#include "script/commands/command_table.h"
#include "sequence_test.h"

namespace korvane {
namespace {

/// The statements of the worst of users.
std::vector<std::string> AbsurdCalls(std::string_view name) {
    constexpr int kPositions = 10;
    std::vector<std::string> calls{std::string(name)};
    for (const char* source : {"\"absent\"", "\"S\"", "\"empty\"", "\"single\""}) {
        for (const char* number : {"0", "-3", "1e300", "0/0", "1", "2"}) {
            // A quoted name is also the number 0, and a number is also a name: the spectrum "1", for one.
            for (const unsigned namesAt : {0b1U, 0b10U, 0b11U, 0b110U, 0b111U}) {
                std::string call = Concat(name, '[');
                // Bit k of namesAt puts the source at position k, and the number goes elsewhere:
                // 0b110 with "S" and 2 gives name[2,"S","S",2,2,2,2,2,2,2].
                for (int k = 0; k < kPositions; ++k) call += Concat(namesAt >> k & 1 ? source : number, ',');
                call.back() = ']';
                calls.push_back(call);
            }
        }
    }
    return calls;
}

class EveryCommand : public SequenceTest {
protected:
    void StoreSources() {
        for (spectlist* list : {&curves, &images, &volumes}) {
            list->Store(
                "S", Image(12, list == &curves ? 1 : 12, [](int i, int j) { return (i / 4 + j / 4) % 2; }));
            list->NewSpectrum("empty", 3, 2, 0);
            list->NewSpectrum("single", 1);
        }
    }
};

TEST_F(EveryCommand, SurvivesAbsurdArgumentsAndLeavesOtherSpectraAlone) {
    std::vector<std::pair<spectlist*, spectre>> bystanders;
    for (spectlist* list : {&curves, &images, &volumes}) {
        for (const char* name : {"aux", "S.TMP", "temp"})
            bystanders.emplace_back(list, list->Store(name, Curve({1, 2, 3})));
    }
    WriteBytes("S", "1 1 1 5\n");

    for (const Command& command : scriptCommands()) {
        for (const std::string& call : AbsurdCalls(command.name)) {
            // Stored afresh before each call, because the previous one may have changed or deleted
            // them.
            StoreSources();
            try {
                interpreter.RunTyped(call);
            } catch (const EvarError&) {
            } catch (const FileError&) {
            }
        }
        for (const auto& [list, spectrum] : bystanders)
            ASSERT_EQ(list->Get(spectrum.name), spectrum) << command.name;
    }
    boxes.clear();
}

TEST_F(EveryCommand, SaysSoWhenItsSourceIsAbsent) {
    // A command that can succeed without an existing source belongs here, or the check for a
    // single "!! " line fails.
    const std::set<std::string_view> withoutSource = {
        "setString",           "setTab",       "addcomment",     "delay",         "pause",
        "delSpectre1D",        "delSpectre2D", "del1D",          "del2D",         "del3D",
        "lectureFichierHADAS", "ReadLAMPD17",  "readHADASglatt", "Remap_HKL_K27", "Read_SPN"};
    for (const Command& command : scriptCommands()) {
        if (withoutSource.contains(command.name)) continue;
        EXPECT_THAT(Run(Concat(command.name, R"(["A","B","C","D",1,1,1,1,1])")),
                    testing::ElementsAre(testing::StartsWith("!! ")))
            << command.name;
        EXPECT_EQ(interpreter.state(), RunState::kIdle);
    }
    EXPECT_EQ(curves.Names().size() + images.Names().size() + volumes.Names().size(), 0U);
}

TEST_F(EveryCommand, StoresNothingWhenOneOfItsResultsHasNoRoom) {
    StoreSources();
    // Leaves exactly one free slot. The current count serves as the name, so each pass adds a new
    // one: with three images stored, the next is "3".
    while (images.Names().size() < spectlist::kSlots - 1)
        images.NewSpectrum(Concat(images.Names().size()), 1);
    for (const char* call :
         {R"(RemapTOFtoPiPf[S,1,0,1,1,0,1,1,"R"])", R"(FindCentres2["S","R"])", R"(FindCentres3["S","R"])"}) {
        EXPECT_THAT(Run(call), testing::ElementsAre(testing::HasSubstr("is full")));
        EXPECT_EQ(images.Names().size(), spectlist::kSlots - 1U);
        // The curves list still has room, so a histogram stored before the images were refused
        // would show up here.
        EXPECT_FALSE(curves.Find("S_hist"));
    }
}

}  // namespace
}  // namespace korvane
