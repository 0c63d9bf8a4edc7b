// The per-curve box of the 1D window: the curve's letter, whether it is shown, and its scale factor.
#pragma once

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace korvane {

inline constexpr auto WM_PERBOX = static_cast<QEvent::Type>(0x2CA0);

/// wParam is the curve's number, with a Code in lParam; or that number plus kScaleOffset, with the scale
/// index.
struct PerboxMessage : QEvent {
    static constexpr int kScaleOffset = 10;
    enum Code { kRightClick = -1, kLeftClick = 1, kShow = 2, kHide = 3 };

    PerboxMessage(int wParam, int lParam) : QEvent(WM_PERBOX), wParam(wParam), lParam(lParam) {}

    int wParam;
    int lParam;
};

/// It draws no curve itself: it reports every change to its target with WM_PERBOX.
class Tperbox : public QWidget {
public:
    /// The scale index runs from `min` (1/32) to `max` (32M).
    static constexpr int min = 1;
    static constexpr int max = 31;
    static constexpr int kUnscaled = 6;
    static double FactorOf(int index);

    /// `spectre` is the curve's number, 1 to 4.
    Tperbox(const QString& name, int spectre, QObject& target);

    int valeur() const { return scrollBar_->sliderPosition(); }
    /// Clamps the index, shows it and reports it.
    void SetValeur(int index);
    /// Shows an index and a colour that were chosen elsewhere, without a report.
    void Reflect(int index, QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ShowIndex(int index);
    void Send(int wParam, int lParam);

    int spectre;
    QColor couleur;
    QObject& target_;
    QScrollBar* scrollBar_;
    QLineEdit* factorText_;
};

}  // namespace korvane
