#include "plot/chart_1d.h"

#include <qcustomplot.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/qt_text.h"
#include "plot/series_painter.h"

namespace korvane {
namespace {

constexpr const char* kErrorCaption = "MAX/MIN VALUES INCONSISTENT";
constexpr int kLegendColumns = 4;
/// What a name shrinks to at the least, when the legend has no room for it.
constexpr const char* kShortestName = "W…";

AxisScale ScaleOf(const QCPAxis& axis) {
    const QCPRange range = axis.range();
    return {{range.lower, range.upper},
            axis.scaleType() == QCPAxis::stLogarithmic,
            axis.coordToPixel(range.lower),
            axis.coordToPixel(range.upper)};
}

/// Divides each decade in five, at 2, 4, 6 and 8.
class DecadeTicker : public QCPAxisTickerLog {
    QVector<double> createSubTickVector(int /*count*/, const QVector<double>& ticks) override {
        QVector<double> subTicks;
        for (qsizetype n = 1; n < ticks.size(); ++n) {
            if (!qFuzzyCompare(ticks[n], 10 * ticks[n - 1])) continue;
            for (const double multiple : {2, 4, 6, 8}) subTicks << multiple * ticks[n - 1];
        }
        return subTicks;
    }
};

void SetUpAxis(QCPAxis& axis, const ChartAxis& settings, ValueRange range) {
    const bool logarithmic = settings.LogScale && range.min > 0;
    axis.setScaleType(logarithmic ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    axis.setTicker(QSharedPointer<QCPAxisTicker>(logarithmic ? new DecadeTicker : new QCPAxisTicker));
    axis.setRange(range.min, range.max);
    // Enough digits to tell neighbouring ticks apart, however far the zoom has gone.
    const double size = std::max(std::abs(range.min), std::abs(range.max));
    axis.setNumberPrecision(std::max(5, 3 + static_cast<int>(std::log10(size / (range.max - range.min)))));
}

class SeriesPlottable : public QCPAbstractPlottable {
public:
    SeriesPlottable(QCustomPlot& plot, const ChartSeries& series)
        : QCPAbstractPlottable(plot.xAxis, plot.yAxis), series_(series) {}

    // Selecting and scaling are not left to the library.
    double selectTest(const QPointF&, bool, QVariant*) const override { return -1; }
    QCPRange getKeyRange(bool& found, QCP::SignDomain) const override { return NoRange(found); }
    QCPRange getValueRange(bool& found, QCP::SignDomain, const QCPRange&) const override {
        return NoRange(found);
    }

private:
    static QCPRange NoRange(bool& found) {
        found = false;
        return {};
    }

    void draw(QCPPainter* painter) override {
        PaintSeries(*painter, series_, keyAxis()->axisRect()->rect(), ScaleOf(*keyAxis()),
                    ScaleOf(*valueAxis()));
    }

    // The legend rows draw their own samples.
    void drawLegendIcon(QCPPainter* /*painter*/, const QRectF& /*area*/) const override {}

    const ChartSeries& series_;
};

/// A legend row as high as its font, which shows the name whole where the legend leaves room for it, and
/// shortens it with "…" where it does not.
class NameLegendItem : public QCPAbstractLegendItem {
public:
    NameLegendItem(QCPLegend& legend, const ChartSeries& series, const QString& name)
        : QCPAbstractLegendItem(&legend), series_(series), name_(name) {}

    /// The grid bounds a column by the narrowest of its rows; each row asks for the widest of them.
    void WidenToColumn(int width) { columnWidth_ = width; }
    /// The width that shows the name whole.
    int WholeWidth() const { return OuterSize(QFontMetrics(mFont).horizontalAdvance(name_) + 1).width(); }

private:
    int TextLeft() const { return mParentLegend->iconSize().width() + mParentLegend->iconTextPadding(); }
    /// Each row is clipped to its own; an underscore reaches below the font's height.
    int LineHeight() const {
        const QFontMetrics metrics(mFont);
        return std::max(metrics.height() + metrics.descent(), mParentLegend->iconSize().height());
    }

    QSize OuterSize(int textWidth) const {
        return QSize(TextLeft() + textWidth, LineHeight()).grownBy(mMargins);
    }
    QSize minimumOuterSizeHint() const override {
        const QFontMetrics metrics(mFont);
        return OuterSize(
            std::min(metrics.horizontalAdvance(name_), metrics.horizontalAdvance(kShortestName)));
    }
    QSize maximumOuterSizeHint() const override {
        return {std::max(WholeWidth(), columnWidth_), OuterSize(0).height()};
    }

    void draw(QCPPainter* painter) override {
        const QRect line(mRect.topLeft(), QSize(mRect.width(), LineHeight()));
        const QRect text = line.adjusted(TextLeft(), 0, 0, 0);
        painter->setFont(mFont);
        painter->setPen(mTextColor);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(mFont).elidedText(name_, Qt::ElideMiddle, text.width()));
        QRect icon({}, mParentLegend->iconSize());
        icon.moveCenter({line.left() + icon.width() / 2, line.center().y()});
        PaintSeriesSample(*painter, series_.style, icon);
    }

    const ChartSeries& series_;
    QString name_;
    int columnWidth_ = 0;
};

}  // namespace

/// Lays out and draws the chart, but only when it is about to be seen or asked for a position.
class TChart1D::Canvas : public QCustomPlot {
public:
    explicit Canvas(TChart1D& chart) : chart_(chart) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setAutoAddPlottableToLegend(false);
        for (const ChartSeries& series : chart.model().series) new SeriesPlottable(*this, series);
        SetUpAxes();
        SetUpHeading();
        SetUpMarks();
    }

