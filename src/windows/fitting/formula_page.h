// The "Fitting" page: a free formula fitted to a curve or an image.
#pragma once

#include "fitting/fits/formula_fit.h"
#include "widgets/spectrum_combo.h"
#include "windows/fitting/activity_panel.h"
#include "windows/fitting/columns.h"
#include "windows/fitting/minimiser_controls.h"

namespace korvane {

class FormulaPage : public QWidget {
public:
    FormulaPage(Workbench& workbench, ActivityPanel& activity, const MinimiserControls& minimiser);

    void SetFormula(const QString& formula) { MyFunction->setText(formula); }
    void FitBoutonClick();
    /// Computes the formula with the start values.
    void PlotButtonClick();

private:
    /// What the page held when a command began: the user may go on typing during a fit.
    struct Request {
        FormulaModel model;
        Dimension dimension;
        std::string dataName;
        FitOutput output;  ///< in the list of the data
    };

    QLayout* ParameterTable();
    QLayout* FitControls();

    Request ReadFitPage();
    /// After the results are stored.
    void ShowResults(double sumOfSquares);
    void ShowFittedValues(const QString& method);
    void FillSpectrumCombos();
    void paramnumberboxChange();
    void CopyButtonClick();

    Workbench& workbench_;
    ActivityPanel& activity_;
    const MinimiserControls& minimiser_;
    TVector fitted_;

    QLineEdit* MyFunction;
    RadioGroup* ChoixDim;
    std::array<SpectrumCombo*, 3> ChoixSpectre;  ///< one for each dimension
    QSpinBox* paramnumberbox;
    CheckColumn* CheckListBox1;
    MemoColumn* Memo1;
    DistributionColumns distributions_;
    QPlainTextEdit* Memo2;
    TEditReal* EcartBox;
    QLabel* StopReasonBox;
    QLineEdit* MyFunctionSpectrum;
    QLineEdit* DiffSpectrum;
};

}  // namespace korvane
