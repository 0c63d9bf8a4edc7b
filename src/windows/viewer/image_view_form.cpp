/*
 * Loads a picture, shows it, rescales it, and saves it or turns it into 2D spectra. picture_ is
 * the shared state: loading and scaling replace its image and then call ShowImage, while saving
 * and making spectra read it through RequireImage, which throws when there is none. Scaling works
 * on the current image, so repeated scalings add up and only a new load brings the file's pixels
 * back. boxSize_ keeps the last numbers of the size boxes, so that one can follow the other in
 * proportion.
 */
#include "windows/viewer/image_view_form.h"

#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStatusBar>

#include <limits>

#include "base/error.h"
#include "base/paths.h"
#include "base/rounding.h"
#include "platform/busy_cursor.h"
#include "platform/picture_spectra.h"
#include "platform/qt_text.h"
#include "widgets/layouts.h"
#include "windows/viewer/property_dialog.h"

namespace korvane {
namespace {

constexpr int kLargestSize = 10000;

// Empty when the drop has no URL or when the first one is not a local file; dragEnterEvent does
// not accept such a drag.
QString FirstFileOf(const QDropEvent& drop) {
    return drop.mimeData()->urls().value(0).toLocalFile();
}

QToolButton* TextButton(const QString& name, const QString& icon, const QString& caption,
                        const Handler& onClick) {
    QToolButton* button = ToolButton(name, icon, {}, onClick);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

}  // namespace

TImageViewForm::TImageViewForm(Workbench& workbench)
    : ChildWindow(workbench, "ImageViewForm", "ImageView", {.bounds = {0, 0, 640, 520}, .remembered = true}) {
    setAcceptDrops(true);
    SetContent(Column({MakeToolBar(), Grow(MakePictureArea()), MakeStatusBar()}));

    // Comes after SetContent, since LoadPicture uses PropertyItem, which MakePictureArea creates.
    const std::string argument = QCoreApplication::arguments().value(1).toStdString();
    if (TestFileExists(argument)) Guarded([&] { LoadPicture(argument); });
}

QLayout* TImageViewForm::MakeToolBar() {
    QToolButton* save = TextButton("ToolButton3", "save", "&Save source as", [] {});
    auto* formats = Named<QMenu>("PopupMenu1", save);
    AddItem(formats, "JPEGImage1", "JPEG Image");
    AddItem(formats, "TruevisionTarga1", "Truevision Targa", [this] { TruevisionTarga1Click(); });
    AddItem(formats, "WindowsBitmap1", "Windows Bitmap");
    save->setMenu(formats);
    // A click opens the menu, so the button's own handler is empty.
    save->setPopupMode(QToolButton::InstantPopup);

    FilterBox->addItems(ResamplingFilters());
    FilterBox->setCurrentText("Lanczos3");
    for (QSpinBox* box : {WidthEdit, HeightEdit}) {
        // Zero is allowed and stands for the current size of the image, as ScaleClick reads it.
        box->setRange(0, kLargestSize);
        box->setSingleStep(5);
        // The other box follows the finished number, not each digit typed.
        box->setKeyboardTracking(false);
        On(box, &QSpinBox::valueChanged, [this, box] { UpDownChangingEx(box); });
    }

    nameBox_->setEditable(true);
    nameBox_->setInsertPolicy(QComboBox::NoInsert);
    nameBox_->setEditText("ComboBox1");
    nameBox_->setToolTip("Name of the 2D spectrum");

    return Column({
        Row({TextButton("ToolButton2", "open", "&Open", [this] { OpenPicture(); }), save, kStretch, FilterBox,
             WidthEdit, "x", HeightEdit, Button("ScaleButton", "Scale &image", [this] { ScaleClick(); })}),
        Row({Grow(nameBox_), Button("MoveToButton", "MoveTo", [this] { MoveToButtonClick(); }), kStretch,
             SeuilBox, Button("Threshold", "Threshold", [this] { ThresholdClick(); })}),
    });
}

QWidget* TImageViewForm::MakePictureArea() {
    auto* area = Named<QScrollArea>("ScrollBox1");
    area->setBackgroundRole(QPalette::Dark);
    area->setAlignment(Qt::AlignCenter);
    area->setWidget(pictureBox_);
    // Takes no room until ShowImage fits it to a picture.
    pictureBox_->resize(0, 0);

    auto* ContextPopup = Named<QMenu>("ContextPopup", area);
    PropertyItem = AddItem(ContextPopup, "PropertyItem", "Image properties", [this] { PropertyItemClick(); });
    PropertyItem->setEnabled(false);
    ContextPopup->setDefaultAction(PropertyItem);
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    On(area, &QWidget::customContextMenuRequested,
       [=](const QPoint& at) { ContextPopup->popup(area->mapToGlobal(at)); });
    return area;
}

QWidget* TImageViewForm::MakeStatusBar() {
    auto* StatusBar = Named<QStatusBar>("StatusBar");
    StatusBar->setSizeGripEnabled(false);
    for (const auto& [panel, width] : {std::pair(sizePanel_, 100), {timePanel_, 150}}) {
        panel->setAlignment(Qt::AlignCenter);
        panel->setMinimumWidth(width);
        StatusBar->addWidget(panel);
    }
    // A long path must not widen the window.
    pathPanel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The path and the bar can have the same stretch, as LoadPicture shows one while it hides the
    // other.
    StatusBar->addWidget(pathPanel_, 1);
    StatusBar->addWidget(progressBar_, 1);
    progressBar_->hide();
    return StatusBar;
}

void TImageViewForm::LoadPicture(const std::string& path) {
    const BusyCursor busy;
    QElapsedTimer clock;
    clock.start();
    PropertyItem->setEnabled(false);

    const QString earlierTiming = timePanel_->text();
    timePanel_->setText("Loading...");
    pathPanel_->hide();
    progressBar_->reset();
    progressBar_->show();
    // Puts the old text back only when the read throws; the guard below runs either way.
    auto restoreTiming = qScopeGuard([&] { timePanel_->setText(earlierTiming); });
    const auto endProgress = qScopeGuard([this] {
        progressBar_->hide();
        pathPanel_->show();
    });
    // Assigned once the read is over, so a failed one leaves the earlier picture in place.
    picture_ = ReadPicture(path, [this](int percent) { ImageLoadProgress(percent); });
    restoreTiming.dismiss();

    ShowImage(QString("load time: %1ms").arg(clock.elapsed()));
    pathPanel_->setText(ToQt(path));
    // Without the blockers, setting the width would make UpDownChangingEx rescale the height.
    const QSignalBlocker widthGuard(WidthEdit);
    const QSignalBlocker heightGuard(HeightEdit);
    WidthEdit->setValue(picture_.image.width());
    HeightEdit->setValue(picture_.image.height());
    // Read back from the boxes, which cut off at 10000: a width of 12000 is remembered as 10000.
    boxSize_ = {WidthEdit->value(), HeightEdit->value()};
    PropertyItem->setEnabled(true);
}

void TImageViewForm::ImageLoadProgress(int percent) {
    // The bar repaints itself at once. No events are let through, since the decoder is in the middle of its
    // work.
    progressBar_->setValue(percent);
}

const QImage& TImageViewForm::RequireImage() const {
    if (picture_.image.isNull()) throw OperationError("There is no picture: open one first");
    return picture_.image;
}

void TImageViewForm::ShowImage(const QString& timing) {
    pictureBox_->setPixmap(QPixmap::fromImage(picture_.image));
    pictureBox_->adjustSize();
    sizePanel_->setText(QString::asprintf("%d x %d", picture_.image.width(), picture_.image.height()));
    timePanel_->setText(timing);
}

void TImageViewForm::OpenPicture() {
    if (const auto path = OPD.Open(this)) LoadPicture(*path);
}

void TImageViewForm::ScaleClick() {
    const QImage& image = RequireImage();
    const BusyCursor busy;
    QElapsedTimer clock;
    clock.start();
    // Takes over a number still being typed, and lets the other box follow it before the sizes are
    // read.
    WidthEdit->interpretText();
    HeightEdit->interpretText();
    // A box at 0 keeps that side: for a 640 x 480 image, boxes of 0 and 240 give 640 x 240.
    const auto sizeIn = [](const QSpinBox* box, int current) {
        return box->value() > 0 ? box->value() : current;
    };
    const QSize size{sizeIn(WidthEdit, image.width()), sizeIn(HeightEdit, image.height())};
    // The filter goes in as its place in the box, so the items must stay in the order of
    // ResamplingFilters. The name image refers to picture_.image, and from here on means the new
    // picture.
    picture_.image = Resampled(image, size, FilterBox->currentIndex());
    picture_.properties.Resampled(size.width(), size.height());
    ShowImage(QString("stretch time: %1ms").arg(clock.elapsed()));
}

// The signal brings only the new number, so the old one comes from boxSize_. With 640 x 480 and a
// new width of 320, the height becomes 480 * 320 / 640 = 240. The floor of 1 avoids a division by
// zero, and the blocker keeps the other box from answering back.
void TImageViewForm::UpDownChangingEx(const QSpinBox* changed) {
    const bool isWidth = changed == WidthEdit;
    const int before = std::max(isWidth ? boxSize_.width() : boxSize_.height(), 1);
    QSpinBox* other = isWidth ? HeightEdit : WidthEdit;
    const QSignalBlocker guard(other);
    other->setValue(RoundToInt(static_cast<double>(other->value()) * changed->value() / before));
    boxSize_ = {WidthEdit->value(), HeightEdit->value()};
}

void TImageViewForm::TruevisionTarga1Click() {
    // Throws before the dialog opens when there is no picture. QImage shares its pixels, so the
    // copy costs little.
    const QImage image = RequireImage();
    if (const auto path = SPD.Save(this)) SaveTarga(image, *path);
}

void TImageViewForm::PropertyItemClick() {
    workbench().form<TPropertyDialog>().ShowModal(picture_.properties);
}

void TImageViewForm::MoveToButtonClick() {
    workbench().spectra2D().Store(TextOf(nameBox_), ColourNumbers(RequireImage()));
}

void TImageViewForm::ThresholdClick() {
    // The suffix keeps the result apart from the MoveTo spectrum: "map" gives "map_t".
    workbench().spectra2D().Store(TextOf(nameBox_) + "_t", ThresholdOf(RequireImage(), SeuilBox->value()));
}

void TImageViewForm::dragEnterEvent(QDragEnterEvent* event) {
    if (!FirstFileOf(*event).isEmpty()) event->acceptProposedAction();
}

void TImageViewForm::dropEvent(QDropEvent* event) {
    // Always as a copy: a file manager deletes what it believes was moved.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Qt does not support exceptions that leave an event handler, so errors end in Guarded.
    Guarded([&] { LoadPicture(FirstFileOf(*event).toStdString()); });
}

void TImageViewForm::keyPressEvent(QKeyEvent* event) {
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_Escape) {
        // Enter scales only from a size box; elsewhere it goes to the base class like other keys.
        close();
    } else if (isEnter && (focusWidget() == WidthEdit || focusWidget() == HeightEdit)) {
        Guarded([this] { ScaleClick(); });
    } else {
        ChildWindow::keyPressEvent(event);
    }
}

}  // namespace korvane
