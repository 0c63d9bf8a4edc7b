/*
 * Shows one spectrum as an image and keeps the cursor cuts, sums and projections in step with it.
 * Clicks and the j and k keys go through ImgViewMouseDown, which stores the cursor, makes its cuts
 * and asks the workbench to redraw all windows. That request comes back as WMGraphRedraw, which
 * settles the range, builds the image and draws the lines last. Handlers that read the spectrum
 * look it up afresh through context_.Find() and return when there is none.
 */
#include "windows/image/graph2d_form.h"

#include <QKeyEvent>

#include "spectra/maps/cursor_cuts.h"
#include "widgets/layouts.h"
#include "widgets/tabs.h"
#include "windows/image/zoom_panel.h"
#include "windows/maps/map_commands.h"

namespace korvane {
namespace {

Placement PlacementOf(Tgraph2DForm::Role role) {
    return {.bounds = BoundsOf(Tile::kRight), .remembered = role == Tgraph2DForm::Role::kFirst};
}

QPoint PointAt(QPointF position) {
    return {TruncateToInt(std::floor(position.x())), TruncateToInt(std::floor(position.y()))};
}

}  // namespace

Tgraph2DForm::Tgraph2DForm(Workbench& workbench, Role role)
    : ChildWindow(workbench, "graph2DForm", "Graph2D", PlacementOf(role)) {
    SetContent(Row({Grow(ImageColumn()), ControlColumn()}));
    AddTitleItem("Graph2DTitle", "Graph2D :", "korvane");
    AddFileMenu();
    AddOperationMenu();
    AddItem(menuBar(), "PrintForm", "Print", [this] { PrintFormClick(); });

    On(ImgView, &ImageView::pressed,
       [this](Qt::MouseButton button, QPointF position) { ImgViewMouseDown(button, position); });
    On(ImgView, &ImageView::hovered, [this](QPointF position) { ImgViewMouseMove(position); });
    ImgView->setFocus();

    DrawColorScale();
    CursorsReplot();
    // The frame's redraw does not reach a window that is not in it yet.
    Tgraph2DForm::WMGraphRedraw();
}

QLayout* Tgraph2DForm::ImageColumn() {
    XcrtBox->setToolTip("Xposition");
    YCrtBox->setToolTip("Yposition");
    ZCrtBox->setToolTip("Zvalue");
    return Column({
        Row({Label("Panel9", "Spectrum"), Grow(context_.ChoixSpectre),
             ToolButton("SpeedButton2", "replot", "Redraw", [this] { DrawColorScale(); }),
             MakeQuickLoader()}),
        Grow(Row({colorBar_, Grow(ImgView)})),
        Row({"X", XcrtBox, "Y", YCrtBox, "Z", ZCrtBox,
             Button("EraseCursorsButton", "Erase cursors", [this] { EraseCursorsButtonClick(); })}),
    });
}

QLayout* Tgraph2DForm::ControlColumn() {
    // The zoom comes first: a page hands the focus to its first control, and a Z box that gets it ends
    // AutoScale.
    auto* zoom = new ZoomPanel(
        *ImgView, [this] { return QPointF(point_); }, [this] { CursorsReplot(); });
    QWidget* scale = Page(Column({zoom, zRange_}));

    TypeGraphCombo->addItems(
        {"Horizontales", "Verticales", "Curseur 1", "Curseur 2", "DiagonaleX", "DiagonaleY"});
    auto* cutMin = new TEditReal("Z1DMinBox", {.Value = 1E-5});
    auto* cutMax = new TEditReal("Z1DMaxBox", {.Value = 1});
    cutMin->setEnabled(false);
    cutMax->setEnabled(false);
    QWidget* cuts = Page(Grid({{"Type", Grow(TypeGraphCombo)}, {"Z max", cutMax}, {"Z min", cutMin}}));

    QWidget* legends = Page(Grid({
        {"X TickStep", XTickStepBox, TicksCheckBox},
        {"Y TickStep", YtickStepBox, Button("PlotTicksButton", "Plot", [this] { PlotTicksButtonClick(); })},
    }));
    return Column({
        cursors_,
        Tabs("Scale", {{"Scale", scale}, {"Color", palettes_}, {"1D cuts", cuts}}),
        Tabs("PageControl1", {{"Sums", sums_}, {"Masks", masks_}, {"Proj3D", projection_}}),
        Tabs("PageControl2",
             {{"Legends", legends}, {"Tests", Page(Row({"Rotation", RotationAngleBox, "°"}))}}),
        Row({"mini parser", MiniParserBox(workbench())}),
        kStretch,
    });
}

void Tgraph2DForm::WMGraphRedraw() {
    if (!context_.Find()) return;
    RebuildInAutoRange();
    // Overlays come last because Rebuild ends in DrawColorScale, which erases lines and ticks.
    DrawOverlays();
}

void Tgraph2DForm::BuildImage() {
    const spectre* map = context_.Find();
    if (!map) return;
    context_.ChoixSpectre->AddHint(*map);
    ImgView->SetLevels(LevelMap(*map, zRange_->scale()));
    sums_->ShowMonitorAndTotal(*map);
    // A box that the map does not cover, as can happen after a change to a smaller spectrum, has
    // its old sum cleared instead of left standing.
    Covers(*map, cursors_->box()) ? sums_->ShowBoxSum(*map, cursors_->box()) : sums_->ClearBoxSum();
}

void Tgraph2DForm::DrawColorScale() {
    ImgView->SetColours(palettes_->colours());
    ImgView->EraseLinesAndTicks();
    colorBar_->Show(palettes_->colours(), zRange_->scale());
}

void Tgraph2DForm::Rebuild() {
    if (!context_.Find()) return;
    BuildImage();
    DrawColorScale();
}

void Tgraph2DForm::RebuildInAutoRange() {
    // The range has to be settled first, since both the image levels and the colour bar read
    // zRange_->scale().
    if (const spectre* map = context_.Find()) zRange_->AutoZRange(*map);
    Rebuild();
}

void Tgraph2DForm::DrawOverlays() {
    ImgView->ShowLines(lines_);
    if (TicksCheckBox->isChecked()) UpdateTicks();
}

void Tgraph2DForm::UpdateTicks() {
    const spectre* map = context_.Find();
    // An empty map has no corners: nx() - 1 would be -1. For 100 by 50 points the last corner is
    // (99, 49), and the axes run between the x and y of these two points.
    if (!map || map->empty()) return;
    const spectrepoint& first = (*map)(0, 0);
    const spectrepoint& last = (*map)(map->nx() - 1, map->ny() - 1);
    ImgView->ShowTicks({first.x, last.x, XTickStepBox->GetValue()},
                       {first.y, last.y, YtickStepBox->GetValue()});
}

void Tgraph2DForm::ImgViewMouseDown(Qt::MouseButton button, QPointF position) {
    const spectre* map = context_.Find();
    if (!map) return;
    // Left sets cursor 0 and right sets cursor 1. Any other button moves neither, but the
    // projections and the redraw below still run.
    if (button == Qt::LeftButton || button == Qt::RightButton) {
        const int cursor = button == Qt::LeftButton ? 0 : 1;
        // The stored point is the whole index, while the cut gets the fraction too, for the drawn
        // line: a click at 12.7 draws there, and a later CursorsReplot draws at 12.
        point_ = cursorPoints_[cursor] = PointAt(position);
        CutAtCursor(*map, cursor, position);
    }
    ProjectBoxAndRedrawAll(*map);
    masks_->FollowCursors();
}

void Tgraph2DForm::ImgViewMouseMove(QPointF position) {
    const spectre* map = context_.Find();
    if (!map) return;
    const QPoint at = PointAt(position);
    const spectrepoint* point = map->Contains(at.x(), at.y()) ? &(*map)(at.x(), at.y()) : nullptr;
    XcrtBox->SetValue(point ? point->x : 0);
    YCrtBox->SetValue(point ? point->y : 0);
    if (point) ZCrtBox->SetValue(point->value);
}

void Tgraph2DForm::keyPressEvent(QKeyEvent* event) {
    if (!FormKeyPress(event->text())) ChildWindow::keyPressEvent(event);
}

bool Tgraph2DForm::FormKeyPress(const QString& key) {
    const spectre* map = context_.Find();
    const int step = key == "j" ? -1 : key == "k" ? 1 : 0;
    // An empty map must be turned away here: std::clamp needs a lower bound that is not above the
    // upper one, and nx() - 1.0 would be -1.
    if (step == 0 || !map || map->empty()) return false;

    QPointF position = cursorPoints_[0];
    // At the last column k leaves the cursor where it is: with 100 columns, 99 + 1 is held at 99.
    // The key still counts as handled.
    position.setX(std::clamp(position.x() + step, 0.0, map->nx() - 1.0));
    Guarded([&] { ImgViewMouseDown(Qt::LeftButton, position); });
    return true;
}

void Tgraph2DForm::CursorsReplot() {
    const spectre* map = context_.Find();
    if (!map) return;
    for (const int cursor : {0, 1}) CutAtCursor(*map, cursor, cursorPoints_[cursor]);
    ProjectBoxAndRedrawAll(*map);
}

void Tgraph2DForm::CutAtCursor(const spectre& map, int cursor, QPointF position) {
    // The crossing is set before the early return, so the line follows a position outside the
    // image while the panel and the cuts keep their last values.
    lines_.crossings[cursor] = position;
    const QPoint at = PointAt(position);
    // The second cursor rests on the top left edges until it is first set, and gives no cuts there.
    const bool resting = cursor == 1 && (position.x() == 0 || position.y() == 0);
    if (resting || !map.Contains(at.x(), at.y())) return;

    const spectrepoint& point = map(at.x(), at.y());
    cursors_->SetPosition(cursor, {point.x, point.y});
    cursors_->SetValue(cursor, point.value);
    StoreCursorCuts(workbench().spectra1D(), map, cursor, at.x(), at.y());
}

void Tgraph2DForm::ProjectBoxAndRedrawAll(const spectre& map) {
    // The projections are stored before the redraw goes out, so windows that show them draw the
    // new ones. WMGraphRedraw must not call this method, as each call asks for another redraw.
    if (Covers(map, cursors_->box())) StoreProjections(workbench().spectra1D(), map, cursors_->box());
    lines_.diagonal = TypeGraphCombo->currentText().startsWith("Diagonale");
    // This comes back as WMGraphRedraw, which builds the image and the sums.
    workbench().RedrawAll();
}

}  // namespace korvane
