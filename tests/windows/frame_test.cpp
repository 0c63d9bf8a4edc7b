/*
 * Drives the main window through its menus and checks how child windows are made, shown,
 * minimised, refreshed and deleted. The tests share one fixture, which gives them the frame, the
 * workbench that holds the forms, and a dialogs object that answers questions and collects message
 * texts. A test clicks an item by its object name and then reads the state of a form, so those
 * names are part of what is checked. Listener serves as a child window where the order of redraws
 * or the making of extra windows matters.
 */
#include <QMenuBar>
#include <QSpinBox>

#include "support/workbench_test.h"
#include "windows/frame/about_box.h"
#include "windows/frame/zonage_form.h"
#include "windows/logbook/logbook_form.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Frame = WorkbenchTest;

/// Notes its name whenever it is told to redraw.
class Listener : public ChildWindow {
public:
    Listener(Workbench& workbench, const QString& name, const QString& caption, QStringList* redrawn)
        : ChildWindow(workbench, name, caption, {.bounds = {0, 0, 200, 100}, .minimised = false}),
          redrawn_(redrawn) {}

private:
    void WMGraphRedraw() override { *redrawn_ << objectName(); }

    // Not owned. It may be null only for a window that is not told to redraw, since the handler
    // writes through it unchecked.
    QStringList* redrawn_;
};

TEST_F(Frame, StartsWithAllWindowsAndOpensThreeOfThem) {
    QStringList made;
    QStringList open;
    for (const QWidget* form : workbench().forms()) {
        made << form->objectName();
        // Qt counts a minimised window as visible, so both conditions are needed to find the
        // windows that are really open.
        if (form->isVisible() && !form->isMinimized()) open << form->objectName();
    }
    EXPECT_EQ(
        made.join(' '),
        "principalform functionslisteform VariablesListeForm AboutBox FittingForm dataeditform "
        "LectureKSFoptionsForm dialogaddform dialogscaladdform graph1dform ResolutionFonctionForm "
        "QuorinForm interpreteurform SmtpForm boitnoir enterDlg ZonageForm ImageViewForm PropertyDialog "
        "Graph2D3DForm graph2DForm Graph4DForm CopyForm");
    // principalform comes on top of the three that the test's name counts.
    EXPECT_THAT(open, ElementsAre("principalform", "graph1dform", "interpreteurform", "Graph2D3DForm"));
}

TEST_F(Frame, EveryGetTakesRunNumbersFrom1000To99999) {
    for (const char* name : {"graph1dform", "graph2DForm", "Graph2D3DForm", "Graph4DForm"}) {
        QWidget& form = Find(frame(), name);
        const auto& box = Find<QSpinBox>(form, "FileNrSpinEdit");
        EXPECT_EQ(std::pair(box.minimum(), box.maximum()), std::pair(1000, 99999)) << name;
        const QString held = box.text();
        // 7 is below the minimum, so Enter must bring back the text that the box held before.
        Enter(form, "FileNrSpinEdit", "7");
        EXPECT_EQ(box.text(), held) << name;
    }
}

TEST_F(Frame, EachWindowItemRestoresItsWindow) {
    const std::pair<QString, QString> items[] = {
        {"Graph1D1", "graph1dform"},     {"Graph2D1", "graph2DForm"},
        {"Graph2D3D1", "Graph2D3DForm"}, {"Graph4D1", "Graph4DForm"},
        {"Parser2", "interpreteurform"}, {"Logfile1", "boitnoir"},
        {"EditData1", "dataeditform"},   {"Fitting", "FittingForm"},
        {"ImageView1", "ImageViewForm"}, {"Resolution1", "ResolutionFonctionForm"},
        {"Quorin1", "QuorinForm"},       {"uorinprocessing1", "QuorinForm"},
        {"Basic1", "graph1dform"},       {"ReverttooldGraph2D1", "graph2DForm"},
    };
    for (const auto& [item, name] : items) {
        QWidget& form = Find(frame(), name);
        // Minimised first, so that the item has something to undo even for a window that starts
        // open.
        form.showMinimized();
        Click(*frame().menuBar(), item);
        EXPECT_FALSE(form.isMinimized()) << item.toStdString();
    }
    // The third item restored this window, so one of the later items must have minimised it again.
    EXPECT_TRUE(Find(frame(), "Graph2D3DForm").isMinimized());
}

TEST_F(Frame, RelaysRefreshesLastChildFirst) {
    QStringList redrawn;
    workbench().Create<Listener>("a", "Graph1D", &redrawn);
    // Differs from the other two in the case of its caption, which is enough for Redraw1D to pass
    // it over.
    workbench().Create<Listener>("b", "graph1d", &redrawn);
    workbench().Create<Listener>("c", "Graph1D", &redrawn);

    workbench().RedrawAll();
    workbench().Redraw1D();
    EXPECT_THAT(redrawn, ElementsAre("c", "b", "a", "c", "a"));
}

TEST_F(Frame, MakesFourExtraWindowsInARunAndDeletesOnlyThose) {
    const std::size_t atStart = workbench().forms().size();
    frame().SetGraph1DMaker(
        [&]() -> ChildWindow& { return workbench().Create<Listener>("extra", "", nullptr); });
    for (int n = 0; n < 4; ++n) Click(frame(), "N1D1");
    Click(frame(), "supprimer2");
    // Runs the pending deleteLater calls, which a test without an event loop would otherwise leave
    // waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Click(frame(), "N1D1");
    Click(frame(), "Zonage1");
    Click(frame(), "supprimer2");

    // Four made less one deleted leaves three. The fifth request is refused although only three
    // remain, so the limit counts windows made, not windows present.
    EXPECT_EQ(workbench().forms().size(), atStart + 3);
    EXPECT_THAT(dialogs.TakeMessages(), ElementsAre(HasSubstr("At most 4"), HasSubstr("can be deleted")));
}

TEST_F(Frame, MenusShowWindowsAndClosingMinimisesThem) {
    auto& zoning = workbench().form<TZonageForm>();
    EXPECT_TRUE(zoning.isMinimized());
    Click(frame(), "Zonage1");
    EXPECT_EQ(zoning.geometry(), QRect(0, 0, 520, 270));
    zoning.close();
    EXPECT_TRUE(zoning.isMinimized() && zoning.isVisible());

    auto& about = workbench().form<TAboutBox>();
    Click(frame(), "Apropos1");
    EXPECT_TRUE(about.isVisible());
    Click(about, "OKBtn");
    EXPECT_FALSE(about.isVisible());
}

TEST_F(Frame, RemembersAWindowsPlaceEvenIfItEndsMinimised) {
    Open<Tboitnoir>().setGeometry(30, 40, 500, 400);
    // From here on the window's current state is minimised, so the place to remember is its normal
    // geometry.
    workbench().form<Tboitnoir>().showMinimized();
    Restart();
    EXPECT_EQ(Open<Tboitnoir>().geometry(), QRect(30, 40, 500, 400));
}

TEST_F(Frame, QuitsOnlyOnYes) {
    dialogs.reply = QMessageBox::No;
    EXPECT_FALSE(frame().close());
    EXPECT_FALSE(workbench().quitting());
    dialogs.reply = QMessageBox::Yes;
    EXPECT_TRUE(frame().close());
    EXPECT_TRUE(workbench().quitting());
    // Each of the two attempts to close asks once.
    EXPECT_EQ(dialogs.TakeMessages(), std::vector<std::string>(2, "DO YOU WANT TO QUIT THE PROGRAM ?"));
}

}  // namespace
}  // namespace korvane
