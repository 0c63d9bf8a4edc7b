/*
 * Checks the values that compiled formulas give, first through the parser itself, then through the
 * block evaluator, which must agree with it exactly. The function tests feed one formula at a time
 * to ValueOf and compare the result with a closed form or a tabulated number. The evaluator tests
 * run one formula over a whole array, with the parser's point-by-point answers as the reference.
 */
#include "formula/parser.h"

#include <gmock/gmock.h>

#include <set>

#include "base/angles.h"
#include "base/text.h"
#include "formula/block_evaluator.h"

namespace korvane {
namespace {

double ValueOf(const std::string& text) {
    TParser parser;
    parser.SetExpression(text);
    return parser.GetValue();
}

TEST(Parser, SeesNewValuesWithoutRecompiling) {
    TParser parser;
    EXPECT_EQ(parser.GetValue(), 0);
    EXPECT_EQ(parser.variables().size(), 19);
    // The returned reference stays tied to the variable while the expression is compiled and
    // another variable is set: writing 3 through it turns 2 × 10 into 3 × 10 without a new
    // SetExpression. Names ignore case, and an unknown one reads as 0.
    double& foo = parser.SetVariable("Foo_1", 2);
    parser.SetExpression("fOO_1*x");
    parser.SetVariable("X", 10);
    EXPECT_EQ(parser.GetValue(), 20);
    foo = 3;
    EXPECT_EQ(parser.GetValue(), 30);
    EXPECT_EQ(parser.GetVariable("x"), 10);
    EXPECT_EQ(parser.GetVariable("unknown"), 0);
    for (const char* name : {"", "2X", "A-B"}) EXPECT_THROW(parser.SetVariable(name, 1), EBadName);
}

TEST(Parser, AnErrorGoesToTheHandlerAndLeavesTheValueZero) {
    TParser parser;
    std::string reported;
    parser.OnParserError = [&](TCustomParser2&, const EMathParserError& error) { reported = error.what(); };
    // A valid formula comes first, so that the final 0 shows that the failed one does not leave
    // the old value of 5 behind.
    parser.SetExpression("5");
    parser.SetExpression("5 5");
    EXPECT_EQ(reported, "Expression has blanks");
    EXPECT_EQ(parser.GetValue(), 0);
}

TEST(Functions, CircularAndHyperbolicFamilies) {
    EXPECT_EQ(OneParameterFunctions().size(), 103);
    EXPECT_EQ(TwoParameterFunctions().size(), 10);

    // At 60 degrees, and at ln 2.
    const double root3 = std::sqrt(3);
    // The hyperbolic column follows from e^x = 2: sinh is (2 - 1/2)/2 = 0.75, cosh is 1.25 and
    // tanh is 0.6.
    const std::tuple<std::string, double, double> families[] = {
        {"SIN", root3 / 2, 0.75},       {"COS", 0.5, 1.25}, {"TAN", root3, 0.6},
        {"COSEC", 2 / root3, 1 / 0.75}, {"SEC", 2, 0.8},    {"COT", 1 / root3, 1 / 0.6}};
    for (const auto& [name, circular, hyperbolic] : families) {
        SCOPED_TRACE(name);
        // The suffix is a power of the function's value, so SINSQ(PI/3) is 0.75. The names ending
        // in RAD take degrees, as the argument of 60 shows. Each family yields nine such names and
        // three inverses, 72 in all.
        for (const auto& [suffix, power] : {std::pair{"", 1}, {"SQ", 2}, {"CUBE", 3}}) {
            EXPECT_NEAR(ValueOf(name + suffix + "(PI/3)"), std::pow(circular, power), 1e-13);
            EXPECT_NEAR(ValueOf(name + suffix + "RAD(60)"), std::pow(circular, power), 1e-13);
            EXPECT_NEAR(ValueOf(name + "H" + suffix + "(LN(2))"), std::pow(hyperbolic, power), 1e-13);
        }
        EXPECT_NEAR(ValueOf(Concat("A", name, '(', circular, ')')), kPi / 3, 1e-13);
        // The result is in degrees, about 57 times the one in radians, hence the wider tolerance.
        EXPECT_NEAR(ValueOf(Concat("DEGA", name, '(', circular, ')')), 60, 1e-11);
        EXPECT_NEAR(ValueOf(Concat("A", name, "H(", hyperbolic, ')')), std::log(2), 1e-13);
    }
}

TEST(Functions, OthersAndSpecialCases) {
    // Several functions return a fixed number at a pole or outside their domain instead of an
    // infinity or NaN: COT(1E-9) is 100000, not 1e9, and LN(0) is -200000. COTRAD(0) is infinite
    // all the same. POWER(0,0) is NaN while 0^0 is 1, and INTPOWER cuts its exponent 3.9 to 3,
    // which gives -8.
    const std::pair<const char*, double> cases[] = {
        {"COT(1E-9)", 100000},
        {"COSEC(0)", 1000000},
        {"COTRAD(0)", INFINITY},
        {"TANH(1E5)", 1},
        {"COTH(-1E5)", -1},
        {"LN(0)", -200000},
        {"LOG(-1)", -200000},
        {"LOG(1000)", 3},
        {"LOG2(8)", 3},
        {"LOGN(-2,8)", 2000},
        {"LOGN(10,1000)", 3},
        {"EXP(1)", 2.718281828459045},
        {"SQR(-3)", 9},
        {"SQRT(-1)", NAN},
        {"ASIN(2)", NAN},
        {"POWER(0,2)", 0},
        {"POWER(0,0)", NAN},
        {"POWER(-2,3)", -8},
        {"POWER(-2,0.5)", NAN},
        {"4^0.5", 2},
        {"INTPOWER(-2,3.9)", -8},
        {"2^-3", 0.125},
        {"0^0", 1},
        {"(-2)^2+2^3+2^4", 28},
        {"CEIL(-1.5)", -1},
        {"FLOOR(-1.5)", -2},
        {"INT(-1.5)", -1},
        {"TRUNC(1E30)", 1e30},
        {"ABS(-2)", 2},
        {"HEAV(0)", 1},
        {"HEAV(-1)", 0},
        {"SIGN(-3)", -1},
        {"ZERO(0)", 0},
        {"ZERO(3)", 1},
        {"MAX(1,2)", 2},
        {"MIN(1,2)", 1},
        {"ARG(-1)", kPi},
        {"ARG(0)", -kPi / 2},
        {"PH(1)", kPi * (kPi - 4)},
        {"BLANC(-0.375)", 0.625},
        {"F(5)+INTEG(5)+INV(5)", 0},
        {"Airy(0)", 0.355028053887817},
        {"Biry(0)", 0.614926627446001},
        {"BesJ(0,1)", 0.765197686557967},
        {"BesH(0,1)", 0.765197686557967},
        {"BesY(0,1)", 0.088256964215677},
        {"BesI(0,1)", 1.266065877752008},
        {"BesK(0,1)", 0.421024438240708},
    };
    // The tolerance is absolute. Near 100000 neighbouring doubles lie further apart than 1e-14, so
    // the large substitutes must match exactly, and NaN counts as equal to NaN.
    for (const auto& [text, value] : cases)
        EXPECT_THAT(ValueOf(text), testing::NanSensitiveDoubleNear(value, 1e-14)) << text;

    // Orders of 2e4 to 1e5: where I is of order 1/√ν (from Debye's expansions carried to 130 digits), and
    // where the functions underflow or overflow.
    const std::pair<const char*, double> highOrders[] = {
        {"besi(2e4,2e4*0.6627434193491816)", 0.00257550410934426},
        {"besk(2e4,2e4*0.6627434193491816)", 0.00809119811185758},
        {"besi(1e5,1e5*0.6627434193491816)", 0.00115180121167267},
        {"besk(1e5,1e5*0.6627434193491816)", 0.00361849141652226},
        {"besi(1e5,5e4)", 0},
        {"besk(1e5,5e4)", INFINITY},
        {"besy(3e4,15000)", -INFINITY},
        {"besy(1e5,5e4)", -INFINITY},
    };
    // Here the tolerance is relative, as the finite values are small; an expected 0 leaves no
    // tolerance and must be met exactly.
    for (const auto& [text, value] : highOrders)
        EXPECT_THAT(ValueOf(text), testing::DoubleNear(value, 1e-10 * std::abs(value))) << text;
}

TEST(BlockEvaluator, GivesWhatThePointByPointPathGives) {
    // Two full blocks and a remainder of 7 points, so that the block boundaries and a partly
    // filled last block are covered.
    std::vector<double> x(2 * BlockEvaluator::kBlock + 7);
    for (std::size_t point = 0; point < x.size(); ++point) x[point] = std::sin(point);
    std::vector<double> results(x.size());

    // The last formula mixes scalars, the array, calls and powers. MAX(X,B) is at least 0.25,
    // which keeps its power real for negative X; a NaN would fail the comparison below, as it
    // equals nothing.
    for (const char* text : {"", "X", "A*B", "A*EXP(-(X-B)^2/SQR(A))+MAX(X,B)^X-X^5/(X^3+1)"}) {
        TParser parser;
        parser.SetExpression(text);
        parser.SetVariable("B", 0.25);
        BlockEvaluator formula(parser);
        formula.SetScalar("a", 3);
        formula.SetArray("x", x);
        formula.Evaluate(results);

        // Set only after the evaluation, so the evaluator had to take its 3 from SetScalar. B, in
        // contrast, reaches it through the parser.
        parser.SetVariable("A", 3);
        for (std::size_t point = 0; point < x.size(); ++point) {
            parser.SetVariable("X", x[point]);
            ASSERT_EQ(results[point], parser.GetValue()) << text << " at " << point;
        }
    }
}

TEST(BlockEvaluator, DrawsAtEveryPoint) {
    TParser parser;
    // The formula has no variable, yet it must not be worked out once and copied to all points.
    // The largest draw lies between 9 and 10, so 10.9 acts as 10; that none of 500 even draws
    // passes 9 has a chance of 0.9^500, about 1e-23.
    parser.SetExpression("RND(10.9)");
    std::vector<double> results(500);
    BlockEvaluator(parser).Evaluate(results);
    const std::set<double> distinct(results.begin(), results.end());
    EXPECT_EQ(distinct.size(), results.size());
    EXPECT_THAT(*distinct.rbegin(), testing::AllOf(testing::Gt(9), testing::Lt(10)));
}

}  // namespace
}  // namespace korvane
