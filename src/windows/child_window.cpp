/*
 * Gives the windows of an MDI area their tiled bounds, content, menu bar and way of closing.
 * SetContent must come before menuBar and AddTitleItem, which need the layout it installs, and
 * before Place if the content's minimum size is to count. A close by the user just minimises the
 * window, while WM_GRAPH_CLOSE removes it.
 */
#include "windows/child_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QScreen>

#include "platform/messages.h"
#include "platform/placement.h"
#include "widgets/controls.h"

namespace korvane {

QRect BoundsOf(Tile tile) {
    // The frame's title and menu take some height, and so do two rows of minimised windows.
    constexpr QSize kTaken{0, 88};
    constexpr QSize kSmallestRoom{1366, 680};
    // With 1920 x 1080 available, the room is 1920 x 992: `left` is 883, `top` is 714, and the
    // right tile gets the other 1037 pixels of width. Subtracting from the room, rather than
    // taking a second percentage, leaves no gap between the tiles.
    const QSize room = (QGuiApplication::primaryScreen()->availableSize() - kTaken).expandedTo(kSmallestRoom);
    const int left = room.width() * 46 / 100;
    const int top = room.height() * 72 / 100;
    if (tile == Tile::kTopLeft) return {0, 0, left, top};
    if (tile == Tile::kBottomLeft) return {0, top, left, room.height() - top};
    return {left, 0, room.width() - left, room.height()};
}

ChildWindow::ChildWindow(Workbench& workbench, const QString& name, const QString& caption,
                         const Placement& placement)
    : workbench_(workbench), placement_(placement) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(Icon("korvane"));
    setWidget(new QWidget);
}

void ChildWindow::SetNormal() {
    // A maximised window stays maximised. The window must already be in an area, or mdiArea() is
    // null.
    if (isMinimized()) showNormal();
    mdiArea()->setActiveSubWindow(this);
}

void ChildWindow::Place() {
    setGeometry({placement_.bounds.topLeft(), placement_.bounds.size().expandedTo(minimumSizeHint())});
    if (placement_.remembered) KeepPlacement(*this);
    placement_.minimised ? showMinimized() : show();
}

void ChildWindow::SetContent(QLayout* content) {
    content->setContentsMargins(4, 4, 4, 4);
    widget()->setLayout(content);
}

QMenuBar* ChildWindow::menuBar() {
    QLayout* content = widget()->layout();
    if (!content->menuBar()) {
        auto* bar = Named<QMenuBar>("MainMenu1");
        // Keeps the bar inside the window on macOS, where it would otherwise go to the top of the
        // screen.
        bar->setNativeMenuBar(false);
        content->setMenuBar(bar);
    }
    return static_cast<QMenuBar*>(content->menuBar());
}

void ChildWindow::AddTitleItem(const QString& name, const QString& caption, const QString& icon) {
    // Qt's menu bar shows an item's picture in place of its text, so this picture stands in the bar's corner.
    QLabel* picture = Label(name + "Picture", {});
    picture->setPixmap(Icon(icon).pixmap(18));
    menuBar()->setCornerWidget(picture, Qt::TopLeftCorner);
    AddItem(menuBar(), name, caption);
}

void ChildWindow::customEvent(QEvent* event) {
    if (event->type() == WM_GRAPH_REDRAW) Guarded([this] { WMGraphRedraw(); });
    if (event->type() == WM_GRAPH_CLOSE) WMGraphClose();
}

void ChildWindow::WMGraphClose() {
    hide();
    // This runs inside the window's own event handler, so the deletion waits for the event loop.
    // close() would not do here, as closeEvent turns it into minimising.
    deleteLater();
}

void ChildWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    showMinimized();
}

}  // namespace korvane
