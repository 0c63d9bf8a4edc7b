/*
 * Carries out menu and button commands on the workbench's list of 2D spectra, and builds the
 * arithmetic menus and the formula box that lead to them. The functions keep no state between
 * calls: they work on the workbench or the MapContext that they are given.
 */
#include "windows/maps/map_commands.h"

#include "platform/messages.h"
#include "spectra/maps/map_operations.h"
#include "spectra/point_formula.h"
#include "windows/editor/arithmetic_dialogs.h"
#include "windows/ksf/ksf_options_form.h"

namespace korvane {
namespace {

constexpr int kHighestSlotShownAfterDeleting = 100;

// One row gives an item in both menus: they share the caption and the sign, while the two names
// keep the items apart.
struct ArithmeticItem {
    const char* caption;
    const char* sign;
    const char* scalarName;
    const char* spectraName;
};

constexpr ArithmeticItem kArithmeticItems[] = {
    {"Addition", "+", "Addition1", "Addition"},
    {"Soustraction", "-", "Soustraction2", "Soustraction1"},
    {"Multiplication", "*", "Multiplication1", "Multiplication"},
    {"Division", "/", "Division1", "Division"},
};

void MiniParserBoxKeyDown(const QLineEdit* box, spectlist& maps) {
    if (const auto note = KeptPointsNote(EvaluateExpression(maps, TextOf(box))))
        ShowMessage(QString::fromStdString(*note));
}

}  // namespace

void AddArithmeticMenus(QMenu* parent, Workbench& workbench) {
    QMenu* scalar = AddMenu(parent, "ScalarMenu", "Scalar");
    QMenu* between = AddMenu(parent, "BetweenSpectraMenu", "Between spectra");
    // The handlers run long after this function has returned. They may refer to item because the
    // table has static storage; the workbench must outlive the menus.
    for (const ArithmeticItem& item : kArithmeticItems) {
        AddItem(scalar, item.scalarName, item.caption,
                [&] { workbench.form<Tdialogscaladdform>().ShowOperation(item.sign); });
        AddItem(between, item.spectraName, item.caption,
                [&] { workbench.form<Tdialogaddform>().ShowOperation(item.sign); });
    }
}

QLineEdit* MiniParserBox(Workbench& workbench) {
    QLineEdit* box = Edit("MiniParserBox", "MyData=2*ACUP+50");
    box->setToolTip("miniparser for scalar operationsMyData=2*ACUP+50");
    On(box, &QLineEdit::returnPressed,
       [box, &workbench] { MiniParserBoxKeyDown(box, workbench.spectra2D()); });
    return box;
}

void StoreRotation(const MapContext& context, double degrees) {
    // Rotating "ACUP" stores the result as "ACUP_r".
    context.workbench.spectra2D().Store(context.name() + "_r", Rotated(context.Get(), degrees));
}

void DeleteShownMap(const MapContext& context) {
    spectlist& maps = context.workbench.spectra2D();
    maps.DeleteByName(context.name());
    // Refilled before another map is shown, so the list no longer offers the deleted one.
    context.ChoixSpectre->Refill();
    // Counts down, so the highest filled slot up to 100 is shown: with slots 3 and 7 filled, 7. If
    // those slots are all empty, Show is not called.
    for (int slot = kHighestSlotShownAfterDeleting; slot >= 1; --slot) {
        if (const spectre* map = maps.AtSlot(slot)) return context.Show(map->name);
    }
}

void ShowKsfOptions(Workbench& workbench) {
    workbench.form<TLectureKSFoptionsForm>().SetNormal();
}

}  // namespace korvane
