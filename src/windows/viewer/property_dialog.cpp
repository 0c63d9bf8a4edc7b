/*
 * Builds a modal dialog that lays out a picture's properties in titled groups. The constructor
 * makes the part that lasts, the row of buttons. ShowModal drops the groups of the previous call,
 * builds new ones from the properties it gets, puts them above the buttons and waits until the
 * dialog is closed. Values go one way, from the properties into the controls; no control is read
 * back here, so OK and Cancel differ only in the result of exec, which is ignored.
 */
#include "windows/viewer/property_dialog.h"

#include <QSpinBox>

#include "base/rounding.h"
#include "platform/qt_text.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"
#include "windows/frame/main_form.h"

namespace korvane {
namespace {

constexpr double kDisplayGamma = 2.2;

QComboBox* ListShowing(const QString& name, int index, const QStringList& items) {
    auto* list = Named<QComboBox>(name);
    // The items go in before the index: an empty list accepts no index, and its first item would
    // then become the current one.
    list->addItems(items);
    list->setCurrentIndex(index);
    return list;
}

// The group takes its object name from the first box: WidthEdit gives WidthEditGroup, XResEdit
// gives XResEditGroup.
QWidget* PairGroup(const QString& title, const QString& xName, int x, const QString& yName, int y) {
    const auto box = [](const QString& name, int value) {
        auto* spin = Named<QSpinBox>(name);
        // The range comes before the value, since a new spin box ends at 99 and would cut a width
        // of 640 down to that.
        spin->setRange(0, 32767);
        spin->setValue(value);
        return Grow(spin);
    };
    return Group(xName + "Group", title, Row({box(xName, x), "x", box(yName, y)}));
}

QWidget* OptionsGroup(const ImageProperties& image) {
    return Group("OptionsGroup", " Options: ",
                 Column({
                     CheckBox("TiledBox", "Tiled image", image.tiled),
                     CheckBox("BigEndianBox", "Big endian", image.bigEndian),
                     CheckBox("MinIsWhiteBox", "White is minimum color", image.minIsWhite),
                     CheckBox("ReversedBox", "Inversed bit order", image.reversedBitOrder),
                     CheckBox("InterlacedBox", "Interlaced image", image.interlaced),
                 }));
}

// The enum value serves as the list index, so the texts must keep the order of the enum: 0 shows
// "No compression", 3 "LZW" and 9 "JPEG (JPEG DCT)". A text inserted in the middle renames those
// after it.
QWidget* CompressionGroup(const ImageProperties& image) {
    return Group("CompressionGroup", " Compression: ",
                 Column({ListShowing("CompressionBox", static_cast<int>(image.compression),
                                     {"No compression",
                                      "Run length encoding",
                                      "Packbits (Macintosh RLE)",
                                      "LZW",
                                      "CCITT Fax group 3 (T.4, 1d)",
                                      "CCITT modified Huffman RLE",
                                      "CCITT Fax group 4 (T.6, 2d)",
                                      "CCITT modified Huffman (Word alignment)",
                                      "Deflate (LZ77)",
                                      "JPEG (JPEG DCT)",
                                      "OJPEG (old style JPEG)",
                                      "ThunderScan RLE",
                                      "NEXT (2-bit RLE)",
                                      "IT8 CT with padding",
                                      "IT8 Linework RLE",
                                      "IT8 Monochrome picture",
                                      "IT8 Binary line art",
                                      "Pixarfilm (Pixar companded 10bit LZW)",
                                      "Pixarlog (Pixar companded 11bit ZIP)",
                                      "Kodak DCS encoding",
                                      "ISO JBIG",
                                      "PCD Huffman encoding"})}));
}

QWidget* ColoursGroup(const ImageProperties& image) {
    // Position counts here too: scheme value 3 shows "RGB" and 5 shows "BGR".
    QComboBox* scheme =
        ListShowing("SchemeBox", static_cast<int>(image.scheme),
                    {"Indexed", "Gray", "Gray with alpha channel", "RGB", "RGB with alpha channel", "BGR",
                     "BGR with alpha channel", "CMY", "CMYK", "CIE L*a*b*", "YCbCr", "Photo YCC"});
    return Group("ColorsGroup", " Colors: ",
                 Grid({
                     {"Scheme", scheme},
                     {"Bits per sample:", Label("BPSLabel", QString::number(image.bitsPerSample))},
                     {"Samples per pixel:", Label("SPPLabel", QString::number(image.samplesPerPixel))},
                     {"Bits per pixel:", Label("BPPLabel", QString::number(image.bitsPerPixel()))},
                     {Span(Label("DescriptionLabel", image.ColourDescription()), 2)},
                 }));
}

// A file gamma of 0 counts as no gamma and leaves the box unticked; any other value, such as 0.45,
// ticks it.
QWidget* GammaGroup(const ImageProperties& image) {
    return Group("GammaGroup", " Gamma: ",
                 Grid({
                     {"File gamma:", Edit("FileGammaEdit", FixedText(image.fileGamma, 2))},
                     {"Display gamma:", Label("DisplayGammaLabel", GeneralText(kDisplayGamma))},
                     {Span(CheckBox("GammaUsedBox", "gamma used", image.fileGamma != 0), 2)},
                 }));
}

}  // namespace

TPropertyDialog::TPropertyDialog(Workbench& workbench) : QDialog(&workbench.frame()) {
    setObjectName("PropertyDialog");
    // These flags ask for a title bar without a close button; the two buttons and Esc still close
    // the dialog.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QPushButton* cancel = Button("CancelBtn", "&Cancel", [this] { reject(); });
    cancel->setDefault(true);
    cancelButton_ = cancel;
    setLayout(Column({Row({kStretch, Button("OKBtn", "&OK", [this] { accept(); }), cancel})}));
    // Ties the dialog's size to its layout, so it refits itself whenever ShowModal swaps the
    // groups.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TPropertyDialog::ShowModal(const ImageProperties& properties) {
    setWindowTitle(properties.format.isEmpty() ? "Image properties" : properties.format);
    // Deleting null on the first call does nothing. Later on, Qt takes the deleted panel out of
    // the layout by itself.
    delete groups_;
    groups_ =
        Panel("Groups", Grid({
                            {OptionsGroup(properties), ColoursGroup(properties)},
                            {PairGroup(" Size (width x height): ", "WidthEdit", properties.width,
                                       "HeightEdit", properties.height),
                             PairGroup(" Resolution (dpi): ", "XResEdit", RoundToInt(properties.xResolution),
                                       "YResEdit", RoundToInt(properties.yResolution))},
                            {GammaGroup(properties), CompressionGroup(properties)},
                        }));
    // The cast is unchecked: it relies on the constructor having set a box layout. Index 0 is
    // above the buttons.
    static_cast<QBoxLayout*>(layout())->insertWidget(0, groups_);
    cancelButton_->setFocus();
    exec();
}

}  // namespace korvane
