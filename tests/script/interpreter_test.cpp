/*
 * Runs short sequences through the interpreter and checks the logbook lines, the error boxes, the
 * state of the run and the statement it stands on. Run starts a sequence and returns the lines
 * written; after a halt, Continue and Finish take it further. Boxes pile up in a list that the
 * tests empty with std::exchange, so that a later check sees only new ones. A hook called during a
 * delay plays the part of the user.
 */
#include <array>
#include <utility>

#include "sequence_test.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Language = SequenceTest;

TEST_F(Language, StatementsAndArguments) {
    // The spectrum gives the bare word run7 a meaning in one of the cases below: it is found
    // whatever its case and written as it was typed.
    curves.NewSpectrum("Run7", 1);
    // In the setTab case the number after the variable is the first index to fill: 2 takes 10 and
    // 3 takes 20, and the gap at 1 reads as 0. An index may be an expression, so t#1+2 is t#3, and
    // t#2.5 is t#2. In the setString case the text replaces the number, so s counts as 0 where S$
    // gives the text. An argument list is cut after ten values.
    const std::pair<const char*, Texts> cases[] = {
        {"addcomment[x]", {"10"}},
        {"n=0\nla:n=n+1; remark\nif n<3 then LA;\nADDCOMMENT[n]", {"3"}},
        {"goto LB\naddcomment[1]\nLB:addcomment[2]\nLB:addcomment[3]",
         {"!! The label LB is defined at lines 2 and 3: every jump to it goes to line 3", "3"}},
        {"if 2>1 then lambda=4\nif 2>1 then if 3>=3 then addcomment[lambda]", {"4"}},
        {"if 1<3-2 then addcomment[1]\nif 1 then addcomment[2]", {}},
        {"x;addcomment[1]\né;\n\n; \"remark\r\naddcomment[]\r\naddcomment", {"", ""}},
        {R"(addcomment["a=b; [c], then",1/4]; "remark)", {"a=b; [c], then0.25"}},
        {R"(addcomment["abc" ,2])", {"abc"}},
        {"addcomment[run7,,1,nobody$]", {"run701nobody$"}},
        {"addcomment[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,unknown]", {"12345678910"}},
        {"s=5\nsetString[@s,\"run \",12]\naddcomment[S$,\"/\",s]\ns=2\naddcomment[@s,s]", {"run 12/0", "s2"}},
        {"setTab[@t,2,10,20]\nsetTab[@t,0,5]\naddcomment[t#0,t#1,t#2.5,t#1+2]", {"501020"}},
        {"goto QQ\naddcomment[1]", {"!! goto QQ; goes nowhere: the labels are LA to LZ", "1"}},
    };
    for (const auto& [sequence, lines] : cases) EXPECT_EQ(Run(sequence), lines) << sequence;
}

TEST_F(Language, TruthTable) {
    // Each case is marked by how its sides compare: equal infinities are equal, and NaN marks "?".
    const std::array<std::array<const char*, 3>, 8> sides = {{{"0", "1", "<"},
                                                              {"1", "1", "="},
                                                              {"2", "1", ">"},
                                                              {"0/0", "1", "?"},
                                                              {"1/0", "1/0", "="},
                                                              {"-1/0", "-1/0", "="},
                                                              {"-1/0", "1/0", "<"},
                                                              {"1/0", "0/0", "?"}}};
    // Each string lists, in the order of the sides above, the marks of the cases that hold. With
    // NaN the signs <=, < and = hold while >=, > and <> do not, so <= is not simply < or = of
    // ordinary floating point.
    const std::pair<std::string, std::string> cases[] = {{">=", "=>=="},    {">", ">"},    {"<>", "<><"},
                                                         {"<=", "<=?==<?"}, {"<", "<?<?"}, {"=", "=?==?"}};
    for (const auto& [sign, expected] : cases) {
        std::string held;
        for (const auto& [left, right, mark] : sides) {
            // A bare addcomment writes an empty line, so any line at all means that the condition
            // held.
            if (!Run(Concat("if ", left, sign, right, " then addcomment")).empty()) held += mark;
        }
        EXPECT_EQ(held, expected) << sign;
    }
}

