// What the image, contour and volume windows have in common, and hand to the components that they share.
#pragma once

#include "platform/file_dialog.h"
#include "widgets/controls.h"
#include "widgets/spectrum_combo.h"
#include "windows/workbench.h"

namespace korvane {

/// The choice of a 2D spectrum, and the two file dialogs. The window places the combo, and must outlive the
/// components.
struct MapContext {
    /// `show` draws the spectrum that the combo names. It runs when the user types or picks a name, which may
    /// be that of no spectrum.
    MapContext(Workbench& workbench, QWidget& window, Handler show);

    std::string name() const { return TextOf(ChoixSpectre); }
    /// Null when the combo names no spectrum.
    spectre* Find() const { return workbench.spectra2D().Find(name()); }
    /// Throws OperationError when it names none.
    spectre& Get() const { return workbench.spectra2D().Get(name()); }

    /// Puts that name in the combo, and shows its spectrum.
    void Show(const std::string& spectrumName) const;

    Workbench& workbench;
    QWidget& window;
    const Handler show;
    SpectrumCombo* const ChoixSpectre;
    FileDialog OpenDialog1{.name = "OpenDialog1",
                           .title = "Open",
                           .filter = "Tout (*.*)|*.*|fichier 2D|*.2D*|fichier 3D |*.3D*|VELM|*.dat"};
    FileDialog SaveDialog1{.name = "SaveDialog1", .title = "Save"};
};

/// Runs `handler` once for each change that the user makes to an editable combo, by typing or by picking.
void OnTypedOrPicked(QComboBox* combo, const Handler& handler);

}  // namespace korvane
