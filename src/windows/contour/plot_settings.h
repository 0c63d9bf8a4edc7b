// The tabs "Scale", "Color", "Surface" and "Contour": how the plots of a window are drawn.
#pragma once

#include <QSlider>
#include <QTabWidget>

#include "plot/graphs/contour_graph.h"
#include "plot/scene/surface_graph.h"
#include "widgets/controls.h"
#include "widgets/edit_real.h"

namespace korvane {

struct PlotSettingsOptions {
    int paletteIndex = 1;
    /// Whether "Color scale" and "Ortho" are offered.
    bool layoutControls = true;
};

class PlotSettings : public QWidget {
    Q_OBJECT

public:
    explicit PlotSettings(const PlotSettingsOptions& options);

    int paletteIndex() const { return palettecombo->currentIndex(); }
    bool logarithmic() const { return ZlogCheckBox->isChecked(); }
    /// That of the data under "AutoScale", else the typed one.
    ValueRange ZRangeFor(const ValueSpread& spread) const;
    ContourOptions contourOptions() const;
    /// The angles of its view are left to the caller.
    SurfaceOptions surfaceOptions() const;

    /// Under "AutoScale", the Z boxes show this range.
    void FollowRange(const ValueSpread& spread);
    /// Offers the tab "Surface" in place of "Contour", or the reverse.
    void OfferSurfaceTab(bool surface);

signals:
    void changed();
    /// One of a quick series of changes.
    void moved();
    void logToggled();

private:
    QWidget* ScalePage(bool withColorScale);
    QWidget* ColorPage();
    QWidget* SurfacePage();
    QWidget* ContourTab(bool withOrtho);
    QCheckBox* Switch(const QString& name, const QString& caption, bool checked, const QString& hint = {});
    void AutoScaleCheckBoxClick();
    void MoveLight(int azimuthSteps, int heightSteps);
    /// False, with a message and the boxes put back, when a box holds NaN or an infinity: the palette would
    /// have no ends, and the map one colour.
    bool AcceptTypedRange();

    ValueSpread followed_;
    ValueRange accepted_{0, 100};
    int lightAzimuth = Light().lightAzimuth;
    int lightHeight = Light().lightHeight;
    QTabWidget* Scale = nullptr;

    TEditReal* ZminBox = new TEditReal("ZminBox", {.Value = 0, .NbrCarac = 14});
    TEditReal* ZmaxBox = new TEditReal("ZmaxBox", {.Value = 100, .NbrCarac = 14});
    QCheckBox* ZlogCheckBox = Switch("ZlogCheckBox", "Z Log ", false);
    QCheckBox* AutoScaleCheckBox = Switch("AutoScaleCheckBox", "AutoScale", true);
    QCheckBox* ColorScaleCheckBox = nullptr;

    QComboBox* palettecombo = Named<QComboBox>("palettecombo");
    QCheckBox* InvertedColor =
        Switch("InvertedColor", "Inverted", true, "reverse colour scheme (only for style 2)");
    QLineEdit* lightPosition_ = Edit("Edit1");
    TEditReal* ContrastBox = new TEditReal("ContrastBox", {.Value = 1, .NbrCarac = 4});

    QSlider* ScaleBar;
    QSlider* ScaleSy;
    QSlider* ScaleSz;
    QComboBox* ComboStyle = Named<QComboBox>("ComboStyle");
    QComboBox* ComboFrame = Named<QComboBox>("ComboFrame");
    QCheckBox* PerspectiveCheckBox =
        Switch("PerspectiveCheckBox", "Perspective", true, "set perspective on/off");

    QCheckBox* fast_ = Switch("CheckBox7", "Fast", true, "set fast mode on/off");
    QCheckBox* grid_ = Switch("CheckBox2", "Grid", false, "set grid on/off");
    QCheckBox* HeightLineCheckBox = Switch("HeightLineCheckBox", "HeightLine", false, "set grid on/off");
    TEditReal* HeightLine = new TEditReal("HeightLine", {.Value = 50});
    QSlider* ScaleSyContour;
};

}  // namespace korvane