TEST_F(Language, AFaultHaltsTheRunOnItsStatement) {
    const std::pair<const char*, const char*> cases[] = {
        {"LA:", "fonction non valide à la ligne 1:;"},
        {"if 1=1 then nothing[1]", "fonction non valide à la ligne 1:nothing[1];"},
        {"x = 3", "variable non valide à la ligne 1:x = 3;"},
        {"=3", "variable non valide à la ligne 1:=3;"},
        {"addcomment[@2x]", "variable non valide à la ligne 1:"},
        {"if x>1 LB", "if sans then1:if x>1 LB;"},
        {"goto LQ", "LQ is defined nowhere"},
        {"if 1=1 then lq", "LQ is defined nowhere"},
        {"addcomment[1", "never closed"},
        {"addcomment[\"a];", "never closed"},
        {"addcomment[t#1]", "out of range"},
        {"addcomment[t#0/0]", "out of range"},
        {"setTab[@t,-1,5]", "out of range"},
        {"setString[t,\"a\"]", "@ variable"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT([&] { Run(Concat("setTab[@t,0,1]\n", line)); }, FailsWith<EvarError>(message)) << line;
        EXPECT_EQ(interpreter.state(), RunState::kHalted) << line;
        EXPECT_EQ(interpreter.programCounter(), 1) << line;
    }
}

TEST_F(Language, ABadExpressionCountsAsZeroAndAHaltLastsUntilContinue) {
    // The argument 2* does not compile and counts as 0, hence VM0000.dat. The statement is still
    // carried out, and the run halts after it.
    EXPECT_THAT(Run("openVELM[\"\",2*]\n;\n;\naddcomment[1]\npause\naddcomment[2]"),
                ElementsAre(HasSubstr("VM0000.dat")));
    EXPECT_THAT(std::exchange(boxes, {}), ElementsAre(StartsWith("Error parsing expression")));
    // Typed lines are carried out without waking a halted run, not even a goto.
    interpreter.RunTyped("delay[0]");
    interpreter.RunTyped("goto LA");
    EXPECT_EQ(interpreter.state(), RunState::kHalted);

    interpreter.Continue();
    EXPECT_THAT(Finish(), ElementsAre("1"));
    interpreter.Stop();
    interpreter.Continue();
    EXPECT_THAT(Finish(), ElementsAre("2"));
    // The four are openVELM, the two addcomment and pause; the lines that hold a lone semicolon
    // are passed over.
    EXPECT_EQ(started.size(), 4U) << "comments take no step";
    EXPECT_EQ(interpreter.state(), RunState::kIdle);
}

TEST_F(Language, AConditionWithASideThatDoesNotCompileCountsAsEqualAndIsShownOnce) {
    // The equal count makes = and >= hold and > fail. In the first case both sides are bad, yet
    // one box appears, and the run halts although the statement after then was carried out.
    const std::pair<const char*, Texts> cases[] = {
        {"if 1+=2+ then addcomment[1]", {"1"}},
        {"if 1>= then addcomment[1]", {"1"}},
        {"if 1> then addcomment[1]", {}},
    };
    for (const auto& [sequence, lines] : cases) {
        EXPECT_EQ(Run(sequence), lines) << sequence;
        EXPECT_THAT(std::exchange(boxes, {}), ElementsAre(StartsWith("Error parsing expression")))
            << sequence;
        EXPECT_EQ(interpreter.state(), RunState::kHalted) << sequence;
    }
}

TEST_F(Language, WhatTheUserDoesDuringADelay) {
    const std::string sequence = "delay[1e300]\naddcomment[\"old\"]";
    // The hook runs while the delay waits, which at 1e300 would not end by itself. The step does
    // not move the run on, the typed line is carried out, and the stop ends the wait with the run
    // standing at statement 1, before "old" is written.
    whileWaiting = [&] {
        interpreter.Step();
        interpreter.RunTyped("addcomment[\"typed\"]");
        interpreter.Stop();
    };
    EXPECT_THAT(Run(sequence), ElementsAre("typed"));
    EXPECT_EQ(interpreter.programCounter(), 1);

    // A run started during the delay takes the place of the waiting one, whose second statement is
    // then not reached.
    whileWaiting = [&] { interpreter.StartRun(Preprocess("addcomment[\"new\"]", "")); };
    EXPECT_THAT(Run(sequence), ElementsAre("new"));
}

TEST_F(Language, ALabelDefinedMoreThanOnceIsNotedWhenTheRunStarts) {
    // Included twice, the loop's jump from the first copy goes on in the second: one count instead of two.
    WriteBytes("count.seq", "k=0\nLA:k=k+1\nif k<3 then LA\naddcomment[\"count done, k=\",k]");
    EXPECT_THAT(Run("inc=count\ninc=count"),
                ElementsAre("!! The label LA is defined at lines 1 and 5: every jump to it goes to line 5",
                            "count done, k=3"));
    EXPECT_THAT(Run("LA:a=1\nLB:b=1\nLA:a=2\nla:a=3\nlb:b=2\nLZ:z=1"),
                ElementsAre("!! The label LA is defined at lines 0, 2 and 3: every jump to it goes to line 3",
                            "!! The label LB is defined at lines 1 and 4: every jump to it goes to line 4"));
}

TEST_F(Language, ANoteThatTheLogbookCannotTakeIsReportedOnceAndTheRunGoesOn) {
    user.unwritable = true;
    const std::string sequence =
        "n=1\nopenVELM[\"absent\",1,\"v\"]\ngoto QQ\naddcomment[\"lost\"]\nn=2\npause\nn=3";
    // Three notes are lost in one run, yet one box appears, and it quotes the first. The second
    // pass shows that a new run reports its loss afresh.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(Run(sequence), testing::IsEmpty());
        EXPECT_THAT(
            std::exchange(boxes, {}),
            ElementsAre(testing::AllOf(HasSubstr("logFile.txt: cannot be written"),
                                       HasSubstr("!! echec ouverture : absentVM0001.dat n existe pas"))));
        EXPECT_EQ(Variable("n"), 2);
        EXPECT_EQ(interpreter.state(), RunState::kHalted) << "the pause holds";
        EXPECT_EQ(interpreter.programCounter(), 6);
        interpreter.Continue();
        Finish();
        EXPECT_EQ(Variable("n"), 3);
        EXPECT_EQ(interpreter.state(), RunState::kIdle);
    }
}

