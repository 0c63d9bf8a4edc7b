// The table of the fourteen physical parameters: their values, their distributions, and what a fit made of
// them.
#pragma once

#include "fitting/fits/sans_fit.h"
#include "windows/fitting/columns.h"

namespace korvane {

class SansParameters {
public:
    SansParameters();

    /// Call it once: the layout takes the controls.
    QLayout* Table() const;

    ScatteringModel Read(Shape shape) const;
    /// The ticked values, then the ticked widths.
    std::vector<FittedQuantity> Ticked() const;

    void SetValue(ParameterCode code, double value);
    /// Fills the two output columns. `values` is in the order of `fitted`.
    void ShowFit(const std::vector<FittedQuantity>& fitted, const TVector& values);
    /// Makes the values last shown the new start values.
    void CopySANSvaluesButtonClick();

private:
    void WriteFit(MemoColumn& values, MemoColumn& widths) const;

    std::vector<FittedQuantity> sansFitCodes;
    TVector fittedValues_;

    MemoColumn* MemoParams;
    CheckColumn* FitSANSparamCheckListBox;
    DistributionColumns distributions_;
    CheckColumn* FitSANSparamDistBox;
    MemoColumn* OutputSANSMemo;
    MemoColumn* OutputSANSsigmaMemo;
};

}  // namespace korvane
