/*
 * Holds the HTML manual against the program: the names it defines must equal the tables of
 * commands and functions, its example sequences must write the logbook printed beside them, and
 * its links must lead to existing files and ids. The pages are searched as plain text for exact
 * tags, so a change in their markup can fail these tests.
 */
#include <filesystem>
#include <set>

#include "script/commands/command_table.h"
#include "sequence_test.h"

namespace korvane {
namespace {

/// Every stretch of the text between `open` and `close`.
std::vector<std::string> Between(const std::string& text, const std::string& open, const std::string& close) {
    std::vector<std::string> pieces;
    for (std::size_t at = text.find(open); at != text.npos; at = text.find(open, at)) {
        at += open.size();
        // Without a closing piece find returns npos and substr runs to the end of the text.
        // Without an opening the list stays empty, and at(0) on it throws.
        pieces.push_back(text.substr(at, text.find(close, at) - at));
    }
    return pieces;
}

std::string Unescaped(std::string text) {
    for (const auto& [entity, character] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}}) {
        for (std::size_t at = 0; (at = text.find(entity)) != text.npos;)
            text.replace(at, std::strlen(entity), character);
    }
    return text;
}

class Manual : public SequenceTest {
protected:
    std::set<std::string> DefinedIn(const std::string& section) const {
        const auto names =
            Between(Between(page, "<section id=\"" + section + '"', "</section>").at(0), "<dfn>", "</dfn>");
        return {names.begin(), names.end()};
    }

    const std::string page = ReadBytes(KORVANE_SOURCE_DIR "/docs/manual/sequences.html");
};

TEST_F(Manual, GivesEveryCommandAndFunctionAndNoOther) {
    std::set<std::string> commands;
    for (const Command& command : scriptCommands()) commands.emplace(command.name);
    // The set merges equal names, so a command listed twice would also miss this number. It
    // changes with the table.
    EXPECT_EQ(commands.size(), 147U);
    EXPECT_THAT(DefinedIn("commands"), testing::ContainerEq(commands));

    std::set<std::string> functions;
    for (const FunctionTable* table : {&OneParameterFunctions(), &TwoParameterFunctions()}) {
        for (const FormulaFunction& function : *table) functions.emplace(function.name);
    }
    EXPECT_THAT(DefinedIn("functions"), testing::ContainerEq(functions));
}

/// They run in the order of the page, as a reader would try them.
TEST_F(Manual, ItsExamplesWriteWhatItSays) {
    const auto examples = Between(page, "<figure class=\"example\">", "</figure>");
    // A sequence printed outside an example figure would not be run below; equal numbers rule that
    // out.
    EXPECT_EQ(examples.size(), Between(page, "<pre class=\"sequence\">", "</pre>").size());
    ASSERT_FALSE(examples.empty());
    for (const std::string& example : examples) {
        const std::string sequence = Unescaped(Between(example, "<pre class=\"sequence\">", "</pre>").at(0));
        std::string logbook;
        // The line break comes before each line, so the text in the page must start on the line
        // after its pre tag and end without a break.
        for (const std::string& line : Run(sequence)) logbook += '\n' + line;
        EXPECT_EQ(logbook, Unescaped(Between(example, "<pre class=\"logbook\">", "</pre>").at(0)))
            << sequence;
        EXPECT_EQ(interpreter.state(), RunState::kIdle) << sequence;
    }
}

TEST(ManualPages, EveryPictureAndLinkIsThere) {
    const std::string folder = KORVANE_SOURCE_DIR "/docs/manual/";
    for (const std::string page : {"index.html", "sequences.html"}) {
        for (const char* attribute : {" src=\"", " href=\""}) {
            for (const std::string& link : Between(ReadBytes(folder + page), attribute, "\"")) {
                const std::size_t hash = link.find('#');
                // "#LA" points into the same page, "a.html#LA" into the file before the hash, and
                // without a hash substr takes the whole link. A web address would fail here, as it
                // names no file in the folder.
                const std::string file = folder + (hash == 0 ? page : link.substr(0, hash));
                ASSERT_TRUE(std::filesystem::is_regular_file(file)) << page << ": " << link;
                if (hash == link.npos) continue;
                EXPECT_TRUE(ReadBytes(file).find(" id=\"" + link.substr(hash + 1) + '"') != link.npos)
                    << page << ": " << link;
            }
        }
    }
}

}  // namespace
}  // namespace korvane
