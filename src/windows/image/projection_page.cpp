/*
 * Integrates a 3D spectrum over the ranges in the boxes and stores the plane under the name of the
 * 2D spectrum now shown, in its place. A choice of volume, a slice step and the Replot button lead
 * to ReplotButtonClick, which calls onProjected_ once the plane is stored.
 */
#include "windows/image/projection_page.h"

#include "spectra/maps/volume_projection.h"
#include "widgets/layouts.h"

namespace korvane {

ProjectionPage::ProjectionPage(const MapContext& context, Handler onProjected)
    : context_(context), volumes_(context.workbench.spectra3D()), onProjected_(std::move(onProjected)) {
    ChoixSpectre3D->Select("data3D");
    OnTypedOrPicked(ChoixSpectre3D, [this] { ChoixSpectre3DChange(); });
    Yprojection->SetIndex(1);
    SliceNumber->setToolTip("Scanning trough the 3rd coordinate");
    On(SliceNumber, &QSpinBox::valueChanged, [this] { SliceNumberChange(); });

    const auto& [x, y, z] = ranges_;
    setLayout(Column({
        Row({"Spectre3D", Grow(ChoixSpectre3D), "Slice", SliceNumber}),
        Row({Xprojection, Yprojection}),
        Grid({
            {Span("Integration range", 3)},
            {"X", x.min, x.max},
            {"Y", y.min, y.max},
            {"λτ", z.min, z.max, Button("ReplotButton", "Replot", [this] { ReplotButtonClick(); })},
        }),
        kStretch,
    }));
}

void ProjectionPage::ReplotButtonClick() {
    Point3D lower;
    Point3D upper;
    std::ranges::transform(ranges_, lower.begin(), [](RangeBoxes boxes) { return boxes.min->GetValue(); });
    std::ranges::transform(ranges_, upper.begin(), [](RangeBoxes boxes) { return boxes.max->GetValue(); });
    const spectre& volume = volumes_.Get(volumeName());
    const std::string target = context_.Get().name;
    // The same planes as the volume window's Integrate, and the same message when the range holds none.
    context_.workbench.spectra2D().Store(
        target, IntegratedVolume(volume, Xprojection->index(), Yprojection->index(), lower, upper));
    onProjected_();
}

bool ProjectionPage::LimitSlices() {
    const spectre* volume = volumes_.Find(volumeName());
    if (!volume) return false;
    // Lowering the maximum can change the value, for instance from 25 to 10, and the signal would
    // then start a projection. The floor of 1 keeps a slice number for a volume without layers.
    const QSignalBlocker silence(SliceNumber);
    SliceNumber->setMaximum(std::max(volume->nz(), 1));
    return true;
}

void ProjectionPage::ChoixSpectre3DChange() {
    // The limit is updated even when no 2D spectrum is shown. The projection needs one, as its
    // result takes that name.
    if (LimitSlices() && context_.Find()) ReplotButtonClick();
}

void ProjectionPage::SliceNumberChange() {
    // Slices count from 1 and layers from 0, so slice 3 reads layer 2. ranges_.back() is the third
    // row, λτ.
    const ValueRange range = RangeOfLayer(volumes_.Get(volumeName()), SliceNumber->value() - 1);
    ranges_.back().min->SetExactValue(range.min);
    ranges_.back().max->SetExactValue(range.max);
    ReplotButtonClick();
}

void ProjectionPage::Supprimer3DClick() {
    volumes_.DeleteByName(volumeName());
    const std::vector<std::string> names = volumes_.Names();
    // With no volume left, the old name stays in the combo.
    ChoixSpectre3D->Select(names.empty() ? volumeName() : names.front());
    // Only a choice in the combo projects: a deletion must not overwrite the shown image.
    LimitSlices();
}

}  // namespace korvane