TEST_F(Language, EachTypedLineReportsItsLostNoteAlsoAfterARun) {
    user.unwritable = true;
    Run("addcomment[\"of the run\"]");
    EXPECT_THAT(std::exchange(boxes, {}), ElementsAre(HasSubstr("The first note lost: of the run")));
    for (const char* line : {R"(readspectre2D["absent.2D","r"])", R"(readspectre2D["gone.2D","r"])"}) {
        interpreter.RunTyped(line);
        EXPECT_THAT(std::exchange(boxes, {}), ElementsAre(HasSubstr("n existe pas"))) << line;
    }
    // A line typed during a delay leaves the run's own report as it was: a run that has reported its loss
    // reports no other, and one that has not still reports its first.
    struct Case {
        const char* sequence;
        const char* typed;
        std::vector<const char*> reported;
    };
    // In the first case the run has reported "first", so "second" is lost without a box, while the
    // typed line reports its own loss. In the last case the typed line loses its note before the
    // run does, and the run still reports "second".
    const std::vector<Case> cases = {
        {"addcomment[\"first\"]\ndelay[1]\naddcomment[\"second\"]",
         "addcomment[\"typed\"]",
         {"lost: first", "lost: typed"}},
        {"addcomment[\"first\"]\ndelay[1]\naddcomment[\"second\"]", "n=5", {"lost: first"}},
        {"delay[1]\naddcomment[\"second\"]", "addcomment[\"typed\"]", {"lost: typed", "lost: second"}},
    };
    for (const Case& each : cases) {
        whileWaiting = [&] {
            whileWaiting = nullptr;
            interpreter.RunTyped(each.typed);
        };
        Run(each.sequence);
        std::vector<testing::Matcher<const std::string&>> expected;
        for (const char* piece : each.reported) expected.push_back(HasSubstr(piece));
        EXPECT_THAT(std::exchange(boxes, {}), testing::ElementsAreArray(expected))
            << each.sequence << " | " << each.typed;
    }
}

TEST_F(Language, IncludesNestAndMayNotLoop) {
    std::filesystem::create_directory("sub");
    // Either slash separates folders, and a remark or carriage return after the name is dropped.
    // The inner file runs twice, so n is 2 at the first line written, then 20, and at 200 the loop
    // ends. Including a file twice in a row is allowed.
    WriteBytes("outer.seq", "inc=sub\\inner; remark\r\ninc=sub/inner\r\nLB:addcomment[n,\"\xE9\"]");
    WriteBytes("sub/inner.seq", "n=n+1");
    EXPECT_THAT(Run("inc=outer;\nn=n*10\nif n<100 then LB"), ElementsAre("2é", "20é"));

    // The inner file names outer without a folder and reaches the one above it, so includes are
    // not looked up from the folder of the including file.
    WriteBytes("sub/inner.seq", "inc=outer");
    EXPECT_THAT([&] { Run("inc=outer"); }, FailsWith<FileError>("outer.seq: includes itself"));
    EXPECT_THAT([&] { Run("inc=absent"); }, FailsWith<FileError>("absent.seq"));
}

}  // namespace
}  // namespace korvane
