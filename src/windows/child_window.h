// The base of every window that lives inside the frame.
#pragma once

#include <QMdiSubWindow>
#include <QMenuBar>

#include "windows/workbench.h"

namespace korvane {

/// The three parts of the frame that the graph windows and the Parser share at the first start.
enum class Tile { kTopLeft, kBottomLeft, kRight };
QRect BoundsOf(Tile tile);

/// Where and how a window first appears.
struct Placement {
    QRect bounds;  ///< a minimum: the window grows to hold its content
    bool minimised = true;
    bool remembered = false;  ///< position and size are kept between runs
};

/// A window's constructor makes its controls and calls SetContent. Closing it only minimises it.
class ChildWindow : public QMdiSubWindow {
public:
    /// Restores a minimised window, and brings it to the front. One that is open keeps its place and size.
    void SetNormal();

    /// Gives the window its place and first state, once it is inside the frame.
    void Place();

protected:
    ChildWindow(Workbench& workbench, const QString& name, const QString& caption,
                const Placement& placement);

    Workbench& workbench() const { return workbench_; }

    void SetContent(QLayout* content);
    /// The window's own menu bar. Ask for it after SetContent.
    QMenuBar* menuBar();
    /// Starts the menu bar with a picture and a caption that has no action.
    void AddTitleItem(const QString& name, const QString& caption, const QString& icon);

    /// Answers WM_GRAPH_REDRAW. Most windows do not.
    virtual void WMGraphRedraw() {}

    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void WMGraphClose();

    Workbench& workbench_;
    Placement placement_;
};

}  // namespace korvane
