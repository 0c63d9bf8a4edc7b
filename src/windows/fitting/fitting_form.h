// The fitting window: its four pages, its menus and its status line.
#pragma once

#include <functional>

#include "windows/child_window.h"
#include "windows/fitting/minimiser_controls.h"

namespace korvane {

class ActivityPanel;
class FormulaPage;
class SansPage;
struct PlotCall;

class TFittingForm : public ChildWindow {
    Q_OBJECT

public:
    explicit TFittingForm(Workbench& workbench);

signals:
    /// A computed volume has been put into the 3D list.
    void volumeStored();

private:
    using PlotCommand = std::function<void(const PlotCall&)>;

    void AddFormulaMenus();
    void AddPlotMenu();
    void AddDistributionsMenu();
    void AddGisansMenu();
    void AddDevelopmentMenu();

    /// A handler that reads the "SANS - GISANS" page and runs the command.
    Handler Plot(const PlotCommand& command);
    /// The same, with the status "Calculating...".
    Handler SlowPlot(const PlotCommand& command);

    MinimiserControls minimiser_;
    ActivityPanel* activity_;
    FormulaPage* formulaPage_;
    SansPage* sansPage_;
};

}  // namespace korvane
