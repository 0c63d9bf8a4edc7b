/*
 * Drives the data editor window and the arithmetic dialogs through their named controls, then
 * checks the workbench's spectrum lists, the controls themselves and the messages that pop up. The
 * editor's tests share a fixture that opens the window and reads its combo box and table as flat
 * strings, so one comparison covers a whole list or row. Several tests change a list directly and
 * expect the open window to follow. Steps within a test build on the ones before, so their order
 * matters.
 */
#include "formats/old_format.h"
#include "support/workbench_test.h"
#include "windows/editor/arithmetic_dialogs.h"
#include "windows/editor/data_edit_form.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Editor : public WorkbenchTest {
protected:
    QString Names() {
        QStringList names;
        for (int index = 0; index < combo.count(); ++index) names << combo.itemText(index);
        return names.join(' ');
    }

    // The row's header comes first, then its cells, all parted by single spaces. An empty cell
    // therefore still shows, as an extra space at its place.
    QString RowText(int row) {
        QStringList cells{grid.headerData(row, Qt::Vertical).toString()};
        for (int column = 0; column < grid.columnCount(); ++column)
            cells << grid.index(row, column).data().toString();
        return cells.join(' ');
    }

    // Must stay above the next two members: they are initialised in order of declaration and look
    // up their controls inside this window.
    Tdataeditform& editor = Open<Tdataeditform>();
    QComboBox& combo = Find<QComboBox>(editor, "ComboBox1");
    QAbstractItemModel& grid = *Find<QTableView>(editor, "GridMesData").model();
};

TEST_F(Editor, ShowsCurvesAndImagesAndFollowsAFormula) {
    EXPECT_EQ(Names(), "C1H C1V C2H C2V PH PV");
    Pick(editor, "ComboBox1", "C2H");
    EXPECT_EQ(Find<QLineEdit>(editor, "EditX").text(), "512");
    EXPECT_EQ(grid.rowCount(), 512);
    EXPECT_EQ(RowText(3), "3 3.00 0.00 1.00");

    workbench().spectra2D().Store("b", Image(3, 2, [](int i, int j) { return i + j / 4.0; }));
    Choose(editor, "CHoix1D2D", "2D");
    Pick(editor, "ComboBox1", "b");
    Enter(editor, "Edit1", "b=b*2");
    // The box sorts without regard to case: by character code the lower-case b would come after
    // RAND.
    EXPECT_EQ(Names(), "ACDOWN ACUP b RAND");
    // Rows run along y and columns along x. Row 1 holds i + 1/4 for i = 0, 1, 2, and the formula
    // doubles it to 0.5, 2.5 and 4.5.
    EXPECT_EQ(RowText(1), "1 0.50 2.50 4.50");

    // Replaces the shown map by one of 1 × 2 without touching the window. The table keeps its
    // three columns, so row 1 reads 0.00 and two empty cells.
    workbench().spectra2D().NewSpectrum("b", 1, 2);
    EXPECT_EQ(RowText(1), "1 0.00  ");
    Click(editor, "SpeedButton5");
    EXPECT_EQ(Names(), "ACDOWN ACUP RAND");
}

TEST_F(Editor, TheBoxesShowTheSpectrumThatTheyWriteInto) {
    Pick(editor, "ComboBox1", "PV");
    // Nothing is picked after the switch, so the boxes must move from PV to the first map, ACDOWN.
    // The keys go in front of its comment and reach the spectrum without Enter.
    Choose(editor, "CHoix1D2D", "2D");
    QTest::keyClicks(&Find(editor, "Editcom"), "old ");
    EXPECT_EQ(workbench().spectra2D().Get("ACDOWN").comment, "old spectre updown");

    Click(editor, "SpeedButton5");
    QTest::keyClicks(&Find(editor, "Editnom"), "my");
    QTest::keyClick(&Find(editor, "Editnom"), Qt::Key_Return);
    EXPECT_EQ(Names(), "myACUP RAND");
}

TEST_F(Editor, RenamesOnEnterToTheWholeNameOrNotAtAll) {
    // This reference is held across the renames, so the checks below follow one object whose name
    // changes in place.
    const spectre& spectrum = workbench().spectra1D().Get("PV");
    Pick(editor, "ComboBox1", "PV");
    // Typing PH2 passes through PH, a name already taken, so nothing may be renamed before Return.
    Type(editor, "Editnom", "PH2");
    EXPECT_EQ(spectrum.name, "PV");
    QTest::keyClick(&Find(editor, "Editnom"), Qt::Key_Return);
    Type(editor, "Editcom", "night run");
    EXPECT_EQ(spectrum.name, "PH2");
    EXPECT_EQ(spectrum.comment, "night run");
    EXPECT_EQ(Names(), "C1H C1V C2H C2V PH PH2");

    // On its way to "ph" the name passes "p", which is free, and ends on a taken one.
    const std::pair<const char*, const char*> refused[] = {
        {"ph", "Another spectrum is already named \"ph\""},
        {"   ", "not blank"},
        {"", "not blank"},
    };
    // PH is what blocks "ph": names that differ only in case count as the same. After each refusal
    // the box must show the spectrum's real name again.
    for (const auto& [name, message] : refused) {
        Enter(editor, "Editnom", name);
        EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr(message))) << name;
        EXPECT_EQ(spectrum.name, "PH2") << name;
        EXPECT_EQ(Find<QLineEdit>(editor, "Editnom").text(), combo.currentText()) << name;
    }
}

