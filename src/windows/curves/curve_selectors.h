// The 1D window's four curves: which spectrum each shows, at what scale, in what colour.
#pragma once

#include <array>

#include "plot/chart_1d.h"
#include "widgets/perbox.h"
#include "widgets/spectrum_combo.h"

namespace korvane {

/// Curves are numbered from 0 here: curve k is the chart's series k, and its imaginary part series k + 4.
class CurveSelectors : public QWidget {
public:
    static constexpr int kCurves = 4;

    /// Starts with the spectra of the first four slots, and resets the scales and colours of every 1D window.
    CurveSelectors(spectlist& list, TChart1D& chart);

    /// The name in the curve's box, which need not name a spectrum.
    std::string NameOf(int curve) const;
    /// Names a spectrum in the curve's box and plots it.
    void Show(int curve, const std::string& name);

    /// Plots every curve again whose box names a spectrum.
    void ReplotCurves();

    /// Deletes the curve's spectrum, and shows that of slot 1 in its place.
    void DeleteCurve(int curve);
    /// Deletes every 1D spectrum but the cursor cuts and projections. Nothing is replotted.
    void DeleteAll();

    void EditStyles();

protected:
    void customEvent(QEvent* event) override;

private:
    void WMPerbox(const PerboxMessage& message);
    void cocourbe1Change(int curve);
    void ReplotCurve(const spectre& spectrum, int curve);
    void ClearImaginaryIfDeleted(int curve);

    // Shared by all 1D windows.
    static inline std::array<QColor, ChartModel::kSeriesCount> curveColours;
    static inline std::array<int, kCurves> curveScale;

    spectlist& list_;
    TChart1D& chart_;
    std::array<SpectrumCombo*, kCurves> cocourbe{};
    std::array<Tperbox*, kCurves> perbox{};
    std::array<std::string, kCurves> plottedNames_;
};

/// "A" to "D".
QString CurveLetter(int curve);

}  // namespace korvane
