/*
 * Puts the four pages, the shared status panel and the menus together, and turns menu items into
 * commands. Formula items call the formula page directly. Plot items pass through Plot, which
 * reads the SANS page at the moment of the click and runs the command under RunChecked; SlowPlot
 * wraps the same handler in the panel's "Calculating..." status. The formula and SANS pages share
 * one set of minimiser controls, and both report to the same panel.
 */
#include "windows/fitting/fitting_form.h"

#include <QTabWidget>

#include "fitting/scattering/form_factor_plots.h"
#include "widgets/layouts.h"
#include "windows/checked_results.h"
#include "windows/fitting/formula_page.h"
#include "windows/fitting/magnetisation_page.h"
#include "windows/fitting/model_plots.h"

namespace korvane {
namespace {

// Formulas for the "Standard functions" menu. In the Gaussians the width parameter is the full
// width at half height: at X = B + C/2 the exponent is -2.355²/8 = -0.693, which leaves A/2. The
// Lorentzian differs: its C is half the full width, and its height at X = B is A/C, not A.
constexpr struct {
    const char* name;
    const char* caption;
    // Stays null for a shape that has no formula to offer; AddFormulaMenus tests for this.
    const char* formula = nullptr;
} kStandardFunctions[] = {
    {"Gaussian1D", "Gaussian 1D", "A*exp(-sqr(X-B)/2/sqr(C/2.355))"},
    {"G1G21", "G1 + G2", "A*exp(-sqr(X-B)/2/sqr(C/2.355))+D*exp(-sqr(X-E)/2/sqr(M/2.355))"},
    {"G1G2G31", "G1 + G2 + G3",
     "A*exp(-sqr(X-B)/2/sqr(C/2.355))+D*exp(-sqr(X-E)/2/sqr(M/2.355))+N*exp(-sqr(X-O)/2/sqr(P/2.355))"},
    {"Lorentzian1D1", "Lorentzian 1D", "A*C/(sqr(X-B)+sqr(C))"},
    {"xG1xL1", "x * G + (1-x) * L", "A*exp(-sqr(X-B)/2/sqr(C/2.355))+D*E/(sqr(X-M)+sqr(E))"},
    {"Gaussian2D1", "Gaussian 2D", "A*exp(-sqr(X-B)/2/sqr(C/2.355))*exp(-sqr(Y-D)/2/sqr(E/2.355))"},
    {"Disque1", "Disque"},
    {"Cylindre1", "Cylindre"},
    {"Sphere1", "Sphere"},
};

// The caption is both the text of the menu item and the end of the stored result's name, so
// changing it also renames the result. The code selects the parameter whose distribution is
// plotted.
constexpr struct {
    const char* name;
    const char* caption;
    const char* word;
    ParameterCode code;
} kDistributionPlots[] = {
    {"w1", "w", "omega", kOmega},
    {"chi1", "chi", "chi", kChi},
    {"rayon1", "radius", "radius", kRadius},
    {"length1", "length", "length", kLength},
    {"dtheta1", "dtheta", "dtheta", kDivergence},
    {"lambda1", "lambda", "lambda", kWavelength},
};

constexpr const char* kManual =
    "omega = wires orientation wrt beam\n"
    "chi       = wires orientation wrt beam\n"
    "radius  = radius of the wires\n"
    "length  = length of the wires\n"
    "contrast = optimal contrast\n"
    "dtheta  = incoming beam divergence\n"
    "lambda = incoming wavelength\n"
    "________________________\n"
    "SLD     Nbn     NbM\n"
    "Fe        8.0       5.0\n"
    "Co        2.2      4.1\n"
    "Ni         9.4      1.5      \n"
    "Si         2.07\n"
    "SiO2    3.96 \n"
    "Al2O3  5.75\n"
    "________________________";

QWidget* ManualPage() {
    auto* page = Named<QWidget>("TabSheet3");
    page->setLayout(
        Column({Grow(Named<QPlainTextEdit>("Memo3", kManual)), Label("Label10", "Output parameters")}));
    return page;
}

/// A menu bar shows an item's picture or its text, never both, so a heading takes two items.
void AddHeading(QMenuBar* bar, const QString& name, const QString& icon, const QString& caption) {
    // The suffix keeps the object names of the two items apart.
    AddItem(bar, name + "Picture", {})->setIcon(Icon(icon));
    AddItem(bar, name, caption);
}

void AddUnusedPopup(QWidget* form) {
    auto* popup = Named<QMenu>("PopupMenu1", form);
    AddItem(popup, "Undo1", "&Undo")->setShortcut({"Ctrl+Z"});
    AddItem(popup, "Redo1", "&Redo ")->setShortcut({"Ctrl+Y"});
}

}  // namespace

// The members are initialised in the order of their declaration in the class. The pages take
// references to the minimiser controls and the panel, so both must stay declared before the pages.
TFittingForm::TFittingForm(Workbench& workbench)
    : ChildWindow(workbench, "FittingForm", "FittingForm", {.bounds = {0, 0, 666, 402}, .remembered = true}),
      activity_(new ActivityPanel(workbench)),
      formulaPage_(new FormulaPage(workbench, *activity_, minimiser_)),
      sansPage_(new SansPage(workbench, *activity_, minimiser_)) {
    auto* pages = Named<QTabWidget>("PageControl2");
    pages->addTab(formulaPage_, "Fitting");
    pages->addTab(sansPage_, "SANS - GISANS");
    pages->addTab(ManualPage(), "Manual");
    pages->addTab(new MagnetisationPage(workbench.workspace(), *activity_), "Magnetic form factor");
    pages->setCurrentWidget(sansPage_);
    // The panel sits below the tabs rather than in one of them, so the status stays in view
    // whichever page is in front.
    SetContent(Column({Grow(pages), activity_}));

    // Items appear in the bar in the order of these calls, so each heading must come just before
    // the menus it introduces.
    AddHeading(menuBar(), "Fitting1", "fit", "Fitting :");
    AddFormulaMenus();
    AddHeading(menuBar(), "SANS1", "scattering", "SANS :");
    AddPlotMenu();
    AddItem(AddMenu(menuBar(), "Fit1", "Fit"), "Plotdifference1", "Plot difference");
    AddDistributionsMenu();
    AddGisansMenu();
    AddItem(menuBar(), "Magnetism1", "Magnetism");
    AddDevelopmentMenu();
    AddUnusedPopup(this);
}

void TFittingForm::AddFormulaMenus() {
    AddItem(AddMenu(menuBar(), "CalculateMenu", "Calculate"), "Calculate1", "Calculate function",
            [this] { formulaPage_->PlotButtonClick(); });
    AddItem(menuBar(), "Lancerfit1", "Start fit", [this] { formulaPage_->FitBoutonClick(); });
    AddItem(menuBar(), "STOP1", "STOP");

    QMenu* menu = AddMenu(menuBar(), "StandardFunctionsMenu", "Standard functions");
    for (const auto& preset : kStandardFunctions) {
        // Holding the preset by reference is sound because the table has static storage and
        // outlives every menu item.
        const Handler choose = [this, &preset] { formulaPage_->SetFormula(preset.formula); };
        // A shape without a formula gets an empty handler. Calling SetFormula with its null
        // pointer would blank the function box.
        AddItem(menu, preset.name, preset.caption, preset.formula ? choose : nullptr);
    }
}

// Items made with SlowPlot show "Calculating..." until the command ends; those made with Plot
// leave the status as it is. The commands receive everything they need through the PlotCall, so
// adding one takes only a line here.
void TFittingForm::AddPlotMenu() {
    QMenu* menu = AddMenu(menuBar(), "PlotMenu", "PLOT");
    AddItem(menu, "Plotformfactoreigenaxis1", "< | F(Q) | ² >     (eigenaxis)",
            SlowPlot(Plotformfactoreigenaxis1Click));
    AddItem(menu, "PlotFormFactordetectorbasis1", "< | F(Q) | ² >     (detector basis)",
            SlowPlot(PlotFormFactordetectorbasis1Click))
        ->setShortcut({"Ctrl+F"});
    AddItem(menu, "AnalyticalSQPercusYevick1", "Analytical S(Q) (Percus-Yevick)",
            Plot(AnalyticalSQPercusYevick1Click))
        ->setShortcut({"Ctrl+S"});
    AddItem(menu, "DiffusescatteringFQFQ1", "Diffuse scattering : <|F(Q)|²> - |<F(Q)>|²",
            SlowPlot(DiffusescatteringFQFQ1Click));
    AddItem(menu, "PlotFQxSQ1", "I(Q) = < | F(Q) | ² > x S(Q)", SlowPlot(PlotFQxSQ1Click))
        ->setShortcut({"Ctrl+I"});
    menu->addSeparator();
    AddItem(menu, "FQeigenaxis1", "magnetic < | F(Q) | ² >   (detector basis)", SlowPlot(FQeigenaxis1Click));
    AddItem(menu, "FnQFmQdetectorbasis1", "< | Fn(Q) + Fm(Q) | ² >   (detector basis)",
            SlowPlot(FnQFmQdetectorbasis1Click));
    menu->addSeparator();
    AddItem(menu, "SQxlambdagate1", "S(Q) x lambda gate", Plot(SQxlambdagate1Click));
}

void TFittingForm::AddDistributionsMenu() {
    QMenu* menu = AddMenu(menuBar(), "DistributionsMenu", "Distributions");
    for (const auto& row : kDistributionPlots) {
        AddItem(menu, row.name, row.caption, Plot([&row](const PlotCall& call) {
                    // The name comes from the caption, not from the word: the first row stores
                    // "Distr_w", although PlotDistribution is given "omega". The row is captured
                    // by reference, which the static table allows.
                    call.workspace.spectra1D.Store(std::string("Distr_") + row.caption,
                                                   PlotDistribution(call.model, row.code, row.word));
                }));
    }
}

void TFittingForm::AddGisansMenu() {
    QMenu* menu = AddMenu(menuBar(), "GisansMenu", "GISANS");
    // Qt menus do not show the tool tips of their items unless told to, and the reflectivity item
    // below has one.
    menu->setToolTipsVisible(true);
    AddItem(menu, "PlotRandT1", "R and T (1D)", Plot(PlotRandT1Click));
    AddItem(menu, "Reflectivityresolution1", "Specular reflectivity (2D)",
            SlowPlot(Reflectivityresolution1Click))
        ->setToolTip("including the convolution by the resolution");
    AddItem(menu, "DWBAburied1", "DWBA buried", SlowPlot(DWBAburied1Click))->setShortcut({"Ctrl+B"});
    AddItem(menu, "DWBAsurface", "DWBA surface", SlowPlot(DWBAsurfaceClick))->setShortcut({"Ctrl+D"});
    menu->addSeparator();
    AddItem(menu, "DWBAburiedmagnetic1", "DWBA buried magnetic");
    AddItem(menu, "DWBAsurfacemagnetic1", "DWBA surface magnetic");
    AddItem(AddMenu(menu, "TestsMenu", "Tests"), "PlotARandAT1", "Plot AR² and AT²", Plot(PlotARandAT1Click));
}

void TFittingForm::AddDevelopmentMenu() {
    QMenu* menu = AddMenu(menuBar(), "DevelopmentMenu", "Development");
    AddItem(menu, "Reflectioninsideacylinder1", "Calc reflexion inside a cylinder",
            Plot(Reflectioninsideacylinder1Click));
    AddItem(menu, "avecSQvectoriel1", "avec S(Q) vectoriel", Plot(avecSQvectoriel1Click));
}

// A model is computed from the page's numbers alone, so any result of NaN, infinities or nothing but 0 is
// told.
Handler TFittingForm::Plot(const PlotCommand& command) {
    // Nothing is read when the menu is built. The handler keeps its own copy of the command, and
    // each click reads the page afresh, so a plot uses the numbers as they stand at that moment.
    return [this, command] {
        RunChecked(workbench().workspace(), {}, [&] {
            // The PlotCall is a temporary that lasts only for this call, so a command must not
            // keep a reference to it. Its last member lets a command announce a stored volume
            // without knowing the window, whose signal it emits.
            command({sansPage_->ReadSansPage(), workbench().workspace(), *sansPage_, activity_->progress(),
                     [this] { emit volumeStored(); }});
        });
    };
}

Handler TFittingForm::SlowPlot(const PlotCommand& command) {
    // The checked handler is built once and kept inside the new one. It runs within Calculate, so
    // the status is restored even when reading the page or computing throws. Calculate does not
    // hold the running flag that RunAlone does, so such a command must not call GoOn.
    return [this, plot = Plot(command)] { activity_->Calculate(plot); };
}

}  // namespace korvane
