/*
 * Flattens a sequence and its includes into one list of statements, then records which of them
 * define each label. Includes are expanded recursively into the same list, so label indices count
 * expanded lines, not those of a source file.
 */
#include "script/preprocess.h"

#include <algorithm>

#include "base/error.h"
#include "base/line_reader.h"
#include "base/paths.h"
#include "base/text.h"

namespace korvane {
namespace {

constexpr std::string_view kInclude = "inc=";
/// Files that each include the next twice would otherwise fill the memory. This many lines run for two days.
constexpr std::size_t kMostLines = 1000000;

class Expander {
public:
    explicit Expander(std::string folder) : folder_(std::move(folder)) {}

    void Expand(std::string_view text, std::vector<std::string>& lines) {
        while (!text.empty()) {
            std::string_view line = text.substr(0, text.find('\n'));
            // A last line without a newline has nothing more to skip, hence the limit.
            text.remove_prefix(std::min(line.size() + 1, text.size()));
            if (line.ends_with('\r')) line.remove_suffix(1);
            if (++linesRead_ > kMostLines)
                throw Error(Concat("With its includes, the sequence has more than ", kMostLines, " lines"));

            std::string statement = StatementOf(line);
            if (statement.starts_with(kInclude)) {
                // Leaves out the ";" that StatementOf guarantees: "inc=abc;" has 8 characters, and
                // 8 - 4 - 1 keeps the 3 of "abc".
                Include(statement.substr(kInclude.size(), statement.size() - kInclude.size() - 1), lines);
            } else {
                lines.push_back(std::move(statement));
            }
        }
    }

private:
    void Include(const std::string& name, std::vector<std::string>& lines) {
        const std::string path = JoinPath(folder_, NativePath(name) + ".seq");
        // The list holds only the files being expanded at this moment, so a file may be included
        // twice in a row but not within itself.
        if (std::ranges::count(openFiles_, path) > 0) throw FileError(path, "includes itself");
        openFiles_.push_back(path);
        Expand(ReadTextFile(path), lines);
        openFiles_.pop_back();
    }

    std::string folder_;
    std::vector<std::string> openFiles_;
    std::size_t linesRead_ = 0;
};

}  // namespace

Program Preprocess(std::string_view source, const std::string& sequenceFolder) {
    Program program;
    Expander(sequenceFolder).Expand(source, program.lines);
    for (int index = 0; index < std::ssize(program.lines); ++index) {
        if (const auto label = LeadingLabel(program.lines[index], ':'))
            program.labelLines[*label].push_back(index);
    }
    return program;
}

}  // namespace korvane
