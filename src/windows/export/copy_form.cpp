/*
 * Lets the user pick a stored graph and a way to export it, then does the export once the dialog
 * has closed. Opening copies the buffer entries into a list, and the chosen line sets both the
 * graph that is held and the exports on offer. GO closes the dialog, asks for a file name if one
 * is needed and starts a one-shot timer, whose timeout does the export. A separate path copies the
 * current graph to the clipboard without the dialog.
 */
#include "windows/export/copy_form.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>

#include <filesystem>

#include "base/paths.h"
#include "platform/bitmap_file.h"
#include "platform/printing.h"
#include "platform/qt_text.h"
#include "widgets/layouts.h"
#include "windows/frame/main_form.h"

namespace korvane {
namespace {

/// Time for the dialog to leave the screen.
constexpr int kMillisecondsBeforeExport = 100;

enum class Medium { kClipboard, kPrinter, kBitmap, kMetafile };

struct Export {
    const char* caption;
    Medium medium;
    double resolution = 1;
    /// For an export that draws the graph anew: the item that takes its place for a mere copy of the screen.
    int fallback = -1;
};

// The order is that of the radio buttons, and each fallback is an index into this same table: 1 is
// the low-resolution print and 3 the bitmap. Inserting or moving a row means adjusting those
// numbers.
constexpr Export kExports[] = {
    {"copy to clipboard", Medium::kClipboard},        {"print in low res.", Medium::kPrinter},
    {"print in high res.", Medium::kPrinter, 4, 1},   {"bitmap file (.bmp)", Medium::kBitmap},
    {"metafile, low res.", Medium::kMetafile, 1, 3},  {"metafile, med res.", Medium::kMetafile, 2, 3},
    {"metafile, high res.", Medium::kMetafile, 4, 3},
};

// Indexed by the kind of a buffer entry, so the texts must stay in the order of that enumeration.
constexpr const char* kKindTexts[] = {"", " CVM", " BMP", " STR", " B4D"};

QStringList ExportCaptions() {
    QStringList captions;
    for (const Export& item : kExports) captions << item.caption;
    return captions;
}

QPushButton* Emphasised(QPushButton* button, const QColor& colour) {
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, colour);
    button->setPalette(palette);
    return button;
}

}  // namespace