    void Invalidate() {
        stale_ = true;
        update();
    }

    void Refresh() {
        if (!std::exchange(stale_, false)) return;
        setViewport(rect());
        ApplyModel();
        replot(rpQueuedRefresh);
    }

private:
    void paintEvent(QPaintEvent* event) override {
        Refresh();
        QCustomPlot::paintEvent(event);
    }

    void resizeEvent(QResizeEvent* /*event*/) override { Invalidate(); }

    void SetUpAxes() {
        axisRect()->setupFullAxesBox();
        for (QCPAxis* axis : {xAxis, yAxis}) {
            axis->setNumberFormat("gbc");
            axis->grid()->setPen(QPen(QColor(222, 226, 231), 0));
            axis->grid()->setZeroLinePen(QPen(QColor(160, 166, 174), 0));
        }
        // The opposite axes are set up with their twins, scale first, rather than following their range.
        xAxis->disconnect(xAxis2);
        yAxis->disconnect(yAxis2);
        axisRect()->setMinimumMargins({15, 6, 20, 15});
    }

    void SetUpHeading() {
        QFont bold = font();
        bold.setBold(true);
        title_ = new QCPTextElement(this, QString(), bold);
        legend->setVisible(true);
        legend->setBorderPen(Qt::NoPen);
        legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
        legend->setWrap(kLegendColumns);
        legend->setIconSize(18, 12);
        legend->setRowSpacing(0);
        legend->setMargins({60, 0, 20, 0});
        // The rows are no wider than their names, and the legend would narrow the axes to them. A bound of
        // its own keeps it from doing so; it leaves room for the margins that the layout adds.
        legend->setMaximumSize(QWIDGETSIZE_MAX / 2, QWIDGETSIZE_MAX);

        plotLayout()->setRowSpacing(0);
        for (QCPLayoutElement* element : std::initializer_list<QCPLayoutElement*>{legend, title_}) {
            plotLayout()->insertRow(0);
            plotLayout()->addElement(0, 0, element);
            plotLayout()->setRowStretchFactor(0, 0.001);
        }
    }

    void SetUpMarks() {
        for (const Mark mark : {kRedMark, kBlueMark}) {
            const QColor colour = mark == kRedMark ? Qt::red : Qt::blue;
            markLines_[mark] = new QCPItemLine(this);
            markLines_[mark]->setPen(QPen(colour, 1, Qt::DashLine));
            markLines_[mark]->setAntialiased(false);
            for (QCPItemPosition* end : markLines_[mark]->positions())
                end->setTypeY(QCPItemPosition::ptAxisRectRatio);

            auto* caption = markCaptions_[mark] = new QCPItemText(this);
            caption->setText(QString::number(mark + 1));
            caption->setColor(colour);
            caption->setPadding({4, 6, 4, 0});
            caption->setPositionAlignment(Qt::AlignTop | (mark == kRedMark ? Qt::AlignLeft : Qt::AlignRight));
            caption->position->setParentAnchor(markLines_[mark]->start);
            caption->position->setCoords(0, 0);
        }
        errorCaption_ = new QCPItemText(this);
        errorCaption_->setText(kErrorCaption);
        errorCaption_->position->setType(QCPItemPosition::ptAxisRectRatio);
        errorCaption_->position->setCoords(0.5, 0.5);
    }

    void ApplyModel() {
        const ChartModel& model = chart_.model();
        const bool consistent = chart_.ranges().IsConsistent();
        const ChartRanges ranges = consistent ? chart_.ranges() : ChartRanges{{0, 1}, {0, 1}};

        title_->setText(model.GraphTitle);
        title_->setMaximumSize(QWIDGETSIZE_MAX, model.GraphTitle.isEmpty() ? 2 : 30);
        title_->setMinimumSize(1, model.GraphTitle.isEmpty() ? 2 : 30);
        errorCaption_->setVisible(!consistent);
        ApplyAxis(*xAxis, *xAxis2, model.XAxis, ranges.x, consistent);
        ApplyAxis(*yAxis, *yAxis2, model.YAxis, ranges.y, consistent);

        legend->clearItems();
        std::vector<NameLegendItem*> rows;
        for (int n = 0; n < ChartModel::kSeriesCount; ++n) {
            if (NameLegendItem* row = ApplySeries(*plottable(n), model.series[n], consistent))
                rows.push_back(row);
        }
        // The grid places each row as it comes, so it learns its columns first.
        const int columns = LegendColumns(rows);
        const std::vector<int> widths = ColumnWidths(rows, columns);
        legend->setWrap(columns);
        for (std::size_t n = 0; n < rows.size(); ++n) {
            rows[n]->WidenToColumn(widths[n % columns]);
            legend->addItem(rows[n]);
        }
        for (const Mark mark : {kRedMark, kBlueMark}) {
            const double x = chart_.MarkX(mark);
            const bool inView = consistent && x >= ranges.x.min && x <= ranges.x.max;
            markLines_[mark]->setVisible(inView);
            markCaptions_[mark]->setVisible(inView);
            markLines_[mark]->start->setCoords(x, 0);
            markLines_[mark]->end->setCoords(x, 1);
        }
    }

