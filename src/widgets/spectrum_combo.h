// A combo box that names a spectrum.
#pragma once

#include <QComboBox>

#include <functional>
#include <string>
#include <vector>

#include "spectra/spectlist.h"

namespace korvane {

/// It lists the names afresh each time it drops down, and takes typed names unless setEditable(false) is
/// called. Refilling emits no signal.
class SpectrumCombo : public QComboBox {
public:
    using NameSource = std::function<std::vector<std::string>()>;

    /// Offers the list's names in slot order.
    SpectrumCombo(const QString& name, const spectlist& list);
    SpectrumCombo(const QString& name, NameSource names);

    /// Lists the names again. The text stays.
    void Refill();
    /// Lists the names again and shows that one.
    void Select(const std::string& spectrumName);

    /// Shows the spectrum's comment and parameters over the combo.
    void AddHint(const spectre& spectrum);

    void showPopup() override;

private:
    NameSource names_;
};

}  // namespace korvane
