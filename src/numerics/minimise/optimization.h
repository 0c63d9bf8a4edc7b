// The minimiser as one object: a method, its settings, and the point from which the next run goes on.
#pragma once

#include "numerics/minimise/methods.h"

namespace korvane {

enum TOptMethod : std::uint8_t { optSimplex, optMarquardt, optBFGS, optDFP, optConjGradFR, optConjGradPR };
enum TNumericGradMethod : std::uint8_t { numRichardson, numDifference };

class TOptimization {
public:
    /// Whatever else an objective needs, it captures.
    using ObjectiveFunction = std::function<double(const TVector& parameters, const TVector& constants)>;

    /// Runs the method from VariableParameters, and leaves the result there. Does nothing without an
    /// objective. Nothing else carries over from one run to the next.
    void Recalculate();

    TOptStopReason StopReason() const { return last_.reason; }
    int IterationsDone() const { return last_.iterations; }
    double FinalValue() const { return last_.value; }
    /// As the last quasi-Newton or Marquardt run left it.
    const TMatrix& Covariance() const { return covariance_; }

    const TVector& VariableParameters() const { return last_.x; }
    const TVector& ConstantParameters() const { return constants_; }
    TOptMethod OptimizationMethod() const { return method_; }
    TNumericGradMethod NumericGradMethod() const { return gradMethod_; }
    const MinimiseOptions& options() const { return options_; }

    /// Whether the last of the setters below changed a value, with no run since.
    bool Dirty() const { return dirty_; }
    void SetDirty(bool dirty) { dirty_ = dirty; }
    void SetVariableParameters(const TVector& values) { Copy(last_.x, values); }
    void SetConstantParameters(const TVector& values) { Copy(constants_, values); }
    void SetOptimizationMethod(TOptMethod method) { Change(method_, method); }
    void SetMaxIterations(int count) { Change(options_.MaxIterations, count); }
    void SetTolerance(double tolerance) { Change(options_.Tolerance, tolerance); }
    void SetGradTolerance(double tolerance) { Change(options_.GradTolerance, tolerance); }
    void SetLambda0(double damping) { Change(options_.Lambda0, damping); }
    void SetSoftSearch(bool soft) { Change(options_.SoftSearch, soft); }
    /// Takes effect at the next SetGradientFunction(nullptr).
    void SetNumericGradMethod(TNumericGradMethod method) { Change(gradMethod_, method); }

    // These leave Dirty alone. An empty derivative routine stands for the numeric one.
    void SetObjective(ObjectiveFunction objective) { objective_ = std::move(objective); }
    void SetVerbose(LineSink log) { options_.Verbose = std::move(log); }
    void SetGradientFunction(GradientRoutine gradient);
    void SetJacobianFunction(JacobianRoutine jacobian);
    /// The parameters that the objective does not read; see MinimiseOptions.
    void SetUnusedParameters(std::vector<bool> unused) { options_.Unused = std::move(unused); }
    /// Whether the end test judges where the next runs end; see MinimiseOptions.
    void SetJudgeTheEnd(bool judge) { options_.JudgeTheEnd = judge; }

private:
    template <typename Value>
    void Change(Value& setting, Value value) {
        dirty_ = setting != value;
        setting = value;
    }

    void Copy(TVector& own, const TVector& values) {
        dirty_ = &own != &values;
        own = values;
    }

    Minimum RunMethod(const ScalarField& f);

    ObjectiveFunction objective_;
    TVector constants_;
    TOptMethod method_ = optSimplex;
    TNumericGradMethod gradMethod_ = numRichardson;
    MinimiseOptions options_;
    Minimum last_;
    TMatrix covariance_;
    bool dirty_ = false;
};

}  // namespace korvane
