/*
 * Times one click on the Quorin window's "ALL" button, from a workbench that holds an image and
 * three curves under the names given here.
 */
#include <QPushButton>

#include "targets.h"
#include "windows/create_forms.h"
#include "windows/quorin/quorin_form.h"

namespace korvane {
namespace {

const Target kAll("Quorin \"ALL\" on 2048 × 256", Copies(2), [](State& state) {
    Workbench workbench;
    CreateForms(workbench);
    workbench.spectra2D().Store("da12345", NoisyImage(2048, 256));
    for (const char* name : {"TrajI", "TrajD", "WhiteBeamZULF"}) {
        // A rising line, so that no point of the curves is zero.
        for (spectrepoint& point : workbench.spectra1D().NewSpectrum(name, 100).data())
            point.value = 8000 + 80 * point.x;
    }
    auto* all = workbench.form<TQuorinForm>().findChild<QPushButton*>("AllButton");
    for (auto _ : state) all->click();
});

}  // namespace
}  // namespace korvane
