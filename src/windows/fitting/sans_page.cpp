#include "windows/fitting/sans_page.h"

#include "platform/qt_text.h"
#include "widgets/layouts.h"
#include "windows/fitting/boxes.h"

namespace korvane {
namespace {

/// The one entry of "Fit data as" that has a fit.
constexpr int kDetectorBasisFit = 1;

/// Five significant digits, as in "1.2345E+05".
QString ExponentText(double value) {
    return ToQt(Localised(QString::number(value, 'E', 4).toStdString()));
}

}  // namespace

SansPage::SansPage(Workbench& workbench, ActivityPanel& activity, const MinimiserControls& minimiser)
    : workbench_(workbench), activity_(activity), minimiser_(minimiser) {
    setObjectName("TabSheet2");
    setLayout(Column({
        Row({Grow(ParametersGroup()), PlotGroups()}),
        Row({Grow(FittingGroup()), GisansGroup(), ReflectivityGroup()}),
        kStretch,
    }));
}

QGroupBox* SansPage::ParametersGroup() {
    QPushButton* start = Button("Button3", "Start FIT", [this] { activity_.Fit([this] { RunSansFit(); }); });
    start->setToolTip("Fit the I(Q) data");
    QPushButton* stop = Button("StopSANSbutton", "STOP", [this] { activity_.Stop(); });
    QPushButton* copy = Button("CopySANSvaluesButton", "<--- Copy fit values",
                               [this] { parameters_.CopySANSvaluesButtonClick(); });
    copy->setToolTip("Copy the fitted values as new starting points");
    return Group("ParametersGroup", "Physical parameters",
                 Column({parameters_.Table(), Row({start, stop, kStretch, copy}), kStretch}));
}

QLayout* SansPage::PlotGroups() {
    ObjectType = new RadioGroup("ObjectType", "Object type",
                                {"Sphere", "Disc", "Cylinder", "Cone", "Point", "DumbBell", "Wall"}, 2);
    ObjectType->SetIndex(static_cast<int>(ScatteringModel().objectShape));
    DimRadioGroup =
        new RadioGroup("DimRadioGroup", "Plot Dimension", {"1D Qr", "2D (Qx,Qy)", "3D (Qx,Qy,Qz)"});
    const QGrid grid;
    NbPtsQrBox = CountBox("NbPtsQrBox", grid.nr);
    IncQrBox = RealBox("IncQrBox", grid.dq);
    NbPtsQzBox = CountBox("NbPtsQzBox", grid.nz);
    IncQzBox = RealBox("IncQzBox", grid.dqz);
    SANSdataBox = Edit("SANSdataBox", "SANS");
    FQbox = Edit("FQbox", "Fq");
    StructureFactorBox = Edit("StructureFactorBox", "SqPY");
    MyDataBox = Edit("MyDataBox", "MyData");

    return Grid({
        {ObjectType, DimRadioGroup},
        {Group("QRangeGroup", "Q range",
               Grid({{kStretch, "Nb. Pts", "Inc :"},
                     {"Qr", NbPtsQrBox, IncQrBox},
                     {"Qz", NbPtsQzBox, IncQzBox}})),
         Group("NamesGroup", "Spectra",
               Grid({{"I(Q)", SANSdataBox},
                     {"F(Q)", FQbox},
                     {"S(Q)", StructureFactorBox},
                     {"Data", MyDataBox}}))},
        {Span(StructureFactorGroup(), 2)},
    });
}

QGroupBox* SansPage::StructureFactorGroup() {
    SigmaBox = RealBox("SigmaBox", HardSpheres().sigma);
    PackingDensityBox = RealBox("PackingDensityBox", HardSpheres().packingDensity);
    return Group(
        "StructureFactorGroup", "Structure factor (PY)",
        Grid({{"Sigma (center-center distance)", SigmaBox}, {"Packing density", PackingDensityBox}}));
}

QGroupBox* SansPage::GisansGroup() {
    nSbox = RealBox("nSbox", GrazingIncidence().substrate);
    ThetaInBox = RealBox("ThetaInBox", GrazingIncidence().thetaIn);
    Thetaclabel = Label("Thetaclabel", "0");
    Thetaclabel->setMinimumWidth(fontMetrics().horizontalAdvance(QString(kFileDigits + 2, '0')));
    dQxBox = RealBox("dQxBox", 0.02);
    dQyBox = RealBox("dQyBox", 0.04);
    return Group(
        "GisansGroup", "GISANS",
        Grid({
            {kStretch, "Nb (x1e4)", "θc", Span(Thetaclabel, 3)},
            {"Substrate", nSbox, "θ (°)", ThetaInBox, "Layer thickness", UnusedBox("EditReal7", 0)},
            {"Layer", UnusedBox("nLbox", 9.4), "dQx", dQxBox, "Roughness", UnusedBox("EditReal5", 0)},
            {"Objects", UnusedBox("nObox", 100), "dQy", dQyBox},
            {Span(Row({"Nb (1e-4 nm-1)", kStretch, "Ni 9.4 ; Si 2.07 ; SiO2 3.96 ; Al2O3 5.75"}), 6)},
        }));
}

QGroupBox* SansPage::ReflectivityGroup() {
    const Tubes tubes;
    NbFacettesBox = CountBox("NbFacettesBox", tubes.facets);
    TubesDensityBox = RealBox("TubesDensityBox", tubes.density);
    n0Box = RealBox("n0Box", tubes.matrix);
    return Group("ReflectivityGroup", "Reflectivity",
                 Grid({
                     {"Nbr facets", NbFacettesBox},
                     {"Tubes density", TubesDensityBox, "[µm-2]"},
                     {kStretch, Span("Optical index (x1e6)", 2)},
                     {"Matrix", n0Box},
                     {"Wire", UnusedBox("n1Box", 0)},
                 }));
}

QGroupBox* SansPage::FittingGroup() {
    FitDataAsBox =
        new RadioGroup("FitDataAsBox", "Fit data as",
                       {"Form factor EA", "Form factor DB", "Structure fact.", "SANS", "GISANS"}, 2);
    FitDataAsBox->SetIndex(kDetectorBasisFit);
    EcartBoxSANS = Edit("EcartBoxSANS", "0");
    StopReasonSANSbox = Label("StopReasonSANSbox", "stop reason");
    return Group("FittingGroup", "Fitting",
                 Column({FitDataAsBox, Row({"χ²", EcartBoxSANS}), StopReasonSANSbox}));
}

SansRequest SansPage::ReadSansPage() const {
    return {
        .model = parameters_.Read(static_cast<Shape>(ObjectType->index())),
        .grid = {NbPtsQrBox->value(), IncQrBox->GetValue(), NbPtsQzBox->value(), IncQzBox->GetValue()},
        .dimension = static_cast<Dimension>(DimRadioGroup->index()),
        .spheres = {SigmaBox->GetValue(), PackingDensityBox->GetValue()},
        .incidence = {nSbox->GetValue(), ThetaInBox->GetValue()},
        .dQx = dQxBox->GetValue(),
        .dQy = dQyBox->GetValue(),
        .tubes = {NbFacettesBox->value(), TubesDensityBox->GetValue(), n0Box->GetValue()},
        .intensityName = {SANSdataBox, "I(Q)"},
        .formFactorName = {FQbox, "F(Q)"},
        .structureFactorName = TextOf(StructureFactorBox),
    };
}

void SansPage::ShowCriticalAngle(double refractiveIndex) {
    Thetaclabel->setText(GeneralText(CriticalAngle(refractiveIndex)));
}

void SansPage::RunSansFit() {
    constexpr int kLogbookDigits = 9;
    const SansRequest page = ReadSansPage();
    if (FitDataAsBox->index() != kDetectorBasisFit || page.dimension == Dimension::k3D) ThrowNotImplemented();
    const std::vector<FittedQuantity> fitted = parameters_.Ticked();
    const spectlist& list =
        page.dimension == Dimension::k1D ? workbench_.spectra1D() : workbench_.spectra2D();
    const SansFit fit(page.model, fitted, list, TextOf(MyDataBox), page.dimension);

    const auto show = [&](const Minimum& reached) {
        parameters_.ShowFit(fitted, reached.x);
        EcartBoxSANS->setText(ExponentText(reached.value));
    };
    StopReasonSANSbox->clear();
    const Minimum found =
        fit.RunSansFit(minimiser_.BeginFit(), [&](const Minimum& reached, int done, int budget) {
            show(reached);
            return activity_.GoOn(done, budget);
        });
    // The fit ends on the lowest point it evaluated, stopped or not, which is the last one shown.
    show(found);
    StopReasonSANSbox->setText(StopText(found.reason, Wording::kShort));
    workbench_.RedrawAll();
    workbench_.workspace().user.AddLine(LogbookLine(found.x, kLogbookDigits, StopReasonSANSbox->text()));
}

}  // namespace korvane
