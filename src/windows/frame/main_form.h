// The frame: it holds the child windows, relays the refresh messages and asks before quitting.
#pragma once

#include <QMainWindow>
#include <QMdiArea>

#include <functional>

#include "windows/child_window.h"

namespace korvane {

class Tprincipalform : public QMainWindow {
    Q_OBJECT

public:
    /// How many extra windows of each kind one run may make. Deleting one does not give its place back.
    static constexpr std::size_t kMaxExtraWindows = 4;

    using WindowMaker = std::function<ChildWindow&()>;

    explicit Tprincipalform(Workbench& workbench);

    void Adopt(ChildWindow& child);

    /// Says how "New" > "1D" and "New" > "2D" make their windows.
    void SetGraph1DMaker(WindowMaker make) { extraGraph1D.make = std::move(make); }
    void SetGraph2DMaker(WindowMaker make) { extraGraph2D.make = std::move(make); }

signals:
    /// The user has agreed to quit.
    void closed();

protected:
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct ExtraWindows {
        const char* kind;
        WindowMaker make;
        std::vector<QPointer<ChildWindow>> windows;
    };

    void AddWindowsMenu();
    void AddHelpMenu();
    /// An item that brings up the window of that objectName.
    void AddShowItem(QMenu* menu, const QString& name, const QString& caption, const QString& form);
    QWidget& FormNamed(const QString& name) const;
    void ShowForm(const QString& name);
    void ReverttooldGraph2D1Click();

    void N1D1Click() { AddExtraWindow(extraGraph1D); }
    void nouvelleClick() { AddExtraWindow(extraGraph2D); }
    void AddExtraWindow(ExtraWindows& extras);
    /// Closes the active window for good, if it is an extra one.
    void supprimer1Click();

    void WMRedrawAll() { RedrawChildren(); }
    void WMRedraw1D() { RedrawGraph1DChildren(); }
    void RedrawChildren();
    void RedrawGraph1DChildren();

    Workbench& workbench_;
    QMdiArea* area_ = new QMdiArea;
    ExtraWindows extraGraph1D{"1D"};
    ExtraWindows extraGraph2D{"2D"};
};

}  // namespace korvane
