/*
 * Wraps a computation in a check of what it stored, and keeps NaN and infinity out of an accepted
 * Z range.
 */
#include "windows/checked_results.h"

#include <cmath>

#include "base/text.h"
#include "platform/messages.h"
#include "platform/qt_text.h"
#include "spectra/result_check.h"

namespace korvane {

void RunChecked(Workspace& workspace, std::initializer_list<const spectre*> sources,
                const std::function<void()>& operation, bool zeroIsMeant, const std::string& zeroMeantFor) {
    // The sources are counted before the operation, which may overwrite one of them with its
    // result. `results` too is made before it and asked afterwards. If the operation throws, no
    // message is shown.
    SourceCounts counts;
    for (const spectre* source : sources) {
        if (source) counts.Add(ValueCounts::Of(*source));
    }
    StoredResults results(workspace);
    operation();
    std::string message;
    for (const std::string& fault :
         results.Faults(counts, [&](const std::string& name) { return zeroIsMeant || name == zeroMeantFor; }))
        message += (message.empty() ? "" : "\n") + fault;
    if (!message.empty()) ShowMessage(ToQt(message));
}

bool AcceptFiniteZRange(TEditReal& min, TEditReal& max, ValueRange& accepted) {
    const ValueRange typed{min.GetValue(), max.GetValue()};
    if (std::isfinite(typed.min) && std::isfinite(typed.max)) {
        // Both ends are taken together or not at all, so `accepted` never mixes old and new.
        accepted = typed;
        return true;
    }
    min.SetExactValue(accepted.min);
    max.SetExactValue(accepted.max);
    ShowMessage("Z max and Z min must be finite numbers");
    return false;
}

}  // namespace korvane
