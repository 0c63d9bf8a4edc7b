// The page "4D plot" of the volume window, and the controls that cut the volume and make spectra of it.
#pragma once

#include "plot/scene/volume_graph.h"
#include "widgets/radio_group.h"
#include "windows/contour/contour_page.h"

namespace korvane {

class VolumePanel : public QWidget {
public:
    /// Adds the plot and itself to the page, which then owns both.
    explicit VolumePanel(ContourPage& page);

    void Refill() { ChoixSpectre3D->Refill(); }
    /// Shows the 3D spectrum that the combo names. When there is none, the plot stays as it is.
    void LoadSpectrum3D();

    void Open3D1Click();
    void OvFOOMMFascii1Click();

private:
    /// The boxes of x, y and z.
    struct PointBoxes {
        PointBoxes(const std::array<const char*, 3>& names, const Point3D& point);
        Point3D Get() const;
        void Set(const Point3D& point) const;

        std::array<TEditReal*, 3> boxes;
    };

    struct Spin {
        int position = 0;
        int max = 100;
    };

    QLayout* PointGrid();
    QLayout* Controls();
    std::shared_ptr<const Graph> MakeGraph(QSize size) const;

    /// The spectrum that the combo names. Throws OperationError when there is none.
    const spectre& volume() const { return volumes_.Get(TextOf(ChoixSpectre3D)); }
    void Show(const std::string& name);

    void ResetClick();
    void SpinClick(int axis, int step);
    void IntegrateButtonClick();
    void ProjectButtonClick();
    void Extract3DbuttonClick();

    ContourPage& page_;
    spectlist& volumes_;
    std::shared_ptr<const T4dtype> volumeData = std::make_shared<ValueGrid>(ValueGrid::OfVolume({}));
    std::array<Spin, 3> spins_;

    PaintBox* PaintBox4D = new PaintBox("PaintBox4D", [this](QSize size) { return MakeGraph(size); });
    TurningView* view_ = new TurningView(PaintBox4D, "ScrollBar4DH", "ScrollBar4DV");
    SpectrumCombo* ChoixSpectre3D = new SpectrumCombo("ChoixSpectre3D", volumes_);
    QComboBox* CutStyleBox = Named<QComboBox>("CutStyleBox");
    RadioGroup* Xprojection = new RadioGroup("Xprojection", "axis 1", {"X", "Y", "Z"});
    RadioGroup* Yprojection = new RadioGroup("Yprojection", "axis 2", {"X", "Y", "Z"});
    PointBoxes p1_{{"XminProj", "YminProj", "ltMinProj"}, {-200, -100, -100}};
    PointBoxes p2_{{"XmaxProj", "YmaxProj", "ltMaxProj"}, {200, 100, 100}};
    PointBoxes p3_{{"XcutProj", "YcutProj", "LTcutproj"}, {0, 0, 0}};
    QCheckBox* FlipBox = CheckBox("FlipBox", "i/o", false, [this] { PaintBox4D->Replot(); });
    QCheckBox* Iso4DBox = CheckBox("Iso4DBox", "iso", false, [this] { PaintBox4D->Replot(); });
    TEditReal* IsoValueBox =
        new TEditReal("IsoValueBox", {.Value = 1, .Increment = 1, .logIncrement = true, .NbrCarac = 5});
};

}  // namespace korvane
