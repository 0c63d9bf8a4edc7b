// The "Masks" page: builds a mask on the grid of the shown spectrum.
#pragma once

#include "widgets/radio_group.h"
#include "windows/maps/cursor_panel.h"
#include "windows/maps/map_context.h"

namespace korvane {

struct MaskPageOptions {
    /// Whether the parameters can be typed. Without, "use graphical cursors" stays checked and disabled, so
    /// that a mask is never built from boxes that cannot be filled.
    bool typedParameters = true;
};

class MaskPage : public QWidget {
public:
    MaskPage(const MapContext& context, const CursorPanel& cursors, const MaskPageOptions& options = {});

    /// While "use graphical cursors" is checked, copies the cursors into the first four parameters.
    void FollowCursors();

private:
    void TypeMaskComboChange();
    void CheckBoxMasksClick();
    void MaskButtonClick();

    const MapContext& context_;
    const CursorPanel& cursors_;
    QComboBox* TypeMaskCombo = Named<QComboBox>("TypeMaskCombo");
    QCheckBox* CheckBoxMasks = CheckBox("CheckBoxMasks", "use graphical cursors", true);
    std::array<QLabel*, 6> ParamLabel{};
    std::array<TEditReal*, 6> ParamBox{};
    RadioGroup* SymmetryBox = new RadioGroup("SymmetryBox", "symmetry", {"none", "2", "4"}, 3);
    QLineEdit* NomMaskEdit = Edit("NomMaskEdit", "Masque1");
};

}  // namespace korvane
