#include "windows/fitting/sans_parameters.h"

#include "platform/qt_text.h"
#include "widgets/layouts.h"
#include "windows/fitting/minimiser_controls.h"

namespace korvane {
namespace {

constexpr struct {
    const char* label;
    const char* hint = "";
} kRows[kParameterCount] = {
    {"ω", "rotation around (Oy) in degrees"},
    {"χ", "sample tilt in degrees"},
    {"Radius", "radius of the sphere or the cylinder (nm)"},
    {"Length", "length of the cylinder (in nm)"},
    {"Diameter", "diameter of the end of the dumbells"},
    {"Thickness", "thickness of the end of the dumb bells"},
    {"Contrast 1"},
    {"Contrast 2"},
    {"δθ"},
    {"λ"},
    {"norm"},
    {"ω M", "Angle d'Euler sphérique"},
    {"χ M", "Angle d'Euler spherique"},
    {"Contrast M"},
};

QStringList InEveryRow(const QString& text) {
    return QStringList(kParameterCount, text);
}

QStringList DefaultValues() {
    QStringList lines;
    for (const double value : ScatteringModel().values) lines << GeneralText(value);
    return lines;
}

MemoColumn* Memo(const QString& name, const QString& role, const QStringList& lines, int characters) {
    return new MemoColumn(name, role, lines, kParameterCount, characters);
}

CheckColumn* Checks(const QString& name) {
    return new CheckColumn(name, InEveryRow({}), kParameterCount, 0);
}

QLayout* RowLabels() {
    std::vector<QLabel*> labels;
    for (const auto& [text, hint] : kRows) {
        labels.push_back(new QLabel(text));
        labels.back()->setToolTip(hint);
    }
    return LabelColumn(labels);
}

}  // namespace

SansParameters::SansParameters()
    : MemoParams(Memo("MemoParams", "Physical parameters", DefaultValues(), 9)),
      FitSANSparamCheckListBox(Checks("FitSANSparamCheckListBox")),
      distributions_{Checks("DistrParamsCheckList"), Memo("SigmaParams", "fvwm", InEveryRow("0"), 7),
                     Memo("NbPtsParams", "Pts", InEveryRow("5"), 3),
                     Memo("MultParams", "Mult", InEveryRow("2"), 3)},
      FitSANSparamDistBox(Checks("FitSANSparamDistBox")),
      OutputSANSMemo(Memo("OutputSANSMemo", "Fitted values", {}, 9)),
      OutputSANSsigmaMemo(Memo("OutputSANSsigmaMemo", "Fitted widths", {}, 9)) {}

QLayout* SansParameters::Table() const {
    const auto& [flags, widths, points, multipliers] = distributions_;
    return Grid({
        {kStretch, kStretch, "Fit", "Dst", "fvwm", "Fit", "Pts", "Mult", Span("Output parameters", 2)},
        {RowLabels(), Grow(MemoParams), FitSANSparamCheckListBox, flags, Grow(widths), FitSANSparamDistBox,
         points, multipliers, Grow(OutputSANSMemo), Grow(OutputSANSsigmaMemo)},
    });
}

ScatteringModel SansParameters::Read(Shape shape) const {
    ScatteringModel model{.objectShape = shape};
    for (int row = 0; row < kParameterCount; ++row) {
        model.values[row] = MemoParams->NumberAt(row);
        model.distributions[row] = distributions_.Read(row);
    }
    return model;
}

std::vector<FittedQuantity> SansParameters::Ticked() const {
    std::vector<FittedQuantity> ticked;
    for (const CheckColumn* column : {FitSANSparamCheckListBox, FitSANSparamDistBox}) {
        for (int row = 0; row < kParameterCount; ++row) {
            if (column->IsChecked(row)) ticked.push_back({ParameterCode(row), column == FitSANSparamDistBox});
        }
    }
    return ticked;
}

void SansParameters::SetValue(ParameterCode code, double value) {
    MemoParams->SetLine(code, GeneralText(value));
}

void SansParameters::ShowFit(const std::vector<FittedQuantity>& fitted, const TVector& values) {
    sansFitCodes = fitted;
    fittedValues_ = values;
    for (MemoColumn* output : {OutputSANSMemo, OutputSANSsigmaMemo}) output->SetLines(InEveryRow({}));
    WriteFit(*OutputSANSMemo, *OutputSANSsigmaMemo);
}

void SansParameters::CopySANSvaluesButtonClick() {
    if (sansFitCodes.empty()) ThrowNothingFitted();
    WriteFit(*MemoParams, *distributions_.distrFwhm);
}

void SansParameters::WriteFit(MemoColumn& values, MemoColumn& widths) const {
    constexpr int kDigits = 4;
    for (std::size_t i = 0; const auto& [code, isWidth] : sansFitCodes)
        (isWidth ? widths : values).SetLine(code, GeneralText(fittedValues_[i++], kDigits));
}

}  // namespace korvane
