/*
 * Shows one curve's letter, check box and scale slider, and reports what the user does to the
 * target object as synchronous PerboxMessage events. SetValeur shows an index and sends it, while
 * Reflect shows what was chosen elsewhere and sends nothing. Both go through ShowIndex, which
 * blocks the slider's signals so that setting it does not call SetValeur again.
 */
#include "widgets/perbox.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace korvane {
namespace {

constexpr int kLetterPixels = 10;

// Entry `index - min` belongs to a scale index, so the texts must stay in step with FactorOf and
// number max - min + 1, here 31.
constexpr const char* kFactorTexts[] = {"1/32", "1/16", " 1/8", " 1/4", " 1/2", "   1", "   2", "   4",
                                        "   8", "  16", "  32", "  64", " 128", " 256", " 512", "  1k",
                                        "  2k", "  4k", "  8k", " 16k", " 32k", " 64k", "128k", "256k",
                                        "512k", "  1M", "  2M", "  4M", "  8M", " 16M", " 32M"};

}  // namespace

double Tperbox::FactorOf(int index) {
    // Each step of the index doubles the factor: 1 gives 2^-5 = 1/32, 6 gives 1 and 31 gives 2^25.
    return std::ldexp(1.0, index - kUnscaled);
}

Tperbox::Tperbox(const QString& name, int spectre, QObject& target)
    : spectre(spectre),
      target_(target),
      scrollBar_(Named<QScrollBar>(name + "Scale", Qt::Horizontal)),
      factorText_(Edit(name + "Factor")) {
    setObjectName(name);

    QCheckBox* shown = CheckBox(name + "Shown", {}, true);
    shown->setToolTip("Show the curve");
    On(shown, &QCheckBox::toggled,
       [this](bool checked) { Send(this->spectre, checked ? PerboxMessage::kShow : PerboxMessage::kHide); });

    scrollBar_->setToolTip("Scale factor");
    // This raises the slider's initial 0 to 1. The signals are connected further down, so it sends
    // no report.
    scrollBar_->setRange(min, max);
    scrollBar_->setPageStep(1);
    scrollBar_->setMinimumWidth(70);
    // A drag changes the text as it goes, and the curve when it ends.
    scrollBar_->setTracking(false);
    On(scrollBar_, &QScrollBar::sliderMoved,
       [this](int index) { factorText_->setText(kFactorTexts[index - min]); });
    On(scrollBar_, &QScrollBar::valueChanged, [this](int index) { SetValeur(index); });

    factorText_->setReadOnly(true);
    factorText_->setFrame(false);
    factorText_->setAlignment(Qt::AlignRight);
    factorText_->setFixedWidth(fontMetrics().horizontalAdvance("0512k"));

    setLayout(Row({shown, Grow(scrollBar_), factorText_}));
    layout()->setContentsMargins(fontMetrics().horizontalAdvance("D: ") + 4, 0, 0, 0);
    ShowIndex(min);
}

void Tperbox::SetValeur(int index) {
    ShowIndex(index);
    // For curve 3 and index 8, wParam is 13 and lParam is 8. valeur() is read after ShowIndex, so
    // the index sent is the clamped one.
    Send(spectre + PerboxMessage::kScaleOffset, valeur());
}

void Tperbox::Reflect(int index, QColor colour) {
    ShowIndex(index);
    couleur = colour;
    update();
}

void Tperbox::ShowIndex(int index) {
    const QSignalBlocker silence(scrollBar_);
    scrollBar_->setValue(index);
    factorText_->setText(kFactorTexts[valeur() - min]);
}

void Tperbox::Send(int wParam, int lParam) {
    PerboxMessage message(wParam, lParam);
    QCoreApplication::sendEvent(&target_, &message);
}

void Tperbox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(couleur);
    painter.drawText(rect().adjusted(1, 0, 0, 0), Qt::AlignVCenter, QString(QChar('A' + spectre - 1)) + ':');
}

void Tperbox::mousePressEvent(QMouseEvent* event) {
    if (event->position().x() >= kLetterPixels) return;
    if (event->button() == Qt::RightButton) Send(spectre, PerboxMessage::kRightClick);
    if (event->button() == Qt::LeftButton) {
        Send(spectre, PerboxMessage::kLeftClick);
        // A left click also sends the scale index again, though it has not changed.
        SetValeur(valeur());
    }
}

}  // namespace korvane
