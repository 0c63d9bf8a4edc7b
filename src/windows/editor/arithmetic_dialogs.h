// The two small windows that do arithmetic on 2D spectra.
#pragma once

#include "widgets/edit_real.h"
#include "widgets/spectrum_combo.h"
#include "windows/child_window.h"

namespace korvane {

/// Lays out "spectrum, operation, second operand = result".
class ArithmeticDialog : public ChildWindow {
public:
    /// Restores the dialog, with "+", "-", "*" or "/" chosen.
    void ShowOperation(const QString& symbol);

protected:
    ArithmeticDialog(Workbench& workbench, const QString& name, const QString& caption);

    void LayOut(QWidget* secondOperand);
    virtual void calculerClick() = 0;
    void annulerClick() { close(); }

    SpectrumCombo* spectre1;
    QComboBox* operation;
    SpectrumCombo* spectre3;
};

/// Between two spectra.
class Tdialogaddform : public ArithmeticDialog {
public:
    explicit Tdialogaddform(Workbench& workbench);

private:
    void calculerClick() override;

    SpectrumCombo* spectre2;
};

/// Between a spectrum and a number.
class Tdialogscaladdform : public ArithmeticDialog {
public:
    explicit Tdialogscaladdform(Workbench& workbench);

private:
    void calculerClick() override;

    TEditReal* scalarBox;
};

}  // namespace korvane
