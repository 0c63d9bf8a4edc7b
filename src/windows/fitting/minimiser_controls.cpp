#include "windows/fitting/minimiser_controls.h"

#include <limits>

#include "base/error.h"
#include "platform/qt_text.h"

namespace korvane {
namespace {

constexpr struct {
    const char* caption;
    const char* label;
    TOptMethod method;
} kMethods[] = {
    {"simplex", "Simplex", optSimplex},
    {"BFSG", "BFGS", optBFGS},
    {"Levenberg", "Marquart", optMarquardt},
    {"DFP", "DFP", optDFP},
};

QStringList MethodCaptions() {
    QStringList captions;
    for (const auto& method : kMethods) captions << method.caption;
    return captions;
}

}  // namespace

MinimiserControls::MinimiserControls()
    : toleranceBox(new TEditReal("toleranceBox", {.Value = FitSettings().tolerance})),
      IterMaxBox(SpinBox("IterMaxBox", FitSettings().iterations, 0)),
      RadioGroup1(new RadioGroup("RadioGroup1", "Optimization Method", MethodCaptions(), 2)),
      LogBox(CheckBox("LogBox", "Log", true)),
      log(Named<QPlainTextEdit>("log")) {
    RadioGroup1->SetIndex(3);
    log->setLineWrapMode(QPlainTextEdit::NoWrap);
    log->setUndoRedoEnabled(false);
}

FitSettings MinimiserControls::BeginFit() const {
    FitSettings settings{kMethods[RadioGroup1->index()].method, toleranceBox->GetValue(),
                         IterMaxBox->value()};
    log->clear();
    if (LogBox->isChecked())
        settings.log = [this](const std::string& line) { log->appendPlainText(ToQt(line)); };
    return settings;
}

QString MinimiserControls::methodLabel() const {
    return kMethods[RadioGroup1->index()].label;
}

QString StopText(TOptStopReason reason, Wording wording) {
    const bool isFull = wording == Wording::kFull;
    switch (reason) {
        case OptResSmallGrad:
            return isFull ? "C Norm(Grad) < gradient tolerance" : "C Norm(Grad) < grad tol.";
        case OptResSmallStep: return isFull ? "X step < Tolerance" : "Xstep < Tolerance";
        case OptResZeroStep: return "Zero x step";
        case OptResBigLambda: return "Big Lambda";
        case OptResMaxIter: return isFull ? "Iterations > Max. Iterations" : "Iter > Max.Iter";
        case OptResConverged: return "Converged";
        case OptResStopped: return "Stopped";
        case OptResSingular: return "Singular";
        case OptResNotFound: break;
    }
    return {};
}

std::string LogbookLine(const TVector& values, int digits, const QString& stopText) {
    QString line;
    for (const double value : values) line += GeneralText(value, digits) + '\t';
    return (line + '\t' + stopText).toStdString();
}

void ThrowNothingFitted() {
    throw OperationError("There are no fitted values yet");
}

}  // namespace korvane
