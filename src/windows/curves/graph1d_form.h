// The 1D graph window: up to four curves in one chart.
#pragma once

#include <QSpinBox>

#include "plot/zoom_stack.h"
#include "widgets/controls.h"
#include "widgets/edit_real.h"
#include "windows/child_window.h"
#include "windows/curves/curve_cursors.h"
#include "windows/curves/curve_files.h"

namespace korvane {

class Tgraph1dform : public ChildWindow {
public:
    explicit Tgraph1dform(Workbench& workbench);

    /// Plots the four curves from the list as it is now, and shows the integral.
    void ReplotAll();

private:
    void WMGraphRedraw() override { ReplotAll(); }

    QLayout* MakeToolBar();
    QWidget* MakeLimitsGroup();
    QWidget* MakeCursorsGroup();
    void AddMenus();
    void AddDeleteMenu(QMenu* parent, const QString& suffix);

    void ChartPressed(CurvePoint position, Qt::MouseButton button);
    void EditAppearance();

    void ZoomIn();
    void ShowZoom(const std::optional<ZoomView>& view);
    /// An axis that stops sizing itself keeps the range that it shows.
    void SetAutoSizing(Qt::Orientation axis, bool automatic);
    void SetLimit(Qt::Orientation axis, double ValueRange::*end, double value);
    void ToggleLinLogClick();
    void ShowAxisModes();

    void ShowCalculation();
    double ComputeIntegral() const;
    double MonitorOfCurve() const;
    double TotalOfCurve() const;

    void EvaluateFormula();
    void PrintChart();
    void CopyChart();
    void SetOnCurves(bool ChartSeries::*setting, bool value);

    TChart1D* Chart1 = new TChart1D("Chart1");
    CurveSelectors* curves_;
    CurveCursors* cursors_ = new CurveCursors(*Chart1, [this] { IntegralBox->SetValue(ComputeIntegral()); });
    QLineEdit* formulaBox_ = Edit("Edit5", "mini-parser", [this] { EvaluateFormula(); });
    QPushButton* xModeButton_ = nullptr;
    QPushButton* yModeButton_ = nullptr;
    QPushButton* ToggleLinLog = nullptr;
    QComboBox* CalculationCombo = Named<QComboBox>("CalculationCombo");
    QComboBox* CourbeAintegrerBox = Named<QComboBox>("CourbeAintegrerBox");
    TEditReal* IntegralBox = new TEditReal("IntegralBox", {.NbrCarac = 10});
    CurveFiles files_;
    ZoomStack zooms_;
};

}  // namespace korvane
