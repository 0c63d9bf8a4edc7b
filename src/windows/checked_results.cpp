#include "windows/checked_results.h"

#include <cmath>

#include "base/text.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "spectra/result_check.h"

namespace korvane {

void RunChecked(Workspace& workspace, std::initializer_list<const spectre*> sources,
                const std::function<void()>& operation, bool zeroIsMeant, const std::string& zeroMeantFor) {
    SourceCounts counts;
    for (const spectre* source : sources) {
        if (source) counts.Add(ValueCounts::Of(*source));
    }
    spectlist* lists[] = {&workspace.spectra1D, &workspace.spectra2D, &workspace.spectra3D};
    for (spectlist* list : lists) list->RecordStored();
    operation();
    std::string faults;
    for (spectlist* list : lists) {
        for (const std::string& name : list->TakeStored()) {
            const spectre* result = list->Find(name);
            const std::string fault = result ? ResultFault(name, ValueCounts::Of(*result), counts,
                                                           zeroIsMeant || name == zeroMeantFor)
                                             : std::string();
            if (!fault.empty()) faults += (faults.empty() ? "" : "\n") + fault;
        }
    }
    if (!faults.empty()) ShowMessage(ToQt(faults));
}

bool AcceptFiniteZRange(TEditReal& min, TEditReal& max, ValueRange& accepted) {
    const ValueRange typed{min.GetValue(), max.GetValue()};
    if (std::isfinite(typed.min) && std::isfinite(typed.max)) {
        accepted = typed;
        return true;
    }
    min.SetExactValue(accepted.min);
    max.SetExactValue(accepted.max);
    ShowMessage("Z max and Z min must be finite numbers");
    return false;
}

}  // namespace korvane
