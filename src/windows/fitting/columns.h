// Memos, check lists and labels that stand side by side as the columns of a table, a line for each parameter.
#pragma once

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

#include "fitting/distribution.h"

namespace korvane {

class MemoColumn : public QPlainTextEdit {
public:
    /// `role` names the column in messages. It is `rows` lines high, and at least `characters` wide.
    MemoColumn(const QString& name, const QString& role, const QStringList& lines, int rows, int characters);

    QStringList lines() const;
    void SetLines(const QStringList& lines);
    /// Adds empty lines if there are too few.
    void SetLine(int row, const QString& text);

    /// Both throw OperationError for a line that is missing or holds something else.
    double NumberAt(int row) const;
    int IntegerAt(int row) const;

    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSizeHint() const override { return minimumSize(); }

private:
    std::string LineAt(int row) const;
    [[noreturn]] void Refuse(int row, const char* expected) const;
};

class CheckColumn : public QListWidget {
public:
    /// It is `rows` lines high, with room for `characters` after each box.
    CheckColumn(const QString& name, const QStringList& captions, int rows, int characters);

    void AddRow(const QString& caption);
    bool IsChecked(int row) const { return item(row)->checkState() == Qt::Checked; }
};

/// The four columns that give each parameter a distribution.
struct DistributionColumns {
    Distribution Read(int row) const;

    CheckColumn* distrFlags;
    MemoColumn* distrFwhm;
    MemoColumn* distrPoints;
    MemoColumn* distrMult;
};

QLayout* LabelColumn(const std::vector<QLabel*>& labels);

}  // namespace korvane
