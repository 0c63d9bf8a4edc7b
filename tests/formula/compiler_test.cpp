/*
 * Checks how formulas are split into operations, which texts are refused and with what message,
 * and where the limits on size lie. Most tests go through Grouping, which compiles a text and
 * turns the operation list back into a fully bracketed string, so that precedence and
 * associativity can be read off. Its parser has no error handler, and a refused text shows as an
 * exception.
 */
#include <gmock/gmock.h>

#include "base/number_text.h"
#include "base/text.h"
#include "formula/parser.h"

namespace korvane {
namespace {

using testing::ThrowsMessage;

/// The compiled formula, written out with a bracket around every operation.
std::string Grouping(const std::string& text, bool dotNumbers = true) {
    TParser parser;
    parser.DotNumberformat = dotNumbers;
    parser.SetExpression(text);
    const OperationList& list = parser.operations();
    std::vector<std::string> cells;
    // Each cell holds the text of its current content: first the constants, to three digits, so
    // that pi reads 3.14, then the variables' names over their own cells.
    for (const double constant : list.cells) cells.push_back(FormatGeneral(constant, 3));
    for (const auto& variable : list.variables) cells[variable.cell] = variable.name;

    // Indexed by the numeric value of the node's kind, so the order must follow that enumeration.
    // The first "-" is the sign, the second the subtraction.
    const char* const symbols[] = {"",  "-",    "+",      "-",        "*", "/", " int ",
                                   "^", " sq ", " cube ", " fourth ", "",  ","};
    // The nodes are replayed in list order, each replacing its result cell by a bracketed text
    // that later nodes pick up; the last result is therefore the whole formula. Equal left and
    // right cells mark a single operand, printed once.
    for (const OperationNode& node : list.nodes) {
        const char* symbol = symbols[static_cast<int>(node.kind)];
        const std::string left = node.left == node.right ? "" : cells[node.left];
        cells[node.result] =
            Concat(node.function ? node.function->name : "", '(', left, symbol, cells[node.right], ')');
    }
    return cells[list.nodes.back().result];
}

std::string Repeated(const std::string& piece, int count) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

TEST(Compiler, Groups) {
    // Sums and products group from the right, differences and quotients from the left. A minus
    // before a number can be part of the constant, as in A--2, and a constant exponent of 2, 3 or
    // 4 gets an operation of its own, but not when it is bracketed.
    const std::pair<const char*, const char*> cases[] = {
        {"  ((x)) ", "(X)"},
        {"-pi", "(-3.14)"},
        {"A+B+C", "(A+(B+C))"},
        {"A-B-C", "((A-B)-C)"},
        {"A-B+C-D", "((A-B)+(C-D))"},
        {"A*B*C", "(A*(B*C))"},
        {"A/B/C*D/E", "(((A/B)/C)*(D/E))"},
        {"(A+B)*(C)", "((A+B)*C)"},
        {"-A*B", "((-A)*B)"},
        {"-2^A", "(-(2^A))"},
        {"A*-2^B", "(A*(-(2^B)))"},
        {"A--2", "(A--2)"},
        {"A*-B/C", "(A*((-B)/C))"},
        {"A+-B-C", "(A+((-B)-C))"},
        {"1e-2-E-2*.5E+1", "((0.01-E)-(2*5))"},
        {"X^2+X^3+X^4", "((X sq 2)+((X cube 3)+(X fourth 4)))"},
        {"X^-1*X^(2)*X^2.5", "((X int -1)*((X^2)*(X^2.5)))"},
        {"max(-A,MIN(B,C))", "MAX((-A),MIN(B,C))"},
        {"-sin(X)^Y", "(-(SIN(X)^Y))"},
    };
    for (const auto& [text, grouping] : cases) EXPECT_EQ(Grouping(text), grouping) << text;
}

// A sign after an operator depends on what follows: A*-B is refused here, while A*-B/C and A*-2^B
// compile above.
TEST(Compiler, RefusesBadSyntax) {
    for (const char* text : {" ",   "()",     "A^B^C", "A*-B",     "A+-B",   "A--B",      "A^-B", "A/-B*C",
                             "--A", "--2",    "+A",    "+2+X",     "2E",     "2X",        "INF",  "1\t",
                             ")(",  "(A)(B)", "SIN()", "SIN(A,B)", "MAX(A)", "MAX(A,B,C)"})
        EXPECT_THROW(Grouping(text), ESyntaxError) << text;
}

TEST(Compiler, SaysWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"X * 2", "Expression has blanks"},
        {"SIN(X", "Missing brackets in expression (\")\")"},
        {"X)", "Missing brackets in expression (\"(\")"},
        {"foo+", "Error parsing expression:\rFOO+"},
        {"A*B*foo+C", "Error parsing expression:\rA*B\rFOO+C"},
        {"-foo", "Error parsing expression:\rFOO\r "},
        {"sin(foo+1)", "Error parsing expression:\rFOO+1\r1)"},
        {"max(A,B,C)", "Error parsing expression:\rA,B\rC"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([text = text] { Grouping(text); }, ThrowsMessage<EMathParserError>(std::string(message)));
}

TEST(Compiler, LimitsDepthAndWidth) {
    // As sums group from the right, each further +X nests one level deeper; 20 levels pass and 21
    // do not.
    EXPECT_NO_THROW(Grouping("X" + Repeated("+X", 20)));
    EXPECT_THROW(Grouping("X" + Repeated("+X", 21)), ETooManyNestings);
    EXPECT_THROW(Grouping(Repeated("SIN(", 21) + "X" + Repeated(")", 21)), ETooManyNestings);

    // 64 leaves on one level, of which some are calls.
    const std::function<std::string(int, int)> sum = [&](int leaves, int calls) -> std::string {
        // The left half takes as many calls as it has leaves and the right half gets the rest:
        // sum(4, 3) makes two calls on the left and one on the right. The leaves must be a power
        // of two.
        if (leaves == 1) return calls > 0 ? "SIN(X)" : "X";
        return "(" + sum(leaves / 2, calls) + "+" + sum(leaves / 2, calls - leaves / 2) + ")";
    };
    EXPECT_NO_THROW(Grouping(sum(64, 50)));
    EXPECT_THROW(Grouping(sum(64, 51)), EExpressionTooComplex);
}

TEST(Compiler, AnswersHugeTexts) {
    constexpr int kCount = 100000;
    // Redundant brackets do not count as nesting. In the last two cases the syntax error is
    // reported although the text is also nested far too deeply.
    EXPECT_EQ(Grouping(Repeated("(", kCount) + "X" + Repeated(")", kCount)), "(X)");
    EXPECT_THROW(Grouping(Repeated("X-X*", kCount) + "X"), ETooManyNestings);
    EXPECT_THROW(Grouping(Repeated("X-X*", kCount) + "?"), ESyntaxError);
    EXPECT_THROW(Grouping(Repeated("MAX(1,", kCount) + Repeated(")", kCount)), ESyntaxError);
}

TEST(Compiler, CanUseTheDecimalComma) {
    SetDecimalSeparator(',');
    EXPECT_EQ(Grouping("MAX(1,5*X,2,5)", false), "MAX((1.5*X),2.5)");
    EXPECT_THROW(Grouping("1.5", false), ESyntaxError);
    EXPECT_THROW(Grouping("1,5"), ESyntaxError);
    // The separator is shared beyond this test, so the point has to be restored for the others.
    SetDecimalSeparator('.');
}

}  // namespace
}  // namespace korvane
