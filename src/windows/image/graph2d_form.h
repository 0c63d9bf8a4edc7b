// The 2D image window: one spectrum in false colours, and two cursors whose cuts go to the 1D list.
#pragma once

#include "plot/image/color_bar.h"
#include "windows/child_window.h"
#include "windows/image/palette_page.h"
#include "windows/image/projection_page.h"
#include "windows/image/z_range_panel.h"
#include "windows/maps/map_files.h"
#include "windows/maps/mask_page.h"
#include "windows/maps/sums_page.h"

namespace korvane {

class Tgraph2DForm : public ChildWindow {
public:
    enum class Role {
        kFirst,  ///< stands where it was in the last run
        kExtra,  ///< made by "New"
    };

    explicit Tgraph2DForm(Workbench& workbench, Role role = Role::kFirst);

protected:
    void WMGraphRedraw() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLayout* ImageColumn();
    QLayout* ControlColumn();

    // The image.
    void choixspectreChange() { CursorsReplot(); }
    void palettecomboChange() { DrawColorScale(); }
    void EraseCursorsButtonClick() { RebuildInAutoRange(); }
    void PlotTicksButtonClick() { UpdateTicks(); }
    void BuildImage();
    void DrawColorScale();
    void Rebuild();
    void RebuildInAutoRange();
    void DrawOverlays();
    void UpdateTicks();

    // The cursors. Positions count in points, as in ImageView.
    void ImgViewMouseDown(Qt::MouseButton button, QPointF position);
    void ImgViewMouseMove(QPointF position);
    /// "j" and "k" step the first cursor along its row. False for a key that has no effect.
    bool FormKeyPress(const QString& key);
    /// Makes the cuts again at the stored indices, then redraws all windows, this one included.
    void CursorsReplot();
    void CutAtCursor(const spectre& map, int cursor, QPointF position);
    void ProjectBoxAndRedrawAll(const spectre& map);

    // The menus, in graph2d_menus.cpp.
    void AddFileMenu();
    void AddReadMenu(QMenu* file);
    void AddOperationMenu();
    QWidget* MakeQuickLoader();
    /// Asks for a file, then shows its spectrum in the automatic range, with its cuts.
    void ReadAndCut(const MapReader& reader);
    /// Asks for a file, then shows its spectrum in the current range.
    void ReadAndShow(const MapReader& reader);
    void OpenBinaryFile(const std::string& path);
    void openClick();
    void save3DClick();
    void LectureFichierHADAS1Click();
    void SavetoBitmap1Click() { AskAndWriteBitmap(context_, ImgView->Bitmap()); }
    void CopyBitmapToClipboard1Click();
    void Supprimer2DClick();
    void Rotation1Click();
    void Circularsum1Click() { sums_->CalculateCircularSumButtonClick(); }
    void Extractselection1Click();
    void PrintFormClick();

    MapContext context_{workbench(), *this, [this] { choixspectreChange(); }};
    ImageView* ImgView = new ImageView("ImgView");
    ColorBar* colorBar_ = new ColorBar;
    CursorPanel* cursors_ = new CursorPanel("Panel3");
    ZRangePanel* zRange_ = new ZRangePanel([this] { CursorsReplot(); }, [this] { Rebuild(); });
    PalettePage* palettes_ = new PalettePage(*ImgView, [this] { palettecomboChange(); });
    SumsPage* sums_ = new SumsPage(context_);
    MaskPage* masks_ = new MaskPage(context_, *cursors_);
    ProjectionPage* projection_ = new ProjectionPage(context_, [this] { RebuildInAutoRange(); });
    QComboBox* TypeGraphCombo = Named<QComboBox>("TypeGraphCombo");
    QCheckBox* TicksCheckBox = CheckBox("TicksCheckBox", "Ticks");
    TEditReal* XTickStepBox = new TEditReal("XTickStepBox", {.Value = 20, .NbrCarac = 5});
    TEditReal* YtickStepBox = new TEditReal("YtickStepBox", {.Value = 20, .NbrCarac = 5});
    TEditReal* RotationAngleBox = new TEditReal("RotationAngleBox");
    TEditReal* XcrtBox = new TEditReal("XcrtBox");
    TEditReal* YCrtBox = new TEditReal("YCrtBox");
    TEditReal* ZCrtBox = new TEditReal("ZCrtBox");

    /// The indices last clicked with either button, and with each. They may lie outside the image.
    QPoint point_;
    std::array<QPoint, 2> cursorPoints_;
    CursorLines lines_;
};

}  // namespace korvane
