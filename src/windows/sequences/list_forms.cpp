/*
 * Shows the parser's variables and functions in two tables that share one base dialog. The derived
 * windows turn the parser's data into two lists of texts and hand them to Fill, which rewrites the
 * whole grid. The grid is a snapshot: it changes only when a caller lists again.
 */
#include "windows/sequences/list_forms.h"

#include <QHeaderView>

#include "platform/qt_text.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"
#include "windows/frame/main_form.h"

namespace korvane {
namespace {

constexpr int kRowHeight = 24;

QStringList NamesOf(const FunctionTable& functions) {
    QStringList names;
    for (const FormulaFunction& function : functions) names << ToQt(function.name);
    return names;
}

}  // namespace

ListForm::ListForm(Workbench& workbench, const QString& name, const QString& caption, const QRect& bounds,
                   const QStringList& headers)
    : QDialog(&workbench.frame()), StringGrid1(Named<QTableWidget>("StringGrid1", 0, 2)) {
    setObjectName(name);
    setWindowTitle(caption);
    StringGrid1->setHorizontalHeaderLabels(headers);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(kRowHeight);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setLayout(Column({StringGrid1}));
    layout()->setContentsMargins(0, 0, 0, 0);
    setGeometry(bounds);
}

void ListForm::Fill(const QStringList& left, const QStringList& right) {
    // Rows must exist before setItem can fill them. Three names on the left and one on the right
    // give 3 rows; value(row) is empty past a list's end, so the right cells of rows 1 and 2 stay
    // blank.
    StringGrid1->setRowCount(static_cast<int>(std::max(left.size(), right.size())));
    for (int row = 0; row < StringGrid1->rowCount(); ++row) {
        // The table owns its items and deletes the one replaced.
        StringGrid1->setItem(row, 0, new QTableWidgetItem(left.value(row)));
        StringGrid1->setItem(row, 1, new QTableWidgetItem(right.value(row)));
    }
    StringGrid1->resizeColumnToContents(0);
}

TVariablesListeForm::TVariablesListeForm(Workbench& workbench)
    : ListForm(workbench, "VariablesListeForm", "liste des variables ", {228, 162, 270, 480},
               {"variable", "valeur"}) {}

void TVariablesListeForm::ListVariables(const TCustomParser2& parser) {
    QStringList names;
    QStringList values;
    // Both lists grow in the same pass, which keeps each value beside its name.
    for (const auto& [name, value] : parser.variables()) {
        names << ToQt(name);
        values << GeneralText(value);
    }
    Fill(names, values);
}

Tfunctionslisteform::Tfunctionslisteform(Workbench& workbench)
    : ListForm(workbench, "functionslisteform", "liste des fonctions", {506, 181, 270, 480},
               {"1 param", "2 params"}) {}

void Tfunctionslisteform::ListFunctions(const TCustomParser2& parser) {
    // The columns are independent here: two functions on one row are not related.
    Fill(NamesOf(parser.oneParameterFunctions()), NamesOf(parser.twoParameterFunctions()));
}

}  // namespace korvane
