// The contour map and the surface of a 2D spectrum with all their controls and menus: the whole of the
// contour window, and the larger part of the volume window.
#pragma once

#include <QBoxLayout>
#include <QMenuBar>
#include <QStatusBar>

#include "plot/graphs/contour_box.h"
#include "plot/graphs/graph_buffers.h"
#include "windows/contour/plot_settings.h"
#include "windows/contour/turning_view.h"
#include "windows/maps/map_files.h"
#include "windows/maps/mask_page.h"
#include "windows/maps/sums_page.h"

namespace korvane {

struct ContourPageOptions {
    /// The volume window has fewer readers and controls, and a click there redraws every window.
    bool inVolumeWindow = false;
    QString redrawButtonName;
    Handler onRedrawButton;
};

class ContourPage : public QWidget {
public:
    /// A plot on one of the pages, and how it is stored for export.
    struct Plot {
        PaintBox* box;
        int bufferId;
        Tbuftype::Kind kind;
        /// What it shows. The owner replaces it at each load.
        const std::shared_ptr<const ValueGrid>* data;
    };

    ContourPage(Workbench& workbench, QWidget& window, ContourPageOptions options);

    /// "Open" is named OpenMenu, for a window that has more to read.
    void AddMenus(QMenuBar* bar);
    /// Adds a page and opens it. The controls go under all pages.
    void AddPage(const QString& caption, QWidget* page, const Plot& plot, QWidget* controls);

    MapContext& context() { return context_; }
    const PlotSettings& settings() const { return *settings_; }
    /// What the window's controls ask of any plot of these data.
    GraphBasis BasisFor(const std::shared_ptr<const ValueGrid>& data, QSize size) const;

    /// Shows the 2D spectrum of that name. When there is none, the plots stay as they are.
    void LoadSpectrum(const std::string& name);
    /// Erases the cursors, and loads the spectrum that the combo names.
    void redessiner();
    /// Draws all plots anew, and puts the open page's range in the Z boxes.
    void Replot();

protected:
    bool event(QEvent* event) override;

private:
    void MakePlots();
    void Register(const QString& caption, QWidget* page, const Plot& plot);
    QLayout* ControlColumn();
    QWidget* LegendsPage();
    QWidget* MakeQuickLoader();
    void AddOpenMenu(QMenuBar* bar);
    void AddSaveMenu(QMenuBar* bar);
    void AddOperationMenu(QMenuBar* bar);
    void AddEditMenu(QMenuBar* bar);

    const Plot& openPlot() const { return plots_[PageControl1->currentIndex()]; }
    GraphBuffers& buffers() const;
    void StoreBuffer(const Plot& plot);
    void PageControl1Change();
    void PaintBoxContourMouseUp(const ContourRelease& release);
    void LabelSetButtonClick(int choice, const QString& text);

    void ShowRead(const std::string& name);
    void Extractselection1Click();
    void WorkingDirectoryMenuClick();
    void Copygraph1Click();
    void Font1Click();

    Workbench& workbench_;
    const ContourPageOptions options_;
    MapContext context_;
    std::shared_ptr<const Tdatatype> plotData = std::make_shared<ValueGrid>(ValueGrid::OfMap({}));
    std::vector<Plot> plots_;  // In the order of the pages.
    std::array<QString, 3> axisTitles_{"X-axis", "Y-axis", "Z-axis"};
    QString plotTitle = "My plot";
    QString figureTitle;
    QFont plotFont_ = font();
    QString getFolder;

    QTabWidget* PageControl1 = Named<QTabWidget>("PageControl1");
    QBoxLayout* plotColumn_ = nullptr;
    ContourBox* PaintBoxContour = nullptr;
    TurningView* surfaceView_ = nullptr;
    CursorPanel* cursors_ = new CursorPanel("PnlPos");
    PlotSettings* settings_;
    SumsPage* sums_;
    TEditReal* RotationAngleBox = new TEditReal("RotationAngleBox");
    QStatusBar* StatusBar1 = Named<QStatusBar>("StatusBar1");
};

}  // namespace korvane
