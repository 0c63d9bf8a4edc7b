/*
 * Opens a data file by its number, looked for in the folder that the options give, with the reader
 * of the file type chosen on the button.
 */
#include "windows/maps/quick_loader.h"

#include "base/paths.h"
#include "widgets/layouts.h"

namespace korvane {
namespace {

constexpr int kHighestNumber = 99999;
constexpr int kFirstNumber = 8888;

}  // namespace

QuickLoader::QuickLoader(QuickLoaderOptions options)
    : options_(std::move(options)),
      FileTypeButton(
          Button("FileTypeButton", options_.types.front().caption, [this] { FileTypeButtonClick(); })) {
    // The list of types must hold at least one entry: the button's first caption and the step to
    // the next type both rely on it.
    QPushButton* get = Button("GetFileButton", "Get", [this] { GetFileButtonClick(); });
    get->setToolTip("Set the correct directory in the black box");
    FileTypeButton->setToolTip("Type of files that you want to open");
    // The range comes first, because a QSpinBox starts with 0 to 99 and would cut the first number
    // down to 99.
    FileNrSpinEdit->setRange(options_.lowestNumber, kHighestNumber);
    FileNrSpinEdit->setValue(kFirstNumber);
    setLayout(Row({get, FileNrSpinEdit, FileTypeButton}));
    layout()->setContentsMargins(0, 0, 0, 0);
}

void QuickLoader::GetFileButtonClick() {
    // The folder is asked for at each click, so a change of folder counts at once.
    const auto path = FindNumberedFile(options_.folder().toStdString(), FileNrSpinEdit->value());
    path ? options_.types[type_].open(*path) : ShowMessage(options_.notFoundMessage);
}

void QuickLoader::FileTypeButtonClick() {
    // Goes round: with three types, 0, 1, 2 and then 0 again.
    type_ = (type_ + 1) % options_.types.size();
    FileTypeButton->setText(options_.types[type_].caption);
}

}  // namespace korvane