TEST_F(Editor, SavesAndOpensIntoTheListThatTheFileNames) {
    workbench().spectra1D().Store("a/b", Curve({4, 5})).typY = "double";
    Pick(editor, "ComboBox1", "a/b");
    Click(editor, "SpeedButton2");

    // The window stands on 2D while a curve is opened, yet the curve must land in the 1D list: the
    // file decides, not the window.
    Choose(editor, "CHoix1D2D", "2D");
    dialogs.WillChooseFile(folder / "a_b.spe");
    Click(editor, "SpeedButton4");
    EXPECT_THAT(ValuesOf(workbench().spectra1D().Get("a_b")), ElementsAre(4, 5));

    // A map whose y type is that of a curve still goes with the maps.
    spectre map = Image(2, 3, [](int i, int j) { return i + j; });
    map.typY = "double";
    SaveOldFormat(map, "map", workbench().workspace().user);
    dialogs.WillChooseFile(folder / "map.spe");
    Click(editor, "SpeedButton4");
    EXPECT_FALSE(workbench().spectra1D().Find("map"));
    EXPECT_EQ(SizesText(workbench().spectra2D().Get("map")), "2 × 3");
}

using ArithmeticDialogs = WorkbenchTest;

TEST_F(ArithmeticDialogs, CalculateOrSayWhyNot) {
    spectlist& images = workbench().spectra2D();
    images.Store("A", Curve({6}));
    images.Store("B", Curve({2}));
    auto& between = workbench().form<Tdialogaddform>();
    auto& scalar = workbench().form<Tdialogscaladdform>();
    for (const auto& [symbol, expected] : {std::pair{"+", 8}, {"-", 4}, {"*", 12}, {"/", 3}}) {
        for (const auto& [dialog, box, operand] :
             {std::tuple<ArithmeticDialog*, QString, QString>{&between, "spectre2", "B"},
              {&scalar, "scalarBox", "2"}}) {
            // Both dialogs expect the same value for a symbol, so a C left by the first would hide
            // a failure of the second.
            images.DeleteByName("C");
            dialog->ShowOperation(symbol);
            Pick(*dialog, "spectre1", "A");
            Type(*dialog, box, operand);
            Type(*dialog, "spectre3", "C");
            Click(*dialog, "calculer");
            EXPECT_THAT(ValuesOf(images.Get("C")), ElementsAre(expected)) << symbol;
        }
    }

    // The loop above ended on "/" with A and C filled in, and this division by 0 relies on that
    // state.
    Type(scalar, "scalarBox", "0");
    Click(scalar, "calculer");
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre("Cannot divide \"A\" by 0"));

    // A number that the box cannot give, a result that would hold no finite value, or a blank name changes
    // nothing; a result with some infinite values is made, and told.
    images.Store("A", Curve({6, 0}));
    images.DeleteByName("C");
    // 1e309 exceeds the range of a double and reads as INF. 1e-320 is tiny but not 0: 6 / 1e-320
    // overflows while 0 / 1e-320 stays 0, hence 1 value of 2.
    const std::tuple<const char*, const char*, const char*, const char*> refused[] = {
        {"*", "nan", "C", "The box scalarBox is NAN: a finite number is needed"},
        {"*", "1e309", "C", "The box scalarBox is INF: a finite number is needed"},
        {"/", "1e-320", "C", "1 of the 2 values of \"C\" are NaN or infinite"},
        {"+", "1", "   ", "A spectrum needs a name that is not blank"},
    };
    for (const auto& [symbol, number, result, message] : refused) {
        scalar.ShowOperation(symbol);
        Type(scalar, "scalarBox", number);
        Type(scalar, "spectre3", result);
        Click(scalar, "calculer");
        EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr(message))) << number;
    }
    // C was deleted before the loop, so its presence shows that the partly infinite result was
    // stored despite its message.
    EXPECT_THAT(images.Names(), testing::Contains("C"));
    EXPECT_THAT(images.Names(), testing::Not(testing::Contains("   ")));
    Click(scalar, "annuler");
    EXPECT_TRUE(scalar.isMinimized());
}

}  // namespace
}  // namespace korvane
