/*
 * Keeps the drawing settings of a page in the controls themselves; the plots ask for them as
 * ContourOptions, SurfaceOptions and a Z range when they draw. Changes go out as signals: changed
 * for a redraw, moved from the sliders of the surface, and logToggled for the log switch.
 * FollowRange brings the range of the shown data back into the Z boxes, and accepted_ keeps a
 * range to fall back on when a typed value is not finite.
 */
#include "windows/contour/plot_settings.h"

#include <cmath>

#include "widgets/gauge.h"
#include "widgets/layouts.h"
#include "widgets/spin_button.h"
#include "widgets/tabs.h"
#include "windows/checked_results.h"

namespace korvane {
namespace {

// Both numbers must match the places of the tabs in the list that the constructor gives to Tabs.
constexpr int kSurfaceTab = 2;
constexpr int kContourTab = 3;
constexpr int kDegreesPerLightStep = 5;
/// Below it, the aspect factor would be 0 or less.
constexpr int kFlattestPosition = -50;

// Position 0 gives 1, 11 gives 2, and 1000 about 91.9. Below zero the factor falls to 1 - 50/51,
// about 0.02, at -50, and stays there down to the slider's end at -100.
double AspectFactor(int position) {
    return 1 + std::max(position, kFlattestPosition) / (position >= 0 ? 11.0 : 51.0);
}

}  // namespace

PlotSettings::PlotSettings(const PlotSettingsOptions& options)
    : ScaleBar(Gauge("ScaleBar", 50, 250, 100, [this] { emit moved(); })),
      ScaleSy(Gauge("ScaleSy", 1, 100, 10, [this] { emit moved(); })),
      ScaleSz(Gauge("ScaleSz", 2, 18, 10, [this] { emit moved(); })),
      ScaleSyContour(Gauge("ScaleSyContour", -100, 1000, 0, [this] { emit changed(); })) {
    Scale = Tabs("Scale", {{"Scale", ScalePage(options.layoutControls)},
                           {"Color", ColorPage()},
                           {"Surface", SurfacePage()},
                           {"Contour", ContourTab(options.layoutControls)}});
    setLayout(Column({Scale}));
    layout()->setContentsMargins(0, 0, 0, 0);
    // Needs the items that ColorPage added while the tabs were made. It comes before the
    // connections below, so that the preset is not signalled as a change.
    palettecombo->setCurrentIndex(options.paletteIndex);
    OfferSurfaceTab(false);
    AutoScaleCheckBoxClick();
    MoveLight(0, 0);

    for (QComboBox* combo : {palettecombo, ComboStyle, ComboFrame}) {
        On(combo, &QComboBox::currentIndexChanged, [this] { emit changed(); });
    }
    for (TEditReal* box : {ZminBox, ZmaxBox}) {
        // Answers Enter, not each edit, so FollowRange can write to the boxes without setting off
        // another redraw.
        On(box, &QLineEdit::returnPressed, [this] {
            if (AcceptTypedRange()) emit changed();
        });
    }
    for (TEditReal* box : {HeightLine, ContrastBox})
        On(box, &QLineEdit::returnPressed, [this] { emit changed(); });
    On(ZlogCheckBox, &QCheckBox::toggled, [this] { emit logToggled(); });
    On(AutoScaleCheckBox, &QCheckBox::toggled, [this] { AutoScaleCheckBoxClick(); });
}

// Is called from default member initialisers, before the constructor's body, so it must not use
// members that are initialised later.
QCheckBox* PlotSettings::Switch(const QString& name, const QString& caption, bool checked,
                                const QString& hint) {
    QCheckBox* box = CheckBox(name, caption, checked, [this] { emit changed(); });
    box->setStatusTip(hint);
    return box;
}

QWidget* PlotSettings::ScalePage(bool withColorScale) {
    ZminBox->setToolTip("Z min");
    ZmaxBox->setToolTip("Z max");
    QBoxLayout* switches = Column({ZlogCheckBox, AutoScaleCheckBox});
    // When it is not offered, the pointer stays null, which contourOptions takes as switched on.
    if (withColorScale) {
        ColorScaleCheckBox = Switch("ColorScaleCheckBox", "Color scale", true);
        switches->addWidget(ColorScaleCheckBox);
    }
    return Page(Column({Row({"Z", Grow(ZminBox), Grow(ZmaxBox)}), switches}));
}

QWidget* PlotSettings::ColorPage() {
    for (const GraphPalette& palette : kGraphPalettes) palettecombo->addItem(palette.name);
    QWidget* azimuth = SpinButton(
        "UpDown2", [this](int step) { MoveLight(step, 0); }, Qt::Horizontal);
    QWidget* height = SpinButton("UpDown3", [this](int step) { MoveLight(0, step); });
    azimuth->setStatusTip("select orientation of light source");
    height->setStatusTip("select height of light source");
    lightPosition_->setStatusTip("shows position of light source");
    lightPosition_->setReadOnly(true);
    lightPosition_->setAlignment(Qt::AlignCenter);
    return Page(Column({
        Row({Grow(palettecombo), InvertedColor}),
        Group("LightSourceGroup", "Light source",
              Row({azimuth, Grow(lightPosition_), height, "Contrast", ContrastBox})),
    }));
}

QWidget* PlotSettings::SurfacePage() {
    // The items must follow the order of SurfaceStyle, and those of ComboFrame the order of
    // FrameKind, because surfaceOptions casts the index to the enum.
    ComboStyle->addItems({"outline only", "points", "lineX", "lineY", "openwire", "flat", "lighting"});
    ComboStyle->setCurrentIndex(static_cast<int>(SurfaceStyle::kFlat));
    ComboFrame->addItems({"no frame", "axis", "box", "ticks", "full"});
    ComboFrame->setCurrentIndex(static_cast<int>(FrameKind::kFull));
    QWidget* page = Page(Grid({
        {"Zoom", Grow(ScaleBar), "Style", ComboStyle},
        {"Yfac", ScaleSy, "Frame", ComboFrame},
        {"Zfac", ScaleSz, kStretch, PerspectiveCheckBox},
    }));
    page->setObjectName("TabSurface");
    return page;
}

QWidget* PlotSettings::ContourTab(bool withOrtho) {
    QBoxLayout* aspect = Row({"Aspect ratio", Grow(ScaleSyContour)});
    if (withOrtho) aspect->addWidget(Button("OrthoButton", "Ortho", [this] { ScaleSyContour->setValue(0); }));
    QWidget* page = Page(Column({Grid({{fast_, grid_}, {HeightLineCheckBox, HeightLine}}), aspect}));
    page->setObjectName("TabContour");
    return page;
}

ValueRange PlotSettings::ZRangeFor(const ValueSpread& spread) const {
    if (AutoScaleCheckBox->isChecked()) return {spread.dataZmin, spread.dataZmax};
    const ValueRange typed{ZminBox->GetValue(), ZmaxBox->GetValue()};
    // One bad box discards both typed ends: 5 and NaN give accepted_, not a mixture.
    // AcceptTypedRange does not cover this case, as another control can cause a redraw before
    // Enter is pressed in the box.
    return std::isfinite(typed.min) && std::isfinite(typed.max) ? typed : accepted_;
}

bool PlotSettings::AcceptTypedRange() {
    return AcceptFiniteZRange(*ZminBox, *ZmaxBox, accepted_);
}

ContourOptions PlotSettings::contourOptions() const {
    return {
        .colorScaleOn = !ColorScaleCheckBox || ColorScaleCheckBox->isChecked(),
        .inverted = InvertedColor->isChecked(),
        .fast = fast_->isChecked(),
        .grid = grid_->isChecked(),
        .heightLine = HeightLineCheckBox->isChecked() ? std::optional(HeightLine->GetValue()) : std::nullopt,
        .aspect = AspectFactor(ScaleSyContour->value())};
}

SurfaceOptions PlotSettings::surfaceOptions() const {
    // The sliders hold whole numbers: 150 on ScaleBar is a zoom of 1.5, and 10 on ScaleSy or
    // ScaleSz is a factor of 1.
    return {.view = {.perspective = PerspectiveCheckBox->isChecked(), .zoom = ScaleBar->value() / 100.0},
            .style = static_cast<SurfaceStyle>(ComboStyle->currentIndex()),
            .frame = static_cast<FrameKind>(ComboFrame->currentIndex()),
            .yFactor = ScaleSy->value() / 10.0,
            .zFactor = ScaleSz->value() / 10.0,
            .light = {lightAzimuth, lightHeight, ContrastBox->GetValue()}};
}

void PlotSettings::FollowRange(const ValueSpread& spread) {
    // Kept even while "AutoScale" is off, so that switching it on can show the range of the
    // present data at once.
    followed_ = spread;
    if (!AutoScaleCheckBox->isChecked()) return;
    ZminBox->SetExactValue(spread.dataZmin);
    ZmaxBox->SetExactValue(spread.dataZmax);
    accepted_ = {spread.dataZmin, spread.dataZmax};
}

void PlotSettings::OfferSurfaceTab(bool surface) {
    // Read before the tabs change, because QTabWidget moves to another tab when the open one is
    // hidden. With "Contour" open at 3, offering the surface ends at 2; an open "Scale" or "Color"
    // stays open.
    const bool wasOpen = Scale->currentIndex() >= kSurfaceTab;
    Scale->setTabVisible(kSurfaceTab, surface);
    Scale->setTabVisible(kContourTab, !surface);
    if (wasOpen) Scale->setCurrentIndex(surface ? kSurfaceTab : kContourTab);
}

void PlotSettings::AutoScaleCheckBoxClick() {
    for (TEditReal* box : {ZminBox, ZmaxBox}) box->setEnabled(!AutoScaleCheckBox->isChecked());
    FollowRange(followed_);
}

void PlotSettings::MoveLight(int azimuthSteps, int heightSteps) {
    // Adding 360 keeps the remainder from going negative: one step back from 0 gives 355, and one
    // step on from 355 gives 0. The height does not wrap but stops at -90 and 90.
    lightAzimuth = (lightAzimuth + kDegreesPerLightStep * azimuthSteps + 360) % 360;
    lightHeight = std::clamp(lightHeight + kDegreesPerLightStep * heightSteps, -90, 90);
    lightPosition_->setText(QString("%1 / %2").arg(lightAzimuth).arg(lightHeight));
    emit changed();
}

}  // namespace korvane
