/*
 * Ties four name boxes to the chart's series. Every way of choosing a spectrum ends in
 * cocourbe1Change(), which looks the name up in the list and, if it is there, fills the curve's
 * real and imaginary series from it. Scales and colours are static and shared by all 1D windows,
 * so each change reads them afresh. Deleting works on the list first and then repairs the boxes
 * and series that still refer to what has gone.
 */
#include "windows/curves/curve_selectors.h"

#include <algorithm>

#include "platform/qt_text.h"
#include "plot/chart_dialogs.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace korvane {
namespace {

/// Black, red, blue and dark green; then aqua, fuchsia, yellow and navy for the imaginary parts.
constexpr std::array<QRgb, ChartModel::kSeriesCount> kStartColours = {0x000000, 0xFF0000, 0x0000FF, 0x007F00,
                                                                      0x00FFFF, 0xFF00FF, 0xFFFF00, 0x00007F};

/// The first four are also what the curves fall back on.
constexpr std::array<std::string_view, 6> kKeptSpectra = {"C1H", "C1V", "C2H", "C2V", "PH", "PV"};

// An empty slot gives an empty name.
std::string NameInSlot(const spectlist& list, int slot) {
    return list.AtSlot(slot) ? list.AtSlot(slot)->name : std::string();
}

void Fill(ChartSeries& series, PlottedSeries&& data, QColor colour) {
    series.data = std::move(data);
    series.style.LineColor = colour;
    // New data drops the error bars; they have to be calculated again after each replot.
    series.hasErrors = false;
}

}  // namespace

QString CurveLetter(int curve) {
    return QChar('A' + curve);
}

CurveSelectors::CurveSelectors(spectlist& list, TChart1D& chart) : list_(list), chart_(chart) {
    std::ranges::copy(kStartColours, curveColours.begin());
    // Scales and colours must be set before the loop, whose Show() calls already plot with them.
    curveScale.fill(Tperbox::kUnscaled);

    QVBoxLayout* column = Column({});
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    setLayout(column);
    for (int curve = 0; curve < kCurves; ++curve) {
        const QString number = QString::number(curve + 1);
        cocourbe[curve] = new SpectrumCombo("cocourbe" + number, list);
        perbox[curve] = new Tperbox("perbox" + number, curve + 1, *this);
        column->addWidget(cocourbe[curve]);
        column->addWidget(perbox[curve]);
        On(cocourbe[curve], &QComboBox::currentTextChanged, [this, curve] { cocourbe1Change(curve); });
        // The name already shown may be picked again, for a spectrum that has changed since.
        On(cocourbe[curve], &QComboBox::activated, [this, curve] { cocourbe1Change(curve); });
        chart.Change().series[curve].style.LineColor = curveColours[curve];
        // Slots count from 1 and curves from 0, so curve 2 starts with slot 3.
        Show(curve, NameInSlot(list, curve + 1));
    }
}

std::string CurveSelectors::NameOf(int curve) const {
    return TextOf(cocourbe[curve]);
}

void CurveSelectors::Show(int curve, const std::string& name) {
    cocourbe[curve]->Select(name);
    // Called directly because the box signals only a change of text: showing the same name again
    // after its spectrum was reloaded would otherwise plot nothing.
    cocourbe1Change(curve);
}

void CurveSelectors::ReplotCurves() {
    for (int curve = 0; curve < kCurves; ++curve) cocourbe1Change(curve);
}

void CurveSelectors::cocourbe1Change(int curve) {
    // Another window may have changed the scale or the colour.
    perbox[curve]->Reflect(curveScale[curve], curveColours[curve]);

    const spectre* spectrum = list_.Find(NameOf(curve));
    // A name that isn't in the list, such as one half typed, leaves the real points of the last
    // plot standing.
    if (!spectrum) return ClearImaginaryIfDeleted(curve);
    ReplotCurve(*spectrum, curve);
    cocourbe[curve]->AddHint(*spectrum);
    // The X axis takes its title from curve A alone.
    if (curve == 0) chart_.Change().XAxis.Title = ToQt(spectrum->typX);
}

void CurveSelectors::ReplotCurve(const spectre& spectrum, int curve) {
    // Remembers the spectrum behind the plotted points, which the box may no longer name.
    plottedNames_[curve] = spectrum.name;
    ChartModel& model = chart_.Change();
    PlottedCurve plotted = PlotCurve(spectrum, Tperbox::FactorOf(curveScale[curve]), model.XAxis.LogScale);
    Fill(model.series[curve], std::move(plotted.real), curveColours[curve]);
    // Imaginary parts lie four series further on: curve 1 fills series 1 and 5.
    Fill(model.series[curve + kCurves], std::move(plotted.imaginary), curveColours[curve + kCurves]);
}

void CurveSelectors::ClearImaginaryIfDeleted(int curve) {
    if (!list_.Find(plottedNames_[curve])) chart_.Change().series[curve + kCurves].data = {};
}

void CurveSelectors::customEvent(QEvent* event) {
    if (event->type() == WM_PERBOX) Guarded([&] { WMPerbox(static_cast<PerboxMessage&>(*event)); });
}

void CurveSelectors::WMPerbox(const PerboxMessage& message) {
    // The scale messages must be sorted out first, since their lParam is a scale and could equal
    // kShow or kHide. A wParam of kScaleOffset + 3 means curve 2; in the other messages 3 alone
    // does.
    if (message.wParam > PerboxMessage::kScaleOffset) {
        const int curve = message.wParam - PerboxMessage::kScaleOffset - 1;
        curveScale[curve] = message.lParam;
        cocourbe1Change(curve);
    } else if (message.lParam == PerboxMessage::kShow || message.lParam == PerboxMessage::kHide) {
        chart_.Change().series[message.wParam - 1].Active = message.lParam == PerboxMessage::kShow;
    }
}

void CurveSelectors::DeleteCurve(int curve) {
    list_.DeleteByName(NameOf(curve));
    // Plots an empty spectrum first, because Show() would leave the deleted one's points in place
    // if it found nothing to plot.
    ReplotCurve({}, curve);
    Show(curve, NameInSlot(list_, 1));
}

void CurveSelectors::DeleteAll() {
    for (int slot = 1; slot <= spectlist::kSlots; ++slot) {
        // A copy, as the name is still compared with the boxes after its spectrum has been
        // deleted.
        const std::string name = NameInSlot(list_, slot);
        if (!list_.AtSlot(slot) || std::ranges::count(kKeptSpectra, name) > 0) continue;
        list_.DeleteSlot(slot);
        for (int curve = 0; curve < kCurves; ++curve) {
            // Each curve has its own fallback: A returns to "C1H", D to "C2V".
            if (NameOf(curve) == name) cocourbe[curve]->Select(std::string(kKeptSpectra[curve]));
        }
    }
    for (int curve = 0; curve < kCurves; ++curve) ClearImaginaryIfDeleted(curve);
}

void CurveSelectors::EditStyles() {
    const auto styles = RunSeriesWizard(chart_, kCurves);
    if (!styles) return;
    for (int curve = 0; curve < kCurves; ++curve) {
        chart_.Change().series[curve].style = (*styles)[curve];
        // Every replot takes its colour from there.
        curveColours[curve] = (*styles)[curve].LineColor;
        perbox[curve]->Reflect(curveScale[curve], curveColours[curve]);
    }
}

}  // namespace korvane
