/*
 * Builds the frame's menus and turns clicks and custom events into calls on the child windows. A
 * menu item carries the objectName of its window, and ShowForm looks that name up among the
 * workbench's forms at each click. Refresh events arrive in customEvent and go on as
 * WM_GRAPH_REDRAW to every subwindow, or to those titled Graph1D. Windows made through "New" are
 * tracked in two ExtraWindows lists, which serve both the limit on new ones and the test for what
 * may be deleted.
 */
#include "windows/frame/main_form.h"

#include <QCloseEvent>
#include <QScreen>

#include <algorithm>

#include "base/error.h"
#include "base/text.h"
#include "build_settings.h"
#include "platform/manuals.h"
#include "widgets/controls.h"

namespace korvane {
namespace {

// Qt lists the subwindows in creation order by default, so after the reversal the newest comes
// first. The list is a copy, and the area keeps its own order.
QList<QMdiSubWindow*> LastChildFirst(const QMdiArea& area) {
    QList<QMdiSubWindow*> children = area.subWindowList();
    std::reverse(children.begin(), children.end());
    return children;
}

void Help1Click() {
    OpenManual(build::kManualUrl, "index.html");
}

void Parser1Click() {
    OpenManual(build::kSequenceManualUrl, "sequences.html");
}

}  // namespace

Tprincipalform::Tprincipalform(Workbench& workbench) : workbench_(workbench) {
    setObjectName("principalform");
    setWindowTitle("Korvane");
    setWindowIcon(Icon("korvane"));

    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setBackground(QColor(108, 120, 134));
    setCentralWidget(area_);

    menuBar()->setObjectName("MainMenu1");
    AddItem(menuBar(), "Main1", "Main :");
    AddWindowsMenu();
    AddHelpMenu();

    resize(screen()->availableSize());
    setWindowState(Qt::WindowMaximized);
}

void Tprincipalform::Adopt(ChildWindow& child) {
    area_->addSubWindow(&child);
    child.Place();
}

void Tprincipalform::AddWindowsMenu() {
    QMenu* windows = AddMenu(menuBar(), "WindowsMenu", "Windows");
    AddShowItem(windows, "Graph1D1", "Graph1D", "graph1dform");
    AddShowItem(windows, "Graph2D1", "Graph2D", "graph2DForm");
    AddShowItem(windows, "Graph2D3D1", "Graph 2D3D", "Graph2D3DForm");
    AddShowItem(windows, "Graph4D1", "Graph4D", "Graph4DForm");
    AddShowItem(windows, "Parser2", "Parser", "interpreteurform");
    AddShowItem(windows, "Logfile1", "Log file", "boitnoir");
    AddShowItem(windows, "EditData1", "EditData", "dataeditform");
    AddShowItem(windows, "Fitting", "Fitting", "FittingForm");
    AddShowItem(windows, "ImageView1", "ImageView", "ImageViewForm");

    QMenu* special = AddMenu(windows, "SpecialMenu", "Special");
    AddShowItem(special, "Resolution1", "Resolution", "ResolutionFonctionForm");
    AddShowItem(special, "Zonage1", "Zonage", "ZonageForm");
    AddShowItem(special, "Quorin1", "Quorin", "QuorinForm");
    AddItem(special, "McStas1", "McStas");

    windows->addSeparator();
    QMenu* create = AddMenu(windows, "NewMenu", "New");
    AddItem(create, "N1D1", "1D", [this] { N1D1Click(); });
    AddItem(create, "N1D2", "2D", [this] { nouvelleClick(); });
    AddItem(create, "N2D3D1", "2D3D");
    AddItem(windows, "supprimer2", "Delete", [this] { supprimer1Click(); });

    windows->addSeparator();
    AddItem(windows, "WINDOWSCONFIGURATION1", "CONFIGURATION");
    AddShowItem(windows, "Basic1", "Basic", "graph1dform");
    AddShowItem(windows, "uorinprocessing1", "Quorin processing", "QuorinForm");
    AddItem(windows, "ReverttooldGraph2D1", "Revert to old Graph2D", [this] { ReverttooldGraph2D1Click(); });
}

void Tprincipalform::AddHelpMenu() {
    QMenu* help = AddMenu(menuBar(), "HelpMenu", "Help");
    AddItem(help, "Help1", "Help", Help1Click);
    AddItem(help, "Parser1", "Parser", Parser1Click);
    AddShowItem(help, "Utiliserlaide1", "Bug report", "SmtpForm");
    AddShowItem(help, "Apropos1", "About...", "AboutBox");
}

void Tprincipalform::AddShowItem(QMenu* menu, const QString& name, const QString& caption,
                                 const QString& form) {
    // The form name is captured by value because the lambda outlives the reference parameter.
    AddItem(menu, name, caption, [this, form] { ShowForm(form); });
}

// Compares names exactly, case included, and returns the first match. Every Tgraph2DForm is named
// graph2DForm, so the order of forms() decides if several are listed. An unknown name is an error
// in the calling code, hence logic_error.
QWidget& Tprincipalform::FormNamed(const QString& name) const {
    for (QWidget* form : workbench_.forms()) {
        if (form->objectName() == name) return *form;
    }
    throw std::logic_error("There is no window " + name.toStdString());
}

void Tprincipalform::ShowForm(const QString& name) {
    QWidget& form = FormNamed(name);
    if (auto* child = dynamic_cast<ChildWindow*>(&form)) return child->SetNormal();
    form.show();
    form.raise();
}

void Tprincipalform::ReverttooldGraph2D1Click() {
    ShowForm("graph2DForm");
    FormNamed("Graph2D3DForm").showMinimized();
}

void Tprincipalform::AddExtraWindow(ExtraWindows& extras) {
    // Entries are not erased when a window goes, so the size counts windows made, not windows
    // open: after four are made and one is closed it is still 4, and a fifth request throws.
    if (extras.windows.size() == kMaxExtraWindows) {
        throw OperationError(
            Concat("At most ", kMaxExtraWindows, " extra ", extras.kind, " windows can be made in one run"));
    }
    // The maker must have been set before this, as calling an empty std::function throws
    // std::bad_function_call. If the maker throws, the list stays as it was.
    extras.windows.emplace_back(&extras.make());
}

void Tprincipalform::supprimer1Click() {
    for (const ExtraWindows* extras : {&extraGraph1D, &extraGraph2D}) {
        for (ChildWindow* window : extras->windows) {
            // A QPointer turns null once its window is destroyed, and currentSubWindow() is null
            // when no subwindow is active. Without the first test the two nulls would match and
            // *window would dereference null.
            if (window && window == area_->currentSubWindow()) return SendMessage(*window, WM_GRAPH_CLOSE);
        }
    }
    throw OperationError("Only a window made with \"New\" can be deleted: click on it first");
}

void Tprincipalform::customEvent(QEvent* event) {
    if (event->type() == WM_REDRAW_ALL) WMRedrawAll();
    if (event->type() == WM_REDRAW_1D) WMRedraw1D();
}

void Tprincipalform::RedrawChildren() {
    for (QMdiSubWindow* child : LastChildFirst(*area_)) SendMessage(*child, WM_GRAPH_REDRAW);
}

void Tprincipalform::RedrawGraph1DChildren() {
    for (QMdiSubWindow* child : LastChildFirst(*area_)) {
        // The match is on the title, not on objectName, so a window must keep exactly this title
        // to get the 1D refresh.
        if (child->windowTitle() == "Graph1D") SendMessage(*child, WM_GRAPH_REDRAW);
    }
}

void Tprincipalform::closeEvent(QCloseEvent* event) {
    event->setAccepted(AskYesNo("DO YOU WANT TO QUIT THE PROGRAM ?"));
    if (!event->isAccepted()) return;
    // The workbench learns of the quit before closed() is emitted, so directly connected slots run
    // with that state already set.
    workbench_.SetQuitting();
    emit closed();
}

}  // namespace korvane
