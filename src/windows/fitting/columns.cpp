/*
 * Builds table columns out of separate widgets whose lines must stay level with each other. Memos,
 * check lists and labels all take their row height from one measured line of text, and the memos
 * and check lists share a font and a height formula too. The memos hold plain text that is parsed
 * only when a row is read, and a line that does not parse becomes an OperationError naming the
 * column and the line.
 */
#include "windows/fitting/columns.h"

#include <QApplication>
#include <QTextLayout>

#include "base/error.h"
#include "base/text.h"
#include "widgets/layouts.h"

namespace korvane {
namespace {

/// Between a column's frame and its first line.
constexpr int kMarginPixels = 2;

/// A little larger than other text, so that a line has room for a check box.
QFont ColumnFont() {
    constexpr double kEnlargement = 1.17;
    QFont font = QApplication::font();
    font.setPointSizeF(kEnlargement * QFontInfo(font).pointSizeF());
    return font;
}

/// A memo decides the height of its lines, so the other columns follow it.
int RowHeight() {
    QTextLayout text("0", ColumnFont());
    text.beginLayout();
    QTextLine line = text.createLine();
    line.setLeadingIncluded(true);
    text.endLayout();
    // A positive leading is already part of the height, so only a negative one is added here,
    // which makes the row shorter.
    return qCeil(line.height()) + std::min(qCeil(line.leading()), 0);
}

int FramePixels(const QFrame& column) {
    // Counts the top and bottom, or left and right: a frame of 1 pixel gives 2 * (1 + 2) = 6.
    return 2 * (column.frameWidth() + kMarginPixels);
}

int WidthFor(const QFrame& column, int characters) {
    return characters * column.fontMetrics().horizontalAdvance('0') + FramePixels(column);
}

/// Scroll bars would push the lines out of step with their neighbours.
void ShowAllRows(QAbstractScrollArea& column, int rows) {
    // Without a little room to spare, a memo scrolls when the caret reaches its last line.
    constexpr int kSparePixels = 2;
    column.setFont(ColumnFont());
    column.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column.setFixedHeight(rows * RowHeight() + FramePixels(column) + kSparePixels);
}

}  // namespace

MemoColumn::MemoColumn(const QString& name, const QString& role, const QStringList& lines, int rows,
                       int characters) {
    setObjectName(name);
    setAccessibleName(role);
    setLineWrapMode(NoWrap);
    setTabChangesFocus(true);
    document()->setDocumentMargin(kMarginPixels);
    ShowAllRows(*this, rows);
    // WidthFor measures digits in the column's current font, so it has to follow ShowAllRows,
    // which sets that font.
    setMinimumWidth(WidthFor(*this, characters));
    SetLines(lines);
}

QStringList MemoColumn::lines() const {
    // Splitting an empty text would give one empty line instead of none.
    return document()->isEmpty() ? QStringList() : toPlainText().split('\n');
}

void MemoColumn::SetLines(const QStringList& lines) {
    setPlainText(lines.join('\n'));
}

void MemoColumn::SetLine(int row, const QString& text) {
    QStringList all = lines();
    // Setting row 4 of a memo with two lines makes five lines, of which rows 2 and 3 are empty.
    if (all.size() <= row) all.resize(row + 1);
    all[row] = text;
    SetLines(all);
}

double MemoColumn::NumberAt(int row) const {
    if (const auto number = ParseLocaleNumber(LineAt(row))) return *number;
    Refuse(row, "a number");
}

int MemoColumn::IntegerAt(int row) const {
    if (const auto number = ParseInteger(LineAt(row))) return *number;
    Refuse(row, "a whole number");
}

std::string MemoColumn::LineAt(int row) const {
    // For a row past the end, value() gives an empty string, so a missing line is reported like a
    // blank one.
    return lines().value(row).toStdString();
}

void MemoColumn::Refuse(int row, const char* expected) const {
    throw OperationError(Concat(accessibleName().toStdString(), ", line ", row + 1, ": \"", LineAt(row),
                                "\" is not ", expected));
}

CheckColumn::CheckColumn(const QString& name, const QStringList& captions, int rows, int characters) {
    constexpr int kBoxPixels = 18;
    setObjectName(name);
    // Stands in for the document margin of a memo, so that the first lines of both start level.
    setViewportMargins(0, kMarginPixels, 0, 0);
    setTextElideMode(Qt::ElideNone);
    ShowAllRows(*this, rows);
    setFixedWidth(kBoxPixels + WidthFor(*this, characters));
    for (const QString& caption : captions) AddRow(caption);
}

void CheckColumn::AddRow(const QString& caption) {
    auto* row = new QListWidgetItem(caption, this);
    row->setCheckState(Qt::Unchecked);
    row->setSizeHint({0, RowHeight()});
}

Distribution DistributionColumns::Read(int row) const {
    // An unticked row counts as one point and its "Pts" line is not parsed. The width and the
    // multiplier are parsed either way, so they must hold numbers even there.
    return {.enabled = distrFlags->IsChecked(row),
            .fwhm = distrFwhm->NumberAt(row),
            .points = distrFlags->IsChecked(row) ? distrPoints->IntegerAt(row) : 1,
            .multiplier = distrMult->IntegerAt(row)};
}

QLayout* LabelColumn(const std::vector<QLabel*>& labels) {
    QVBoxLayout* column = Column({});
    column->setSpacing(0);
    column->addSpacing(kMarginPixels + 1);
    for (QLabel* label : labels) {
        label->setFixedHeight(RowHeight());
        column->addWidget(label);
    }
    // Takes up the spare height, which would otherwise spread the labels apart.
    column->addStretch();
    return column;
}

}  // namespace korvane
