/*
 * Shows one 3D spectrum as a cut block and makes new spectra from it. LoadSpectrum3D copies the
 * spectrum named in the combo into volumeData and has the page replot; the paint box then calls
 * MakeGraph, which reads the points P1, P2, P3 and the other controls afresh. The plot draws
 * volumeData, the last spectrum loaded, while the buttons that project, integrate or extract look
 * the combo's name up again through volume(). Results go into the workbench's 2D or 3D list.
 */
#include "windows/volume/volume_panel.h"

#include "base/paths.h"
#include "formats/importers.h"
#include "spectra/maps/grid_planes.h"
#include "spectra/maps/volume_projection.h"
#include "widgets/layouts.h"
#include "widgets/spin_button.h"

namespace korvane {

VolumePanel::PointBoxes::PointBoxes(const std::array<const char*, 3>& names, const Point3D& point) : boxes{} {
    for (int axis = 0; axis < 3; ++axis)
        boxes[axis] = new TEditReal(names[axis], {.Value = point[axis], .NbrCarac = 6});
}

Point3D VolumePanel::PointBoxes::Get() const {
    return {boxes[0]->GetValue(), boxes[1]->GetValue(), boxes[2]->GetValue()};
}

void VolumePanel::PointBoxes::Set(const Point3D& point) const {
    for (int axis = 0; axis < 3; ++axis) boxes[axis]->SetExactValue(point[axis]);
}

VolumePanel::VolumePanel(ContourPage& page) : page_(page), volumes_(page.context().workbench.spectra3D()) {
    PaintBox4D->setStatusTip("Demonstration of 4D plot showing two views of the same volume (4D function)");
    CutStyleBox->addItems({"not cut", "cut along (Ox)", "cut along (Oy)", "cut along (Oz)", "cut sector"});
    Yprojection->SetIndex(1);
    // The layout makes the boxes children of this panel, so it must be set before findChildren
    // below looks for them.
    setLayout(Controls());
    layout()->setContentsMargins(0, 0, 0, 0);

    const auto replot = [this] { PaintBox4D->Replot(); };
    On(CutStyleBox, &QComboBox::currentIndexChanged, replot);
    for (TEditReal* box : findChildren<TEditReal*>()) On(box, &QLineEdit::returnPressed, replot);
    OnTypedOrPicked(ChoixSpectre3D, [this] { LoadSpectrum3D(); });

    // The page gets the address of the volumeData pointer, not of a grid, so it also sees the
    // grids loaded later.
    page.AddPage("4D plot", view_, {PaintBox4D, 0, Tbuftype::kB4D, &volumeData}, this);
    Show("data3D");
}

QLayout* VolumePanel::PointGrid() {
    QGridLayout* grid = Grid({{kStretch, "P1", "P2", "P3"}, {"X"}, {"Y"}, {"lt"}});
    grid->setSpacing(2);
    for (int axis = 0; const char* spin : {"SpinX", "SpinY", "SpinLT"}) {
        const int row = axis + 1;
        for (int column = 1; const PointBoxes* point : {&p1_, &p2_, &p3_}) {
            grid->itemAtPosition(0, column)->setAlignment(Qt::AlignCenter);
            grid->addWidget(point->boxes[axis], row, column);
            grid->setColumnStretch(column++, 1);
        }
        // The lambda copies axis, because it runs long after the loop has moved on. The spins move
        // P3 only.
        grid->addWidget(SpinButton(spin, [this, axis](int step) { SpinClick(axis, step); }), row, 4);
        ++axis;
    }
    return grid;
}

QLayout* VolumePanel::Controls() {
    const auto button = [this](const char* name, const char* caption, void (VolumePanel::*click)(),
                               const char* hint) {
        QPushButton* made = Button(name, caption, [this, click] { (this->*click)(); });
        made->setToolTip(hint);
        return made;
    };
    QLayout* buttons = Column({
        button("ProjectButton", "Project", &VolumePanel::ProjectButtonClick,
               "project onto the (Axis1, Axis2) plane at elevation given by P1"),
        button("IntegrateButton", "Integrate", &VolumePanel::IntegrateButtonClick,
               "Integrate between P1 and P2"),
        button("Extract3Dbutton", "Extract", &VolumePanel::Extract3DbuttonClick,
               "Extract the volume defined by P1 and P2"),
        button("Button2", "Reset", &VolumePanel::ResetClick, ""),
    });
    buttons->setSpacing(1);
    QLayout* choices =
        Grid({{"Spectrum", ChoixSpectre3D}, {"Cut", CutStyleBox}, {FlipBox, Row({Iso4DBox, IsoValueBox})}});
    QLayout* points = PointGrid();
    points->setContentsMargins(10, 0, 4, 0);
    return Row({choices, Grow(points), Xprojection, Yprojection, buttons});
}

std::shared_ptr<const Graph> VolumePanel::MakeGraph(QSize size) const {
    GraphBasis basis = page_.BasisFor(volumeData, size);
    // The range comes from the whole volume, so moving the cut does not change the scale.
    basis.zRange = {volumeData->spread().dataZmin, volumeData->spread().dataZmax};
    // The combo index is cast to CutStyle, so the texts added in the constructor must keep the
    // enum's order: index 0 is "not cut", index 4 "cut sector".
    VolumeOptions options{
        .view = view_->Turned(page_.settings().surfaceOptions().view),
        .block = {p2_.Get(), p1_.Get(), p3_.Get(), static_cast<CutStyle>(CutStyleBox->currentIndex())}};
    if (FlipBox->isChecked()) std::swap(options.block.openCorner, options.block.farCorner);
    if (Iso4DBox->isChecked()) options.isoLevel = IsoValueBox->GetValue();
    return std::make_shared<VolumeGraph>(std::move(basis), options);
}

// An unknown name, such as one half typed, leaves the old plot in place. Otherwise a new grid
// replaces the pointer, so whoever still holds the old grid keeps its data unchanged.
void VolumePanel::LoadSpectrum3D() {
    const spectre* found = volumes_.Find(TextOf(ChoixSpectre3D));
    if (!found) return;
    volumeData = std::make_shared<ValueGrid>(ValueGrid::OfVolume(*found));
    page_.Replot();
}

void VolumePanel::Show(const std::string& name) {
    ChoixSpectre3D->Select(name);
    LoadSpectrum3D();
}

void VolumePanel::Open3D1Click() {
    const auto name = AskAndRead(page_.context(), kBinary3DReader);
    if (!name) return;
    Show(*name);
    p1_.Set({0, 0, 0});
    // Show has just selected the new spectrum, so volume() finds it. The last index is one less
    // than the count: 64 points give 63.
    p2_.Set({volume().nx() - 1.0, volume().ny() - 1.0, volume().nz() - 1.0});
}

void VolumePanel::OvFOOMMFascii1Click() {
    const auto path = AskFileToOpen(page_.context(), {});
    if (!path) return;
    ReadOvf3D(volumes_, *path, ExtractBaseName(*path));
    // For a base name "disc" the combo goes to "disc_M".
    Show(ExtractBaseName(*path) + "_M");
}

void VolumePanel::ResetClick() {
    for (int axis = 0; axis < 3; ++axis) {
        const Axis& along = volumeData->axis(axis);
        p1_.boxes[axis]->SetExactValue(along.first());
        p2_.boxes[axis]->SetExactValue(along.last());
        // P3 goes to the middle: an axis from -100 to 300 puts it at 100.
        p3_.boxes[axis]->SetExactValue((along.first() + along.last()) / 2);
        // The last plane has index size - 1, so the spin may go two steps beyond it.
        spins_[axis].max = along.size() + 1;
    }
    view_->ResetAngles();
    PaintBox4D->Replot();
}

// Steps P3 from plane to plane along one axis. With planes at 0, 10, 20 and 30, position 2 gives
// 20; position 5 is 2 beyond the last index, 3, and gives 30 + 2 * 10 = 50.
void VolumePanel::SpinClick(int axis, int step) {
    Spin& spin = spins_[axis];
    spin.position = std::clamp(spin.position + step, 0, spin.max);
    const Axis& along = volumeData->axis(axis);
    // Beyond the last plane the spin goes on with the mean step.
    const int beyond = std::max(spin.position - (along.size() - 1), 0);
    p3_.boxes[axis]->SetExactValue(along[std::min(spin.position, along.size() - 1)] +
                                   beyond * along.meanStep());
    PaintBox4D->Replot();
}

// The result is stored under the name of the page's current 2D spectrum, not under a new one. The
// name is copied first, so it stays valid whatever Store does.
void VolumePanel::IntegrateButtonClick() {
    const MapContext& context = page_.context();
    const std::string name = context.Get().name;
    context.workbench.spectra2D().Store(
        name, IntegratedVolume(volume(), Xprojection->index(), Yprojection->index(), p1_.Get(), p2_.Get()));
    page_.redessiner();
}

// Makes a 2D spectrum with a name of its own, "data3D_p" from "data3D". It is stored first, so
// that the page can then select and load it.
void VolumePanel::ProjectButtonClick() {
    const MapContext& context = page_.context();
    const std::string name = TextOf(ChoixSpectre3D) + "_p";
    context.workbench.spectra2D().Store(
        name, SliceOfVolume(volume(), Xprojection->index(), Yprojection->index(), p1_.Get()));
    context.ChoixSpectre->Select(name);
    page_.LoadSpectrum(name);
}

// The extract joins the 3D list, as "data3D_e" for example, but the plot stays with the present
// choice.
void VolumePanel::Extract3DbuttonClick() {
    volumes_.Store(TextOf(ChoixSpectre3D) + "_e", ExtractedVolume(volume(), p1_.Get(), p2_.Get()));
    Refill();
}

}  // namespace korvane
