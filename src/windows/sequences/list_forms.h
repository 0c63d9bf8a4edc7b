// The two small windows that list the variables and the functions of the sequences' parser.
#pragma once

#include <QDialog>
#include <QTableWidget>

#include "formula/parser.h"
#include "windows/workbench.h"

namespace korvane {

/// A window filled by a read-only grid of two columns.
class ListForm : public QDialog {
protected:
    ListForm(Workbench& workbench, const QString& name, const QString& caption, const QRect& bounds,
             const QStringList& headers);

    /// The grid becomes as long as the longer column.
    void Fill(const QStringList& left, const QStringList& right);

private:
    QTableWidget* StringGrid1;
};

class TVariablesListeForm : public ListForm {
public:
    explicit TVariablesListeForm(Workbench& workbench);
    void ListVariables(const TCustomParser2& parser);
};

class Tfunctionslisteform : public ListForm {
public:
    explicit Tfunctionslisteform(Workbench& workbench);
    void ListFunctions(const TCustomParser2& parser);
};

}  // namespace korvane
