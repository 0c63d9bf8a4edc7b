/*
 * Turns a shape, its parameters and a symmetry into a named mask on the grid of the shown
 * spectrum. The table of shapes drives the page: the combo is filled from it in order, so the
 * combo's index is also the index of the shape and of its labels. The parameters come either from
 * the two cursors or from the boxes, as the check box says. While it is checked the boxes are
 * disabled and merely repeat the cursors.
 */
#include "windows/maps/mask_page.h"

#include "base/error.h"
#include "base/text.h"
#include "spectra/maps/mask_building.h"
#include "widgets/layouts.h"

namespace korvane {
namespace {

struct ShapeItem {
    const char* caption;
    // Empty for a shape that is listed but cannot be built; MaskButtonClick refuses it before
    // using the value.
    std::optional<MaskShape> shape;
    // Null from the first parameter that the shape does not have, as a shorter list leaves the
    // rest zero-initialised.
    std::array<const char*, 6> labels;
};

constexpr ShapeItem kShapes[] = {
    {"rectangle", MaskShape::kRectangle, {"Xmin", "Ymin", "Xmax", "Ymax"}},
    {"rectangle (slit)", MaskShape::kSlit, {"Xmin", "Ymin", "Xmax", "Ymax"}},
    {"circle", MaskShape::kCircle, {"Xcenter", "Ycenter", "Radius"}},
    {"circle (hole)", MaskShape::kHole, {"Xcenter", "Ycenter", "Radius"}},
    {"ring", MaskShape::kRing, {"Xcenter", "Ycenter", "Rmin", "Rmax"}},
    {"sector", MaskShape::kSector, {"Xcenter", "Ycenter", "Ang. pos. (°)", "Opening (°)"}},
    {"ringed-sector", std::nullopt, {"Xcenter", "Ycenter", "Amin", "Amax", "Rmin", "Rmax"}},
};
constexpr const char* kBoxNames[] = {"ParamBox1", "ParamBox2", "paramBox3",
                                     "ParamBox4", "ParamBox5", "ParamBox6"};
// In the order of the captions of SymmetryBox, whose index picks the entry: "none" is 1, "2" is 2
// and "4" is 4. A caption added there needs its number here.
constexpr int kSectorsOfSymmetry[] = {1, 2, 4};

}  // namespace

MaskPage::MaskPage(const MapContext& context, const CursorPanel& cursors, const MaskPageOptions& options)
    : context_(context), cursors_(cursors) {
    for (const ShapeItem& item : kShapes) TypeMaskCombo->addItem(item.caption);
    auto* parameters = Grid({});
    for (int n = 0; n < std::ssize(ParamBox); ++n) {
        const char* label = kShapes[0].labels[n];
        ParamLabel[n] = Label(QString("ParamLabel%1").arg(n + 1), label ? label : "-");
        ParamLabel[n]->setMinimumWidth(fontMetrics().horizontalAdvance("Ang. pos. (°)"));
        ParamLabel[n]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ParamBox[n] = new TEditReal(kBoxNames[n], {.NbrCarac = 6});
        // Two parameters to a row, each a label followed by its box: n = 3 gives row 1, with the
        // label in column 2 and the box in column 3.
        parameters->addWidget(ParamLabel[n], n / 2, n % 2 * 2);
        parameters->addWidget(ParamBox[n], n / 2, n % 2 * 2 + 1);
    }
    setLayout(Column({
        Row({Grow(TypeMaskCombo), CheckBoxMasks}),
        parameters,
        SymmetryBox,
        Row({Label("Label1", "Mask Name"), Grow(NomMaskEdit),
             Button("MaskButton", "Set Mask", [this] { MaskButtonClick(); })}),
        kStretch,
    }));

    // Connected only now, since adding the first item already changes the current index, and the
    // handler needs the labels that the loop above creates.
    On(TypeMaskCombo, &QComboBox::currentIndexChanged, [this] { TypeMaskComboChange(); });
    CheckBoxMasks->setEnabled(options.typedParameters);
    On(CheckBoxMasks, &QCheckBox::toggled, [this] { CheckBoxMasksClick(); });
    // The check box starts out checked, so no toggle comes to disable the boxes; this call brings
    // them in line.
    CheckBoxMasksClick();
}

void MaskPage::FollowCursors() {
    if (!CheckBoxMasks->isChecked()) return;
    // Cursors at (10, 20) and (50, 60) fill the boxes with 10, 20, 50 and 60. The last two boxes
    // keep what they had.
    for (std::size_t box = 0; const MapPosition cursor : {cursors_.position(0), cursors_.position(1)}) {
        ParamBox[box++]->SetExactValue(cursor.x);
        ParamBox[box++]->SetExactValue(cursor.y);
    }
}

void MaskPage::TypeMaskComboChange() {
    for (std::size_t n = 0; const char* label : kShapes[TypeMaskCombo->currentIndex()].labels) {
        // A null label becomes an empty QString, so the labels that the shape does not use go
        // blank.
        ParamLabel[n++]->setText(label);
    }
}

void MaskPage::CheckBoxMasksClick() {
    for (TEditReal* box : ParamBox) box->setEnabled(!CheckBoxMasks->isChecked());
}

void MaskPage::MaskButtonClick() {
    const ShapeItem& item = kShapes[TypeMaskCombo->currentIndex()];
    if (!item.shape) throw OperationError(Concat("The shape \"", item.caption, "\" is not available"));

    Workspace& workspace = context_.workbench.workspace();
    if (CheckBoxMasks->isChecked()) {
        // The positions are taken straight from the cursors and not from the boxes, so the mask
        // does not depend on FollowCursors having run.
        return SetMaskFromCursors(workspace, TextOf(NomMaskEdit), context_.Get(), *item.shape,
                                  cursors_.position(0), cursors_.position(1));
    }
    // Four values are passed whatever the shape, so for a circle, which has three parameters, the
    // fourth box is read as well.
    const auto typed = [this](int n) { return ParamBox[n]->GetValue(); };
    SetMask(workspace, TextOf(NomMaskEdit), context_.Get(), *item.shape,
            {typed(0), typed(1), typed(2), typed(3)}, kSectorsOfSymmetry[SymmetryBox->index()]);
}

}  // namespace korvane
