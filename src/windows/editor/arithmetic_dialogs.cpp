/*
 * Runs arithmetic on named 2D spectra for two dialogs that share one base class. The base fills
 * the operation combo from a table of functions and arranges the widgets, while each derived
 * constructor makes its own second operand and must pass it to LayOut. On Calculate, the chosen
 * row of the table gives the function, which gets the workbench's 2D list and the names read from
 * the combos.
 */
#include "windows/editor/arithmetic_dialogs.h"

#include <array>

#include "spectra/arithmetic.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"
#include "windows/checked_results.h"

namespace korvane {
namespace {

struct Arithmetic {
    const char* symbol;
    decltype(AddSpectra)* betweenSpectra;
    decltype(AddScalar)* withScalar;
};

// The row order is also the order of the combo's items, so a click turns the combo's index
// straight into a row: index 2 is "*" and gives MultiplySpectra or MultiplyByScalar.
constexpr std::array<Arithmetic, 4> kArithmetic = {{
    {"+", AddSpectra, AddScalar},
    {"-", SubtractSpectra, SubtractScalar},
    {"*", MultiplySpectra, MultiplyByScalar},
    {"/", DivideSpectra, DivideByScalar},
}};

}  // namespace

ArithmeticDialog::ArithmeticDialog(Workbench& workbench, const QString& name, const QString& caption)
    : ChildWindow(workbench, name, caption, {.bounds = {0, 0, 310, 228}}),
      spectre1(new SpectrumCombo("spectre1", workbench.spectra2D())),
      operation(Named<QComboBox>("operation")),
      spectre3(new SpectrumCombo("spectre3", workbench.spectra2D())) {
    for (const Arithmetic& arithmetic : kArithmetic) operation->addItem(arithmetic.symbol);
}

// The base constructor cannot do this, because the second operand belongs to the derived class.
// The button reaches calculerClick through a lambda, so the virtual call is made at the click, on
// the finished object.
void ArithmeticDialog::LayOut(QWidget* secondOperand) {
    secondOperand->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QLayout* buttons = Row({kStretch, Button("calculer", "Calculate", [this] { calculerClick(); }),
                            Button("annuler", "Cancel", [this] { annulerClick(); })});
    SetContent(Column({
        Panel("Panel1", Column({spectre1, Row({kStretch, operation, kStretch}), secondOperand,
                                Row({kStretch, "=", kStretch}), spectre3, kStretch, buttons})),
    }));
}

void ArithmeticDialog::ShowOperation(const QString& symbol) {
    operation->setCurrentText(symbol);
    SetNormal();
}

Tdialogaddform::Tdialogaddform(Workbench& workbench)
    : ArithmeticDialog(workbench, "dialogaddform", "2D spectra operations"),
      spectre2(new SpectrumCombo("spectre2", workbench.spectra2D())) {
    LayOut(spectre2);
}

void Tdialogaddform::calculerClick() {
    const auto calculate = kArithmetic.at(operation->currentIndex()).betweenSpectra;
    spectlist& maps = workbench().spectra2D();
    RunChecked(workbench().workspace(), {maps.Find(TextOf(spectre1)), maps.Find(TextOf(spectre2))},
               [&] { calculate(maps, TextOf(spectre1), TextOf(spectre2), TextOf(spectre3)); });
}

Tdialogscaladdform::Tdialogscaladdform(Workbench& workbench)
    : ArithmeticDialog(workbench, "dialogscaladdform", "2D spectra scalar operations"),
      scalarBox(new TEditReal("scalarBox")) {
    LayOut(scalarBox);
}

// The argument order differs from the two-spectra case: source, result and then the number, where
// the other functions take both sources before the result.
void Tdialogscaladdform::calculerClick() {
    const auto calculate = kArithmetic.at(operation->currentIndex()).withScalar;
    const double scalar = scalarBox->GetValue('n');
    spectlist& maps = workbench().spectra2D();
    // A product with 0 is 0.
    RunChecked(
        workbench().workspace(), {maps.Find(TextOf(spectre1))},
        [&] { calculate(maps, TextOf(spectre1), TextOf(spectre3), scalar); }, scalar == 0);
}

}  // namespace korvane
