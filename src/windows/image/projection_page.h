// The "Proj3D" page of the image window: sums a volume along one axis, in place of the shown spectrum.
#pragma once

#include <QSpinBox>

#include <array>

#include "widgets/edit_real.h"
#include "widgets/radio_group.h"
#include "windows/maps/map_context.h"

namespace korvane {

class ProjectionPage : public QWidget {
public:
    /// `onProjected` shows the new spectrum.
    ProjectionPage(const MapContext& context, Handler onProjected);

    std::string volumeName() const { return TextOf(ChoixSpectre3D); }

    /// Deletes the chosen volume, then chooses the first one that is left, without projecting it.
    void Supprimer3DClick();

private:
    struct RangeBoxes {
        TEditReal* min;
        TEditReal* max;
    };

    void ReplotButtonClick();
    /// Fits the slice box to the chosen volume. False when there is no such volume.
    bool LimitSlices();
    void ChoixSpectre3DChange();
    void SliceNumberChange();

    const MapContext& context_;
    spectlist& volumes_;
    Handler onProjected_;
    SpectrumCombo* ChoixSpectre3D = new SpectrumCombo("ChoixSpectre3D", volumes_);
    RadioGroup* Xprojection = new RadioGroup("Xprojection", "abscisse", {"X", "Y", "Z"}, 3);
    RadioGroup* Yprojection = new RadioGroup("Yprojection", "ordonnée", {"X", "Y", "Z"}, 3);
    std::array<RangeBoxes, 3> ranges_{{
        {new TEditReal("XminProj", {.Value = 1}), new TEditReal("XmaxProj", {.Value = 128})},
        {new TEditReal("YminProj", {.Value = 1}), new TEditReal("YmaxProj", {.Value = 128})},
        {new TEditReal("ltMinProj", {.Value = 0}), new TEditReal("ltMaxProj", {.Value = 30})},
    }};
    QSpinBox* SliceNumber = SpinBox("SliceNumber", 1, 1, 2);
};

}  // namespace korvane
