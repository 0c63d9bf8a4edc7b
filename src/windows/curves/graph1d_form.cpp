/*
 * Assembles the 1D window from its chart, curve selectors, cursors and file commands, and handles
 * what involves several of them. Changes to an axis go to the chart's model, after which
 * ShowAxisModes() brings the button captions into line. Replotting goes through ReplotAll(), which
 * refreshes the curves first and then sums the integral from the points just plotted. The integral
 * thus follows what the chart shows, while total and monitor counts are taken from the spectrum in
 * the list.
 */
#include "windows/curves/graph1d_form.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "base/error.h"
#include "platform/messages.h"
#include "platform/metafile.h"
#include "platform/printing.h"
#include "plot/chart_dialogs.h"
#include "spectra/cuts.h"
#include "spectra/point_formula.h"
#include "widgets/layouts.h"

namespace korvane {
namespace {

// The values are the positions of the entries in CalculationCombo, so both must keep the same
// order.
enum Calculation { kIntegral, kTotalCounts, kMonitorCounts };

// Returns a reference into the given chart, so that callers can change the axis in place.
ChartAxis& AxisOf(ChartAppearance& chart, Qt::Orientation axis) {
    return axis == Qt::Horizontal ? chart.XAxis : chart.YAxis;
}

}  // namespace

// Both curves_ and files_ are built from Chart1 and formulaBox_, which therefore have to be
// initialised before them.
Tgraph1dform::Tgraph1dform(Workbench& workbench)
    : ChildWindow(workbench, "graph1dform", "Graph1D",
                  {.bounds = BoundsOf(Tile::kTopLeft), .remembered = true}),
      curves_(new CurveSelectors(workbench.spectra1D(), *Chart1)),
      files_(workbench, *curves_, *formulaBox_) {
    Chart1->Change().YAxis.Title = "Intensité";
    // Building the selectors may already have set the title from curve A's spectrum; the default
    // only fills a gap.
    if (Chart1->model().XAxis.Title.isEmpty()) Chart1->Change().XAxis.Title = "X axis";
    On(Chart1, &TChart1D::pressed,
       [this](CurvePoint position, Qt::MouseButton button) { ChartPressed(position, button); });

    QWidget* side = Panel("SidePanel", Column({curves_, MakeLimitsGroup(), MakeCursorsGroup(), kStretch}));
    SetContent(Column({MakeToolBar(), Grow(Row({Grow(Chart1), side}))}));
    AddMenus();
}

QLayout* Tgraph1dform::MakeToolBar() {
    const auto modeButton = [this](const QString& name, Qt::Orientation axis) {
        // The mode is read at the click, not when the button is made, so each click reverses
        // whatever holds then.
        return SmallButton(name, {}, "Y auto",
                           [this, axis] { SetAutoSizing(axis, !AxisOf(Chart1->Change(), axis).AutoSizing); });
    };
    xModeButton_ = modeButton("SpeedButton8", Qt::Horizontal);
    yModeButton_ = modeButton("SpeedButton7", Qt::Vertical);
    ToggleLinLog =
        SmallButton("ToggleLinLog", {}, "Toggle between Lin and Log scale", [this] { ToggleLinLogClick(); });
    // Fills in the captions, which the buttons were made without. It uses all three buttons, so it
    // can't come any earlier.
    ShowAxisModes();
    formulaBox_->setToolTip("mini-parser");

    return Row({
        ToolButton("SpeedButton1", "print", "impression", [this] { PrintChart(); }),
        ToolButton("SpeedButton2", "replot", "redessiner", [this] { ReplotAll(); }),
        ToolButton("SpeedButton3", "axes", "Axes", [this] { EditAppearance(); }),
        ToolButton("SpeedButton4", "series", "courbes", [this] { curves_->EditStyles(); }),
        ToolButton("SpeedButton6", "range-in", "Zoom in", [this] { ZoomIn(); }),
        ToolButton("SpeedButton5", "range-out", "Zoom out", [this] { ShowZoom(zooms_.Out()); }),
        xModeButton_,
        yModeButton_,
        ToggleLinLog,
        Grow(formulaBox_),
        files_.MakeQuickLoader(),
    });
}

QWidget* Tgraph1dform::MakeLimitsGroup() {
    // The pointer to member picks the end of the range, which lets one function serve all four
    // boxes.
    const auto limitBox = [this](const QString& name, Qt::Orientation axis, double ValueRange::*end) {
        auto* box = new TEditReal(name);
        box->setText("    0.00");
        // A limit takes effect on Enter, not while it is being typed.
        On(box, &QLineEdit::returnPressed, [=, this] { SetLimit(axis, end, box->GetValue()); });
        return Grow(box);
    };
    auto* Xpos = new TEditReal("Xpos", {.NbrDecimales = 5});
    auto* Ypos = new TEditReal("Ypos", {.NbrDecimales = 5});
    On(Chart1, &TChart1D::hovered, [=](CurvePoint position) {
        Xpos->SetValue(position.x);
        Ypos->SetValue(position.y);
    });
    return Group("LimitsGroup", {},
                 Grid({
                     {kStretch, "X", "Y"},
                     {"max", limitBox("XmaxBox", Qt::Horizontal, &ValueRange::max),
                      limitBox("YmaxBox", Qt::Vertical, &ValueRange::max)},
                     {"min", limitBox("XminBox", Qt::Horizontal, &ValueRange::min),
                      limitBox("YminBox", Qt::Vertical, &ValueRange::min)},
                     {"mouse", Xpos, Ypos},
                 }));
}

QWidget* Tgraph1dform::MakeCursorsGroup() {
    CalculationCombo->addItems({"Integral", "Total counts", "Monitor counts"});
    for (int curve = 0; curve < CurveSelectors::kCurves; ++curve)
        CourbeAintegrerBox->addItem(CurveLetter(curve));
    // The activated signal comes only from the user's choice, and also when the same entry is
    // picked again, which repeats the calculation.
    for (QComboBox* combo : {CalculationCombo, CourbeAintegrerBox})
        On(combo, &QComboBox::activated, [this] { ShowCalculation(); });
    IntegralBox->setToolTip("calculation of the integrated number of counts between the 2 cursors");
    return Group("CursorsGroup", {},
                 Column({cursors_, Row({CalculationCombo, CourbeAintegrerBox, Grow(IntegralBox)})}));
}

void Tgraph1dform::AddMenus() {
    // Has no handler: it serves as a label at the head of the menu bar.
    AddItem(menuBar(), "Graph1D1", "Graph1D :");
    files_.AddOpenMenu(menuBar());
    files_.AddSaveMenu(menuBar());

    QMenu* edit = AddMenu(menuBar(), "EditMenu", "Edit");
    AddItem(edit, "CopyToClipboard1", "Copy To Clipboard", [this] { CopyChart(); });
    AddItem(edit, "Print1", "Print");
    AddDeleteMenu(edit, "1");

    QMenu* operation = AddMenu(menuBar(), "OperationMenu", "Operation");
    // This flag lasts until the curve is next replotted. The display flag below is a separate one,
    // which replotting leaves alone.
    AddItem(operation, "CalculateErrorBars1", "Calculate Error Bars",
            [this] { SetOnCurves(&ChartSeries::hasErrors, true); });
    On(AddCheckItem(operation, "DisplayErrorBars1", "Display Error Bars", false), &QAction::toggled,
       [this](bool shown) { SetOnCurves(&ChartSeries::ShowErrorBars, shown); });
    AddDeleteMenu(operation, "2");
}

// The same menu hangs under both "Edit" and "Operation"; the suffix keeps the object names apart,
// as in "DeleteA1" and "DeleteA2".
void Tgraph1dform::AddDeleteMenu(QMenu* parent, const QString& suffix) {
    QMenu* menu = AddMenu(parent, "Delete" + suffix, "Delete");
    for (int curve = 0; curve < CurveSelectors::kCurves; ++curve) {
        AddItem(menu, "Delete" + CurveLetter(curve) + suffix, CurveLetter(curve),
                [this, curve] { curves_->DeleteCurve(curve); });
    }
    AddItem(menu, "DeleteCurves" + suffix, "4 curves", [this] {
        for (int curve = 0; curve < CurveSelectors::kCurves; ++curve) curves_->DeleteCurve(curve);
    });
    AddItem(menu, "DeleteAll" + suffix, "All", [this] { curves_->DeleteAll(); });
}

void Tgraph1dform::ReplotAll() {
    curves_->ReplotCurves();
    // Has to follow the replot, since the sum runs over the plotted points.
    IntegralBox->SetValue(ComputeIntegral());
}

void Tgraph1dform::ChartPressed(CurvePoint position, Qt::MouseButton button) {
    const ChartRanges ranges = Chart1->ranges();
    // A press left of or below the plotted ranges, on the axes' side, opens the settings. With X
    // from 0 to 10, a press at x = -1 does so, while one at 11 goes on to MoveNear(), which
    // ignores it.
    if (!ranges.IsConsistent() || position.x < ranges.x.min || position.y < ranges.y.min) {
        EditAppearance();
    } else if (button == Qt::LeftButton || button == Qt::RightButton) {
        cursors_->MoveNear(button == Qt::LeftButton ? TChart1D::kRedMark : TChart1D::kBlueMark, position.x);
    }
    IntegralBox->SetValue(ComputeIntegral());
}

void Tgraph1dform::EditAppearance() {
    const auto appearance = RunGraphDesigner(*Chart1);
    if (!appearance) return;
    // Assigns only the appearance part of the model; the series and their points stay as they are.
    static_cast<ChartAppearance&>(Chart1->Change()) = *appearance;
    ShowAxisModes();
}

void Tgraph1dform::ZoomIn() {
    // The red mark is taken as the minimum and the blue one as the maximum, without sorting: red
    // at 5 and blue at 2 give the range 5 to 2, for which there is no view to zoom to.
    const ValueRange cursors{Chart1->MarkX(TChart1D::kRedMark), Chart1->MarkX(TChart1D::kBlueMark)};
    const auto view = zooms_.In({Chart1->ranges().x, cursors, Chart1->model().XAxis.AutoSizing});
    if (!view)
        throw OperationError("To zoom in, put the blue cursor (right button) to the right of the red one");
    ShowZoom(view);
}

void Tgraph1dform::ShowZoom(const std::optional<ZoomView>& view) {
    // Without a view there is nothing to change, so callers may pass on an empty result.
    if (!view) return;
    ChartAxis& axis = Chart1->Change().XAxis;
    axis.limits = view->axis;
    axis.AutoSizing = view->automatic;
    Chart1->PlaceMark(TChart1D::kRedMark, view->cursors.min);
    Chart1->PlaceMark(TChart1D::kBlueMark, view->cursors.max);
    ShowAxisModes();
}

void Tgraph1dform::SetAutoSizing(Qt::Orientation axis, bool automatic) {
    // Read before the settings change, while it is still the range on screen.
    const ValueRange shown = axis == Qt::Horizontal ? Chart1->ranges().x : Chart1->ranges().y;
    ChartAxis& settings = AxisOf(Chart1->Change(), axis);
    // On leaving automatic mode the visible range becomes the manual one, so the picture doesn't
    // jump. An axis that is already manual keeps its limits.
    if (settings.AutoSizing) settings.limits = shown;
    settings.AutoSizing = automatic;
    ShowAxisModes();
}

void Tgraph1dform::SetLimit(Qt::Orientation axis, double ValueRange::*end, double value) {
    // Must come first, as it may overwrite both limits. If an automatic axis shows 0 to 50 and the
    // maximum is set to 20, the limits become 0 to 50 here and 0 to 20 below.
    SetAutoSizing(axis, false);
    AxisOf(Chart1->Change(), axis).limits.*end = value;
    ReplotAll();
}

void Tgraph1dform::ToggleLinLogClick() {
    Chart1->Change().YAxis.LogScale ^= true;
    ShowAxisModes();
    ReplotAll();
}

void Tgraph1dform::ShowAxisModes() {
    const ChartModel& model = Chart1->model();
    xModeButton_->setText(model.XAxis.AutoSizing ? "Xauto" : "Xman");
    yModeButton_->setText(model.YAxis.AutoSizing ? "Yauto" : "Yman");
    ToggleLinLog->setText(model.YAxis.LogScale ? "Log" : "Lin");
}

void Tgraph1dform::ShowCalculation() {
    switch (CalculationCombo->currentIndex()) {
        case kTotalCounts: return IntegralBox->SetValue(TotalOfCurve());
        case kMonitorCounts: return IntegralBox->SetValue(MonitorOfCurve());
        // Covers the integral and also the index -1 of a combo without a selection.
        default: return IntegralBox->SetValue(ComputeIntegral());
    }
}

double Tgraph1dform::ComputeIntegral() const {
    // The lower end is the red cursor's x and the upper end the blue one's, in that order,
    // whichever is larger.
    const auto [lower, upper] = cursors_->Positions();
    return SumBetween(Chart1->model().series[CourbeAintegrerBox->currentIndex()].data.points, lower, upper);
}

double Tgraph1dform::MonitorOfCurve() const {
    // Goes by the name in the curve's box, not by the points plotted for it.
    return workbench().spectra1D().Get(curves_->NameOf(CourbeAintegrerBox->currentIndex())).monitor;
}

double Tgraph1dform::TotalOfCurve() const {
    return SumAll(workbench().spectra1D().Get(curves_->NameOf(CourbeAintegrerBox->currentIndex())));
}

void Tgraph1dform::EvaluateFormula() {
    const FormulaOutcome outcome = EvaluateExpression(workbench().spectra1D(), TextOf(formulaBox_));
    // The formula may have filled a spectrum that a curve shows, so the replot has to wait for the
    // evaluation.
    ReplotAll();
    files_.AutoSave(outcome.name);
    // The message comes last, so the file has been saved by the time the user reads it.
    if (const auto note = KeptPointsNote(outcome)) ShowMessage(QString::fromStdString(*note));
}

void Tgraph1dform::PrintChart() {
    PrintPage(windowTitle(), Chart1->size(), [this](QPainter& painter) { Chart1->Paint(painter); });
}

void Tgraph1dform::CopyChart() {
    auto pictures = std::make_unique<QMimeData>();
    // The clipboard gets two forms of the chart, a pixel image and a metafile drawn anew, and the
    // program that pastes can take the one it supports.
    pictures->setImageData(Chart1->grab().toImage());
    pictures->setData(kMetafileMimeType,
                      RecordMetafile(Chart1->size(), [this](QPainter& painter) { Chart1->Paint(painter); }));
    // The clipboard takes ownership of the data, hence release().
    QGuiApplication::clipboard()->setMimeData(pictures.release());
}

// Sets the flag on the four real series only; the imaginary ones keep theirs.
void Tgraph1dform::SetOnCurves(bool ChartSeries::*setting, bool value) {
    for (int curve = 0; curve < CurveSelectors::kCurves; ++curve)
        Chart1->Change().series[curve].*setting = value;
}

}  // namespace korvane
