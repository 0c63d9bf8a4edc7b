/*
 * Runs two modal dialogs that start from the chart's current settings and return what the user
 * chose; the chart stays as it was, and applying the result is left to the caller. Both block in
 * Run, but they collect their results differently. The axis controls are read once after OK, while
 * the dialog still owns them. The series rows write each edit at once into a local vector, which
 * is dropped on Cancel.
 */
#include "plot/chart_dialogs.h"

#include <QColorDialog>
#include <QDialogButtonBox>

#include "platform/qt_text.h"
#include "widgets/controls.h"
#include "widgets/edit_real.h"
#include "widgets/layouts.h"

namespace korvane {
namespace {

/// A modal dialog with OK and Cancel.
class SettingsDialog : public QDialog {
public:
    SettingsDialog(QWidget& parent, const QString& name, const QString& title) : QDialog(&parent) {
        setObjectName(name);
        setWindowTitle(title);
        setCursor(Qt::ArrowCursor);
    }

    // Setting the layout makes the dialog the parent of the content's widgets, so they can still
    // be read after this returns, until the dialog is destroyed. Call it once per dialog: Qt does
    // not replace a layout already set.
    bool Run(QLayout* content) {
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        setLayout(Column({content, buttons}));
        layout()->setSpacing(10);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        return exec() == Accepted;
    }
};

class AxisControls {
public:
    // The limit fields start from the range on display, not from the stored limits, so clearing
    // Automatic without typing keeps the current view.
    AxisControls(const QString& letter, const ChartAxis& axis, ValueRange shown)
        : title_(Edit(letter + "Title", axis.Title)),
          automatic_(CheckBox(letter + "AutoSizing", "Automatic limits", axis.AutoSizing)),
          min_(new TEditReal(letter + "Min", {.Value = shown.min, .NbrCarac = 16})),
          max_(new TEditReal(letter + "Max", {.Value = shown.max, .NbrCarac = 16})),
          logarithmic_(CheckBox(letter + "LogScale", "Logarithmic", axis.LogScale)),
          grid_(CheckBox(letter + "GridLines", "Grid", axis.GridLines)),
          group_(Group(letter + "Axis", letter + " axis",
                       Grid({{"Title", title_},
                             {"Maximum", max_},
                             {"Minimum", min_},
                             {kStretch, automatic_},
                             {kStretch, logarithmic_},
                             {kStretch, grid_}}))) {
        // The model ignores the limits while Automatic is on, so typing one clears the box.
        // textEdited fires for user input alone, not when code fills the field.
        for (TEditReal* limit : {min_, max_})
            On(limit, &QLineEdit::textEdited, [this] { automatic_->setChecked(false); });
    }

    QWidget* group() const { return group_; }

    // The order of the limits is not checked here: with Automatic off, minimum 5 and maximum 2
    // make the ranges inconsistent, and the chart shows its error caption.
    ChartAxis Settings() const {
        return {title_->text(),
                {min_->GetValue(), max_->GetValue()},
                automatic_->isChecked(),
                logarithmic_->isChecked(),
                grid_->isChecked()};
    }

private:
    QLineEdit* title_;
    QCheckBox* automatic_;
    TEditReal* min_;
    TEditReal* max_;
    QCheckBox* logarithmic_;
    QCheckBox* grid_;
    // Declared last because members are initialised in this order, and building the group needs
    // the other controls.
    QWidget* group_;
};

void ShowColour(QPushButton& button, QColor colour) {
    QPixmap patch(button.iconSize());
    patch.fill(colour);
    button.setIcon(patch);
}

/// Controls that write straight into `style`.
void AddSeriesRow(QGridLayout& grid, int number, const QString& title, SeriesStyle& style) {
    const QString suffix = QString::number(number);

    auto* colour = Named<QPushButton>("LineColor" + suffix, "Colour...");
    ShowColour(*colour, style.LineColor);
    On(colour, &QPushButton::clicked, [colour, &style] {
        const QColor chosen = QColorDialog::getColor(style.LineColor, colour);
        // A cancelled colour dialog returns an invalid colour, which leaves the style and the
        // patch alone.
        if (chosen.isValid()) ShowColour(*colour, style.LineColor = chosen);
    });

    auto* line = Named<QComboBox>("LineStyle" + suffix);
    line->addItems({"No line", "Solid", "Dashed", "Dotted", "Dash and dot"});  // in the order of Qt::PenStyle
    line->setCurrentIndex(style.LineStyle);
    // The index is the enum value itself: Dashed is entry 2, which is Qt::DashLine.
    On(line, &QComboBox::currentIndexChanged,
       [&style](int index) { style.LineStyle = static_cast<Qt::PenStyle>(index); });

    QCheckBox* points = CheckBox("DrawPoints" + suffix, "Points", style.DrawPoints);
    On(points, &QCheckBox::toggled, [&style](bool checked) { style.DrawPoints = checked; });

    const std::initializer_list<QWidget*> cells = {Label("SeriesName" + suffix, title), colour, line, points};
    for (int column = 0; QWidget * cell : cells) grid.addWidget(cell, number, column++);
}

}  // namespace

std::optional<ChartAppearance> RunGraphDesigner(TChart1D& chart) {
    SettingsDialog dialog(chart, "GraphDesigner", "Graph Designer");
    QLineEdit* title = Edit("GraphTitle", chart.model().GraphTitle);
    const AxisControls x("X", chart.model().XAxis, chart.ranges().x);
    const AxisControls y("Y", chart.model().YAxis, chart.ranges().y);
    if (!dialog.Run(Column({Row({"Graph title", title}), Row({x.group(), y.group()})}))) return std::nullopt;
    return ChartAppearance{title->text(), x.Settings(), y.Settings()};
}

// `count` may be at most ChartModel::kSeriesCount, since the series are indexed without a check.
std::optional<std::vector<SeriesStyle>> RunSeriesWizard(TChart1D& chart, int count) {
    // Sized once and never grown, because the rows keep references to its elements; declared
    // before the dialog so that it outlives their handlers.
    std::vector<SeriesStyle> styles(count);
    SettingsDialog dialog(chart, "SeriesWizard", "Series Wizard");
    QGridLayout* grid = Grid({});
    grid->setHorizontalSpacing(10);
    for (int n = 0; n < count; ++n) {
        const ChartSeries& series = chart.model().series[n];
        styles[n] = series.style;
        AddSeriesRow(*grid, n + 1, QString("%1: %2").arg(QChar('A' + n), ToQt(series.data.name)), styles[n]);
    }
    if (!dialog.Run(grid)) return std::nullopt;
    return styles;
}

}  // namespace korvane
