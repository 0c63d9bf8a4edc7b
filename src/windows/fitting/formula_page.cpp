/*
 * Fits a typed formula to a chosen curve or image, or computes it once from the start values. Both
 * commands first copy the page into a Request, then compute the function and its difference from
 * the data under the two names given, and finish in ShowResults, which redraws the windows. A fit
 * also keeps its parameters in fitted_, from which the copy button can refill the start values.
 * The number box governs how many parameter rows there are, and the check list and memo follow it.
 */
#include "windows/fitting/formula_page.h"

#include "platform/qt_text.h"
#include "widgets/layouts.h"
#include "windows/checked_results.h"
#include "windows/fitting/boxes.h"

namespace korvane {
namespace {

// Each parameter is known by one letter, so there can be no more parameters than letters.
constexpr int kMostParameters = kParameterLetters.size();
constexpr int kSpreadRows = 3;
// A double needs at most 17 significant digits to be read back exactly, so nothing is lost in the
// memo or the logbook.
constexpr int kAllDigits = 18;

SpectrumCombo* Combo(const QString& name, const spectlist& list, const QString& text) {
    auto* combo = new SpectrumCombo(name, list);
    combo->setEditText(text);
    return combo;
}

/// Four decimals, or four significant digits where that says more.
QString StartValueText(double value) {
    constexpr int kDigits = 4;
    // Small values would lose digits in fixed form: 0.0012346 would become 0.0012, while the
    // general form keeps 0.001235. Zero has no significant digits to save and takes the fixed
    // form.
    return value == 0 || std::abs(value) >= 0.1 ? FixedText(value, kDigits) : GeneralText(value, kDigits);
}

}  // namespace

FormulaPage::FormulaPage(Workbench& workbench, ActivityPanel& activity, const MinimiserControls& minimiser)
    : workbench_(workbench),
      activity_(activity),
      minimiser_(minimiser),
      MyFunction(Edit("MyFunction", "A*exp(-sqr(X-B)/C)*exp(-sqr(Y-B)/C)")),
      ChoixDim(new RadioGroup("ChoixDim", "Spectra dimension", {"1D", "2D", "3D"}, 3)),
      ChoixSpectre{Combo("ChoixSpectre1D", workbench.spectra1D(), "PH"),
                   Combo("ChoixSpectre2D", workbench.spectra2D(), "ACUP"),
                   Combo("ChoixSpectre3D", workbench.spectra3D(), "DATA3D")},
      paramnumberbox(Named<QSpinBox>("paramnumberbox")),
      CheckListBox1(new CheckColumn("CheckListBox1", {"A", "B", "C"}, kMostParameters, 3)),
      Memo1(new MemoColumn("Memo1", "Initial Values", {"50", "60", "8000"}, kMostParameters, 11)),
      distributions_{new CheckColumn("DistrCheckListBox", {"sA", "sB", "sC"}, kSpreadRows, 3),
                     new MemoColumn("MemoSigma", "FWHM", {"0", "0", "0"}, kSpreadRows, 6),
                     new MemoColumn("MemoNbPts", "Pts", {"5", "5", "5"}, kSpreadRows, 3),
                     new MemoColumn("MemoMult", "Mult", {"2", "2", "2"}, kSpreadRows, 3)},
      Memo2(Named<QPlainTextEdit>("Memo2")),
      EcartBox(new TEditReal("EcartBox", {.NbrCarac = 15})),
      StopReasonBox(Label("StopReasonBox", "stop reason")),
      MyFunctionSpectrum(Edit("MyFunctionSpectrum", "FitFunc")),
      DiffSpectrum(Edit("DiffSpectrum", "DiffFunc")) {
    setObjectName("TabSheet1");
    paramnumberbox->setRange(1, kMostParameters);
    // Set before the change handler is connected, so the three start values are not edited while
    // the page is being built.
    paramnumberbox->setValue(CheckListBox1->count());
    // Every parameter is fitted: the ticks would promise a choice that the fit does not make.
    CheckListBox1->setEnabled(false);
    On(paramnumberbox, &QSpinBox::valueChanged, [this] { paramnumberboxChange(); });
    ChoixDim->OnChange([this] { FillSpectrumCombos(); });
    FillSpectrumCombos();
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    EcartBox->setText("EcartBox");
    EcartBox->setPalette({});

    QLayout* logPane = Column(
        {Row({"Iteration       Difference      Param.", kStretch, minimiser.LogBox}), Grow(minimiser.log)});
    QLayout* outputPane = Column({"Output parameters", Grow(Memo2)});
    QLayout* body =
        Row({FitControls(), Grow(Column({Row({ParameterTable(), Grow(outputPane)}), Grow(logPane)}))});
    constexpr int kGutterPixels = 12;
    body->setSpacing(kGutterPixels);
    setLayout(Column({Row({"Function", Grow(MyFunction)}), Grow(body)}));
}

QLayout* FormulaPage::FitControls() {
    return Column({
        ChoixDim,
        Group("SpectraGroup", "Spectra",
              Grid({{"1D", Grow(ChoixSpectre[0])}, {"2D", ChoixSpectre[1]}, {"3D", ChoixSpectre[2]}})),
        minimiser_.RadioGroup1,
        Grid({
            {"Tolerance", minimiser_.toleranceBox},
            {"Nb. max iter", minimiser_.IterMaxBox},
            {"Out function", MyFunctionSpectrum},
            {"Diff. spectr.", DiffSpectrum},
        }),
        Row({Button("PlotButton", "PLOT", [this] { PlotButtonClick(); }),
             Button("FitBouton", "START FIT", [this] { FitBoutonClick(); }),
             Button("StopButton", "STOP", [this] { activity_.Stop(); })}),
        Row({"Difference", Grow(EcartBox)}),
        StopReasonBox,
        kStretch,
    });
}

QLayout* FormulaPage::ParameterTable() {
    QPushButton* copy = Button("CopyButton", "<--- Copy Fit Values", [this] { CopyButtonClick(); });
    copy->setToolTip("Copy the fitted values as new starting points");
    // The names bind to the members of DistributionColumns by position. Three of them have the
    // same type, so reordering the struct would swap columns here without a compile error.
    const auto& [flags, widths, points, multipliers] = distributions_;
    return Column({
        Row({"Nb.parameters", paramnumberbox, kStretch}),
        Row({
            Column({"Fit Y/N", CheckListBox1}),
            Column({"Initial Values", Memo1}),
            Column({Grid({{"Distrib", "FWHM", "Pts", "Mult"}, {flags, widths, points, multipliers}}), copy,
                    kStretch}),
        }),
        kStretch,
    });
}

void FormulaPage::FitBoutonClick() {
    // The whole command runs inside Fit, so a fit started while another is running is refused
    // before the page is read or any result cleared.
    activity_.Fit([this] {
        const Request request = ReadFitPage();
        const auto& [list, names] = request.output;
        FormulaFit fit(request.model, list.Get(request.dataName), request.dimension);
        // Asked before the fit starts, so that a full list is found out now and not after a long
        // computation.
        list.RequireRoomFor({names[0], names[1]});
        // Taken now because the user can choose another method while the fit lets events through.
        const QString method = minimiser_.methodLabel();

        StopReasonBox->clear();
        // Each step passes its count and budget to GoOn, whose answer tells the fit whether to
        // carry on. The intermediate minimum is not used.
        const Minimum found = fit.LancerFit(
            minimiser_.BeginFit(),
            [this](const Minimum&, int done, int budget) { return activity_.GoOn(done, budget); });
        // Replaced only once the fit has returned, so a fit that throws leaves the previous values
        // for the copy button.
        fitted_ = found.x;
        StopReasonBox->setText(StopText(found.reason, Wording::kFull));
        ShowFittedValues(method);
        // A difference of 0 is a model that meets its data. The data may have gone while the fit ran: the fit
        // works on its own copy of them.
        RunChecked(
            workbench_.workspace(), {list.Find(request.dataName)},
            [&] { ShowResults(std::move(fit).ComputeFitSpectra(fitted_, request.output)); }, false, names[1]);
        // Comes after the stop reason is shown, because the logbook line takes its text from that
        // label.
        workbench_.workspace().user.AddLine(LogbookLine(fitted_, kAllDigits, StopReasonBox->text()));
    });
}

// Leaves fitted_ alone, so after a plot the copy button still gives the values of the last fit.
// The status panel is not involved either.
void FormulaPage::PlotButtonClick() {
    const Request request = ReadFitPage();
    const spectre& data = request.output.list.Get(request.dataName);
    double sumOfSquares = 0;
    RunChecked(
        workbench_.workspace(), {&data},
        [&] { sumOfSquares = PlotFormula(request.model, data, request.dimension, request.output); }, false,
        request.output.names[1]);
    ShowResults(sumOfSquares);
}

FormulaPage::Request FormulaPage::ReadFitPage() {
    // Brings the combos up to date with the lists before a spectrum name is read from them.
    FillSpectrumCombos();
    FormulaModel model{.formula = TextOf(MyFunction)};
    // Only as many lines as there are parameters are read, so surplus lines in the memo do no
    // harm. A line that is missing or not a number ends the command here.
    for (int row = 0; row < paramnumberbox->value(); ++row) model.fitParams.push_back(Memo1->NumberAt(row));
    // All three rows are read whatever the number of parameters, so each needs a valid width and
    // multiplier even when it is not ticked.
    for (int row = 0; row < kSpreadRows; ++row) model.distributions[row] = distributions_.Read(row);

    // The index of the button is used as the dimension and also picks the combo, so buttons,
    // combos and the enumeration must keep the same order.
    const auto dimension = static_cast<Dimension>(ChoixDim->index());
    // With 3D refused here, the choice of list below has only two cases.
    if (dimension == Dimension::k3D) ThrowNotImplemented();
    // Both names are checked while the Request is being built, so a blank one is refused before
    // anything is computed.
    return {
        model,
        dimension,
        TextOf(ChoixSpectre[ChoixDim->index()]),
        {dimension == Dimension::k1D ? workbench_.spectra1D() : workbench_.spectra2D(),
         {ResultName(MyFunctionSpectrum, "Out function")(), ResultName(DiffSpectrum, "Diff. spectr.")()}}};
}

void FormulaPage::ShowResults(double sumOfSquares) {
    EcartBox->SetValue(sumOfSquares);
    workbench_.RedrawAll();
}

void FormulaPage::ShowFittedValues(const QString& method) {
    // Lines are appended, so the results of earlier fits stay above for comparison.
    Memo2->appendPlainText("Parameters given by " + method);
    for (const double value : fitted_) Memo2->appendPlainText(GeneralText(value, kAllDigits));
}

void FormulaPage::FillSpectrumCombos() {
    for (int index = 0; SpectrumCombo * combo : ChoixSpectre) {
        combo->Refill();
        // Only the combo of the chosen dimension can be used; the others are refilled all the
        // same.
        combo->setEnabled(index++ == ChoixDim->index());
    }
}

void FormulaPage::paramnumberboxChange() {
    const int count = paramnumberbox->value();
    QStringList values = Memo1->lines();
    // Goes from the last row upwards, so that removing one does not shift those still to be
    // removed.
    for (int row = CheckListBox1->count() - 1; row >= count; --row) {
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete CheckListBox1->takeItem(row);
        // The memo is edited freely and may have fewer lines than there are parameters.
        if (row < values.size()) values.removeAt(row);
    }
    for (int row = CheckListBox1->count(); row < count; ++row) {
        CheckListBox1->AddRow(QChar(kParameterLetters[row]));
        // Fills the gap so that the new line lands in its own row. Going from 3 to 5 parameters
        // with only "50" and "60" in the memo first adds an empty third line, then "0" in rows 3
        // and 4.
        if (values.size() < row) values.resize(row);
        values.insert(row, "0");
    }
    Memo1->SetLines(values);
}

void FormulaPage::CopyButtonClick() {
    if (fitted_.empty()) ThrowNothingFitted();
    // Parameters added since the fit keep their start values.
    QStringList values = Memo1->lines();
    // Cuts or pads the lines to the present number of parameters.
    values.resize(paramnumberbox->value());
    // Stops at the shorter of the two: with three fitted values and five parameters the last two
    // lines stay, and with two parameters the third fitted value is left out.
    for (int row = 0; row < std::min(values.size(), qsizetype(fitted_.size())); ++row)
        values[row] = StartValueText(fitted_[row]);
    Memo1->SetLines(values);
}

}  // namespace korvane
