/*
 * Puts the Quorin window together from three tabs, two working pages and a read-only manual, and
 * adds its menus. The window does no calculation and holds no state of its own; it only hands the
 * workspace to the pages.
 */
#include "windows/quorin/quorin_form.h"

#include <QPlainTextEdit>
#include <QTabWidget>

#include "widgets/layouts.h"
#include "windows/quorin/processing_page.h"
#include "windows/quorin/simulation_page.h"

namespace korvane {
namespace {

constexpr const char* kInstructions =
    "1°/ Mesurer une trajectoire du KLOV et la sauvegarder (en ASCII)\n"
    "2°/ Découper un nombre entier de périodes dans la \n"
    "trajectoire et graduer les axes X (en ms)\n"
    "Partir d'une trajectoire \"montante\"\n"
    "3°/ Noter les abscisses MAmin et MAmax ";

}  // namespace

TQuorinForm::TQuorinForm(Workbench& workbench)
    : ChildWindow(workbench, "QuorinForm", "Quorin", {.bounds = {0, 0, 467, 500}}) {
    auto* instructions = Named<QPlainTextEdit>("ManuelMemo", kInstructions);
    instructions->setReadOnly(true);

    auto* pages = Named<QTabWidget>("PageControl1");
    // Both pages get the same workspace, so a spectrum that one stores by name can be looked up by
    // the other without going through this window.
    pages->addTab(new SimulationPage(workbench.workspace()), "Simulation");
    pages->addTab(new ProcessingPage(workbench.workspace()), "DataProcessing");
    pages->addTab(instructions, "Manuel");
    SetContent(Column({pages}));

    AddTitleItem("uorin1", "Quorin", "quorin");
    QMenu* file = AddMenu(menuBar(), "File1", "File");
    AddItem(file, "OpenWhiteBeamSpectrum1", "Open White Beam Spectrum");
    AddItem(file, "Saveparameters1", "Save parameters");
    AddItem(menuBar(), "Calculate1", "Calculate");
}

}  // namespace korvane