    static void ApplyAxis(QCPAxis& axis, QCPAxis& opposite, const ChartAxis& settings, ValueRange range,
                          bool labelled) {
        SetUpAxis(axis, settings, range);
        SetUpAxis(opposite, settings, range);
        axis.setLabel(settings.Title);
        axis.setTickLabels(labelled);
        axis.grid()->setVisible(settings.GridLines && labelled);
    }

    /// As many columns as leave every name whole, at most four; the names are shortened only when a single
    /// column cannot hold them.
    int LegendColumns(const std::vector<NameLegendItem*>& rows) const {
        const QMargins margins = legend->margins();
        const int room = width() - margins.left() - margins.right();
        int columns = kLegendColumns;
        const auto needed = [&](int count) {
            const std::vector<int> widths = ColumnWidths(rows, count);
            return std::accumulate(widths.begin(), widths.end(), (count - 1) * legend->columnSpacing());
        };
        while (columns > 1 && needed(columns) > room) --columns;
        return columns;
    }

    /// The width of each column that shows its names whole, with the rows laid out in that many columns.
    static std::vector<int> ColumnWidths(const std::vector<NameLegendItem*>& rows, int columns) {
        std::vector<int> widest(columns, 0);
        for (std::size_t n = 0; n < rows.size(); ++n) {
            int& column = widest[n % columns];
            column = std::max(column, rows[n]->WholeWidth());
        }
        return widest;
    }

    /// The legend's row of the series, when it has one.
    NameLegendItem* ApplySeries(QCPAbstractPlottable& drawing, const ChartSeries& series, bool drawn) {
        drawing.setVisible(series.Active && drawn);
        if (!series.Active || series.data.name.empty()) return nullptr;
        return new NameLegendItem(*legend, series, ToQt(series.data.name));
    }

    TChart1D& chart_;
    bool stale_ = true;
    QCPTextElement* title_ = nullptr;
    QCPItemText* errorCaption_ = nullptr;
    std::array<QCPItemLine*, 2> markLines_{};
    std::array<QCPItemText*, 2> markCaptions_{};
};

TChart1D::TChart1D(const QString& name) : canvas_(new Canvas(*this)) {
    setObjectName(name);
    setMinimumSize(320, 240);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    // The right button moves the blue cursor.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setLayout(new QVBoxLayout);
    layout()->setContentsMargins(0, 0, 0, 0);
    layout()->addWidget(canvas_);
}

ChartModel& TChart1D::Change() {
    ranges_.reset();
    canvas_->Invalidate();
    return model_;
}

const ChartRanges& TChart1D::ranges() const {
    if (!ranges_) ranges_ = model_.Ranges();
    return *ranges_;
}

double TChart1D::MarkX(Mark mark) const {
    return marks_[mark].value_or(mark == kRedMark ? ranges().x.min : ranges().x.max);
}

void TChart1D::PlaceMark(Mark mark, double x) {
    marks_[mark] = x;
    canvas_->Invalidate();
}

CurvePoint TChart1D::DataAt(QPointF pixel) {
    canvas_->Refresh();
    return {ScaleOf(*canvas_->xAxis).ValueAt(pixel.x()), ScaleOf(*canvas_->yAxis).ValueAt(pixel.y())};
}

QPointF TChart1D::PixelOf(CurvePoint point) {
    canvas_->Refresh();
    return {ScaleOf(*canvas_->xAxis).PixelOf(point.x), ScaleOf(*canvas_->yAxis).PixelOf(point.y)};
}

void TChart1D::Paint(QPainter& painter) {
    canvas_->Refresh();
    // The library draws only through a painter of its own, so the strokes are recorded and played back.
    QPicture strokes;
    QCPPainter recorder(&strokes);
    recorder.setModes(QCPPainter::pmVectorized | QCPPainter::pmNonCosmetic);
    canvas_->toPainter(&recorder, width(), height());
    recorder.end();

    painter.save();
    const double pictureScale = static_cast<double>(strokes.logicalDpiX()) / painter.device()->logicalDpiX();
    painter.scale(pictureScale, pictureScale);
    painter.drawPicture(0, 0, strokes);
    painter.restore();
    canvas_->Invalidate();
}

void TChart1D::mousePressEvent(QMouseEvent* event) {
    emit pressed(DataAt(event->position()), event->button());
}

void TChart1D::mouseMoveEvent(QMouseEvent* event) {
    emit hovered(DataAt(event->position()));
}

}  // namespace korvane
