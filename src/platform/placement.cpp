/*
 * Restores a window's stored rectangle, then follows its move and resize events and stores the
 * last normal rectangle when the window is destroyed.
 */
#include "platform/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace korvane {
namespace {

class PlacementKeeper : public QObject {
public:
    // The window owns the keeper as its child. The key is built here, so the objectName must be
    // set beforehand.
    explicit PlacementKeeper(QWidget& window)
        : QObject(&window), window_(window), key_("Placement/" + window.objectName()) {
        Restore();
        window.installEventFilter(this);
    }

    ~PlacementKeeper() override {
        // Runs while the window is being destroyed, so it uses the noted rectangle and not the
        // window. With no change noted, the stored setting stays.
        if (placement_.isValid()) QSettings().setValue(key_, placement_);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        const bool changed = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        // A maximised or minimised window keeps its last normal rectangle as the one to store.
        if (changed && window_.isVisible() && !window_.isMinimized() && !window_.isMaximized()) {
            placement_ = window_.geometry();
        }
        return false;
    }

private:
    void Restore() {
        const QRect stored = QSettings().value(key_).toRect();
        if (!stored.isValid()) return;
        // The screen may have become smaller: the title bar must stay in reach.
        constexpr int kVisiblePixels = 150;
        const QRect screen = QGuiApplication::primaryScreen()->availableVirtualGeometry();
        const auto within = [](int position, int end) {
            // With an end of 1919, a stored 3000 becomes 1769 and a stored -40 becomes 0.
            return std::max(0, std::min(position, end - kVisiblePixels));
        };
        window_.setGeometry({QPoint(within(stored.x(), screen.right()), within(stored.y(), screen.bottom())),
                             stored.size().boundedTo(screen.size())});
    }

    QWidget& window_;
    QString key_;
    QRect placement_;
};

}  // namespace

void KeepPlacement(QWidget& window) {
    new PlacementKeeper(window);
}

}  // namespace korvane