TCopyForm::TCopyForm(Workbench& workbench)
    : QDialog(&workbench.frame(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      RadioGroup1(new RadioGroup("RadioGroup1", "Export graph as:", ExportCaptions())) {
    setObjectName("CopyForm");
    setWindowTitle("PRINT & COPY");
    QPushButton* go = Emphasised(Button("BitBtn1", "GO", [this] { BitBtn1Click(); }), Qt::darkGreen);
    go->setDefault(true);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboBox1->setMinimumWidth(240);
    // Cancel may call accept() as well: the result of exec() is not used, and only GO starts the
    // timer.
    setLayout(Column({
        RadioGroup1,
        ComboBox1,
        go,
        Row({Button("BitBtn2", "Printer SetUp", [this] { SetUpPrinter(this); }),
             Emphasised(Button("BitBtn3", "Cancel", [this] { accept(); }), Qt::red)}),
    }));
    // Keeps the dialog at its layout's preferred size, so it follows the combo as longer lines
    // widen it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    On(ComboBox1, &QComboBox::activated, [this] { ComboBox1Change(); });
    Timer1->setSingleShot(true);
    Timer1->setInterval(kMillisecondsBeforeExport);
    On(Timer1, &QTimer::timeout, [this] { ExportChosenGraph(); });
}

void TCopyForm::ShowCopyDialog(const QString& activeFormName) {
    copyActiveFormName = activeFormName;
    FormShow();
    exec();
    // Drops the list's shared hold on the graphs. The chosen one lives on in chosenGraph_, which
    // the export still needs after exec() has returned.
    listed_.clear();
}

void TCopyForm::FormShow() {
    const std::vector<Tbuftype>& entries = buffers_.entries();
    const bool anyStored = entries.size() > 1;
    // Entry 0 is the current graph and the stored ones follow, so the bool serves as an offset of
    // 1 or 0: four entries list the last three, a single entry lists itself.
    listed_.assign(entries.begin() + anyStored, entries.end());
    // Changes only the copy in listed_; LineOf shows the id 0 as "--".
    if (!anyStored) listed_[0].id = 0;

    ComboBox1->clear();
    for (const Tbuftype& entry : listed_) ComboBox1->addItem(LineOf(entry));
    ComboBox1->setEnabled(anyStored);
    ComboBox1->setCurrentIndex(PreselectedLine());
    // Setting the index from code does not emit activated, so the graph and the exports are
    // brought into line by hand.
    ComboBox1Change();
}

int TCopyForm::PreselectedLine() const {
    const Tbuftype& current = buffers_.entries()[0];
    const auto shown =
        std::ranges::find_if(listed_, [&](const Tbuftype& entry) { return entry.IsSameSlot(current); });
    if (shown != listed_.end()) return static_cast<int>(shown - listed_.begin());
    return lastBufferChoice < std::ssize(listed_) ? lastBufferChoice : 0;
}

QString TCopyForm::LineOf(const Tbuftype& entry) const {
    const QSize size = entry.graph ? entry.graph->size() : QSize(0, 0);
    return QString("%1%2 {0} %3x%4%5")
        .arg(entry.owner == copyActiveFormName ? "• " : "   ",
             entry.id == 0 ? "--" : QString::number(entry.id))
        .arg(size.width())
        .arg(size.height())
        .arg(kKindTexts[entry.kind]);
}

void TCopyForm::ComboBox1Change() {
    lastBufferChoice = ComboBox1->currentIndex();
    const Tbuftype& entry = listed_.at(lastBufferChoice);
    chosenGraph_ = entry.graph;
    OfferExportsOf(entry);
}

// For a CVM entry only the exports without a fallback stay enabled. If the selected one is being
// disabled, the selection moves first, as from 6, the high-resolution metafile, to 3, the bitmap.
// Each fallback stands earlier in the table and has none itself, so the loop has already enabled
// it.
void TCopyForm::OfferExportsOf(const Tbuftype& entry) {
    const bool chosenIsCVM = entry.kind == Tbuftype::kCVM;
    for (int index = 0; const Export& item : kExports) {
        const bool offered = !chosenIsCVM || item.fallback < 0;
        if (!offered && RadioGroup1->index() == index) RadioGroup1->SetIndex(item.fallback);
        RadioGroup1->item(index++).setEnabled(offered);
    }
}

void TCopyForm::BitBtn1Click() {
    // Closes the dialog before any prompt for a file name. A prompt left without a name returns
    // before the timer starts, so nothing is exported.
    accept();
    const Medium medium = kExports[RadioGroup1->index()].medium;
    if (medium == Medium::kBitmap && !AskFileName("Save graph as bitmap file", ".bmp", bitmapFileName))
        return;
    if (medium == Medium::kMetafile && !AskFileName("Save graph as metafile", ".wmf", metafileName)) return;
    Timer1->start();
}

bool TCopyForm::AskFileName(const QString& title, const char* extension, std::string& name) {
    const QString answer =
        QInputDialog::getText(parentWidget(), title, "Enter filename", QLineEdit::Normal, ToQt(name));
    // Cancelling the prompt yields an empty text, just like entering nothing.
    const std::string typed = NativePath(answer.trimmed().toStdString());
    if (typed.empty()) return false;
    // Replaces a typed extension by the one of the export: both "plot" and "plot.png" become
    // "plot.bmp" for a bitmap. The name is overwritten only on success and is proposed the next
    // time.
    name = typed.substr(0, typed.size() - ExtractExtension(typed).size()) + extension;
    return true;
}

void TCopyForm::ExportChosenGraph() {
    // Taking the graph out of the member ends the dialog's hold on it when this function returns.
    // If the chosen entry had no graph, the current one is exported.
    const std::shared_ptr<const Graph> graph =
        chosenGraph_ ? std::exchange(chosenGraph_, {}) : buffers_.current();
    const auto report = [](const std::string& name) {
        ShowMessage("Graph saved as " + ToQt(std::filesystem::absolute(name).string()));
    };
    // The selection is read only now, after the dialog has closed. Its resolution counts for the
    // printer and metafile, while clipboard and bitmap take the picture as it is.
    const Export& item = kExports[RadioGroup1->index()];
    switch (item.medium) {
        case Medium::kClipboard:
            QGuiApplication::clipboard()->setImage(graph->Picture());
            return ShowMessage("Graph copied to clipboard");
        case Medium::kPrinter: return PrintGraph(*graph, item.resolution);
        case Medium::kBitmap:
            WriteBitmapFile(graph->Picture(), bitmapFileName);
            return report(bitmapFileName);
        case Medium::kMetafile:
            WriteGraphMetafile(*graph, item.resolution, metafileName);
            return report(metafileName);
    }
}

// Needs a current graph, since the result of current() is used at once. With no dialog to wait
// for, it works without the timer.
void TCopyForm::CopyChosenGraph() {
    QGuiApplication::clipboard()->setImage(buffers_.current()->Picture());
}

}  // namespace korvane
