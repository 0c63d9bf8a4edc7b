/*
 * Keeps the shown map as plotData and draws it on the pages of PageControl1. LoadSpectrum takes a
 * map from the 2D list into plotData and calls Replot; the draw functions given to the boxes then
 * read plotData, the titles and the settings afresh. A finished drawing is stored in the graph
 * buffers that the copy form holds. In the other direction, a click on the contour map moves a
 * cursor, writes cuts and projections to the 1D list and asks the workbench for a redraw.
 */
#include "windows/contour/contour_page.h"

#include <QStatusTipEvent>

#include "spectra/maps/cursor_cuts.h"
#include "widgets/layouts.h"
#include "widgets/tabs.h"
#include "windows/export/copy_form.h"
#include "windows/maps/map_commands.h"

namespace korvane {
namespace {

constexpr int kSurfaceBuffer = 1;
constexpr int kContourBuffer = 2;

constexpr PlotSettingsOptions kVolumeWindowSettings{.paletteIndex = 2, .layoutControls = false};
constexpr SumsPageOptions kVolumeWindowSums{.binningStep = 20, .sumsOnLeavingCentre = false};
constexpr SumsPageOptions kContourWindowSums{.sumsOnLeavingCentre = false, .circularCut = true};

// Compares both ends of both axes exactly. The number of points plays no part: a map over 0 to 10
// with 100 points and one with 200 cover the same area.
bool CoverSameArea(const ValueGrid& a, const ValueGrid& b) {
    return std::ranges::all_of(std::array{0, 1}, [&](int axis) {
        return a.RangeOf(axis).min == b.RangeOf(axis).min && a.RangeOf(axis).max == b.RangeOf(axis).max;
    });
}

}  // namespace

// settings_ and sums_ read options_, not the parameter, which has been moved from by then. They
// may do so because options_ is declared before them and is therefore ready.
ContourPage::ContourPage(Workbench& workbench, QWidget& window, ContourPageOptions options)
    : workbench_(workbench),
      options_(std::move(options)),
      context_(workbench, window, [this] { redessiner(); }),
      settings_(new PlotSettings(options_.inVolumeWindow ? kVolumeWindowSettings : PlotSettingsOptions())),
      sums_(new SumsPage(context_, options_.inVolumeWindow ? kVolumeWindowSums : kContourWindowSums)) {
    MakePlots();
    QLayout* topBar = Row({Label("Panel9", "Spectrum"), Grow(context_.ChoixSpectre),
                           ToolButton(options_.redrawButtonName, "replot", "Redraw", options_.onRedrawButton),
                           MakeQuickLoader()});
    topBar->setContentsMargins(0, 0, 0, 0);
    plotColumn_ = Column({Panel("Panel8", topBar), Grow(PageControl1)});
    StatusBar1->setSizeGripEnabled(false);
    setLayout(Column({Grow(Row({Grow(plotColumn_), ControlColumn()})), StatusBar1}));
    layout()->setContentsMargins(0, 0, 0, 0);

    // Connected after MakePlots, because QTabWidget signals a change when its first tab is added,
    // and PageControl1Change would then run on a half-made page.
    On(PageControl1, &QTabWidget::currentChanged, [this] { PageControl1Change(); });
    On(settings_, &PlotSettings::changed, [this] { Replot(); });
    On(settings_, &PlotSettings::logToggled, [this] { LoadSpectrum(context_.name()); });
    On(settings_, &PlotSettings::moved, [this] {
        for (const Plot& plot : plots_) plot.box->ReplotInMotion();
    });
    LoadSpectrum(context_.name());
}

void ContourPage::MakePlots() {
    PaintBoxContour = new ContourBox("PaintBoxContour", [this](QSize size, const std::optional<Box>& zoom) {
        GraphBasis basis = BasisFor(plotData, size);
        basis.title = figureTitle;
        ContourOptions options = settings_->contourOptions();
        options.zoom = zoom;
        return std::make_shared<ContourGraph>(std::move(basis), options);
    });
    PaintBoxContour->setStatusTip(
        "demonstration of contour plots; click for 3D ruler, zoom (Ctrl) or cross-section (Shift)");
    On(PaintBoxContour, &ContourBox::released,
       [this](const ContourRelease& release) { PaintBoxContourMouseUp(release); });

    auto* surface = new PaintBox("PaintBoxSurface", [this](QSize size) {
        GraphBasis basis = BasisFor(plotData, size);
        basis.title = plotTitle;
        SurfaceOptions options = settings_->surfaceOptions();
        // surfaceView_ is set after this box is made, because it is built around the box. The
        // function captures `this`, and so finds the pointer when it draws.
        options.view = surfaceView_->Turned(options.view);
        return std::make_shared<SurfaceGraph>(std::move(basis), options);
    });
    surface->setStatusTip(
        "demonstration of normal 3D-plotting; click for ruler function in dead-point side and top view");
    surfaceView_ = new TurningView(surface, "ScrollBarGaucheDroite", "ScrollBarHautBas");

    PageControl1->setTabPosition(QTabWidget::West);
    Register("Contour Plots", PaintBoxContour, {PaintBoxContour, kContourBuffer, Tbuftype::kBMP, &plotData});
    Register("Surface Plot", surfaceView_, {surface, kSurfaceBuffer, Tbuftype::kSTR, &plotData});
}

void ContourPage::Register(const QString& caption, QWidget* page, const Plot& plot) {
    // Entry n of plots_ must belong to tab n, as openPlot looks up plots_ by the index of the open
    // tab. The entry is added first, so that no tab exists without its plot.
    plots_.push_back(plot);
    PageControl1->addTab(page, caption);
    On(plot.box, &PaintBox::drawn, [this, plot] { StoreBuffer(plot); });
}

void ContourPage::AddPage(const QString& caption, QWidget* page, const Plot& plot, QWidget* controls) {
    // The window is still being made, and has no stored graphs to clear.
    const QSignalBlocker silent(PageControl1);
    Register(caption, page, plot);
    PageControl1->setCurrentWidget(page);
    plotColumn_->addWidget(controls);
}

QLayout* ContourPage::ControlColumn() {
    QCheckBox* display = CheckBox("DisplayCursorsCheckBox", "Display cursors", true);
    display->setStatusTip("set fast mode on/off");
    On(display, &QCheckBox::toggled, [this](bool shown) { PaintBoxContour->ShowCursors(shown); });
    // The cast is unchecked, so CursorPanel has to keep a grid layout. rowCount() gives the first
    // row below the present ones, and the span of -1 reaches to the last column.
    auto* cursorGrid = static_cast<QGridLayout*>(cursors_->layout());
    cursorGrid->addWidget(display, cursorGrid->rowCount(), 0, 1, -1);

    QLineEdit* parser = MiniParserBox(workbench_);
    parser->setEnabled(!options_.inVolumeWindow);
    QWidget* parserPanel = Panel("Panel6", Row({"mini parser", parser}));
    parserPanel->layout()->setContentsMargins(0, 0, 0, 0);

    auto* masks = new MaskPage(context_, *cursors_, {.typedParameters = !options_.inVolumeWindow});
    return Column({
        cursors_,
        parserPanel,
        settings_,
        Tabs("PageControl3", {{"Sums", sums_}, {"Masks", masks}, {"Legends", LegendsPage()}}),
        kStretch,
    });
}

QWidget* ContourPage::LegendsPage() {
    QLineEdit* text = Edit("IOtextBox");
    auto* choice = Named<QComboBox>("SetAsCombo");
    // The order matters to LabelSetButtonClick: items 0 to 2 are indices into axisTitles_, and
    // item 3 is the figure title.
    choice->addItems({"X-axis title", "Y-axis title", "Z-axis title", "Figure Title"});
    const auto set = [=, this] { LabelSetButtonClick(choice->currentIndex(), text->text()); };
    return Page(Column({
        text,
        Row({Button("LabelSetButton", "SetAs", set), Grow(choice)}),
        Row({"Rotation", Grow(RotationAngleBox), "deg"}),
    }));
}

GraphBasis ContourPage::BasisFor(const std::shared_ptr<const ValueGrid>& data, QSize size) const {
    return {.data = data,
            .size = size,
            .font = plotFont_,
            .paletteIndex = settings_->paletteIndex(),
            .zRange = settings_->ZRangeFor(data->spread()),
            .logarithmic = settings_->logarithmic(),
            .axisTitles = axisTitles_};
}

void ContourPage::LoadSpectrum(const std::string& name) {
    const spectre* map = workbench_.spectra2D().Find(name);
    if (!map) return;
    // Most refreshes come from a click or a zoom in another window, and leave the map as it was.
    if (!plotData->IsOfMap(*map)) {
        // A new grid replaces the old one instead of overwriting it, so a graph that still holds
        // the old one through its basis keeps its data intact.
        const auto before = std::exchange(plotData, std::make_shared<ValueGrid>(ValueGrid::OfMap(*map)));
        // A zoom survives the change to another map over the same area. Over a different area, the
        // zoomed part could lie outside the new map.
        if (!CoverSameArea(*before, *plotData)) PaintBoxContour->ShowWholeMap();
    }
    Replot();
    if (!options_.inVolumeWindow) sums_->ShowMonitorAndTotal(*map);
}

void ContourPage::redessiner() {
    PaintBoxContour->EraseCursors();
    LoadSpectrum(context_.name());
}

void ContourPage::Replot() {
    settings_->FollowRange((*openPlot().data)->spread());
    for (const Plot& plot : plots_) plot.box->Replot();
}

bool ContourPage::event(QEvent* event) {
    if (event->type() != QEvent::StatusTip) return QWidget::event(event);
    StatusBar1->showMessage(static_cast<QStatusTipEvent*>(event)->tip());
    // The tip counts as handled, so it does not go on to the parent widgets.
    return true;
}

GraphBuffers& ContourPage::buffers() const {
    return workbench_.form<TCopyForm>().buffers();
}

void ContourPage::StoreBuffer(const Plot& plot) {
    buffers().Store({plot.bufferId, plot.kind, context_.window.objectName(), plot.box->graph()});
}

void ContourPage::PageControl1Change() {
    // Comes before Replot: a plot that is drawn again stores its graph, and a later clearing would
    // drop it.
    buffers().Clear();
    settings_->OfferSurfaceTab(openPlot().box != PaintBoxContour);
    Replot();
}

void ContourPage::PaintBoxContourMouseUp(const ContourRelease& release) {
    spectlist& curves = workbench_.spectra1D();
    if (release.crossSection) {
        spectre section = CrossSection(*plotData, release.from, release.at);
        // A section needs two points to make a line. The return ends the whole release: no cursor
        // moves, and no cuts or projections are stored.
        if (section.nx() < 2) return;
        curves.Store("CS", std::move(section));
    }
    const spectre* map = context_.Find();
    if (!map) return;

    // The left button moves cursor 0, the right one cursor 1. Another button moves neither, but
    // the projections and the sum below are still made from the present box.
    if (release.button == Qt::LeftButton || release.button == Qt::RightButton) {
        const int cursor = release.button == Qt::LeftButton ? 0 : 1;
        PaintBoxContour->SetCursor(cursor, release.at);
        cursors_->SetPosition(cursor, release.at);
        StoreCursorCuts(curves, *map, cursor, release.at);
    }
    // The box is read after SetPosition, so that the projections and the sum use the cursor's new
    // place.
    StoreProjections(curves, *map, cursors_->box());
    sums_->ShowBoxSum(*map, cursors_->box());
    options_.inVolumeWindow ? workbench_.RedrawAll() : workbench_.Redraw1D();
}

// The axis titles reach the plots through BasisFor. The figure title appears on the contour map,
// while the surface has plotTitle, which is not changed here.
void ContourPage::LabelSetButtonClick(int choice, const QString& text) {
    (choice < std::ssize(axisTitles_) ? axisTitles_[choice] : figureTitle) = text;
    Replot();
}

}  // namespace korvane
