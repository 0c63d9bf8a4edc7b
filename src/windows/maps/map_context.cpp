/*
 * Ties the combo that names a 2D spectrum to the function that draws it, for choices made by the
 * user and by code.
 */
#include "windows/maps/map_context.h"

namespace korvane {

MapContext::MapContext(Workbench& workbench, QWidget& window, Handler show)
    : workbench(workbench),
      window(window),
      show(std::move(show)),
      ChoixSpectre(new SpectrumCombo("ChoixSpectre", workbench.spectra2D())) {
    ChoixSpectre->Select("ACUP");
    // The parameter `show` was moved from above, so only the member still holds the function.
    OnTypedOrPicked(ChoixSpectre, this->show);
}

void MapContext::Show(const std::string& spectrumName) const {
    ChoixSpectre->Select(spectrumName);
    // Neither signal connected below fires when code changes the combo, so the drawing is called
    // here.
    show();
}

void OnTypedOrPicked(QComboBox* combo, const Handler& handler) {
    On(combo->lineEdit(), &QLineEdit::textEdited, handler);
    On(combo, &QComboBox::activated, handler);
}

}  // namespace korvane
