/*
 * Opens a numbered data file with one click, through the `open` function of the chosen file type.
 * The Get button asks `folder` for the directory at each click, so a change of directory takes
 * effect at once. `types` must hold at least one entry, since the constructor takes its front and
 * the type button divides by its size.
 */
#include "widgets/quick_loader.h"

#include "base/paths.h"
#include "widgets/layouts.h"

namespace korvane {
namespace {

/// Run numbers, the same in every window.
constexpr int kLowestNumber = 1000;
constexpr int kHighestNumber = 99999;

}  // namespace

// `options_` is declared before the two widgets and so is filled before their initialisers read
// it.
QuickLoader::QuickLoader(QuickLoaderOptions options)
    : options_(std::move(options)),
      FileNrSpinEdit(SpinBox("FileNrSpinEdit", options_.firstNumber, kLowestNumber, kHighestNumber)),
      FileTypeButton(SmallButton("FileTypeButton", options_.types.front().caption,
                                 "Type of files that you want to open", [this] { FileTypeButtonClick(); })) {
    for (const auto& type : options_.types) WidenFor(*FileTypeButton, type.caption);
    QPushButton* get = SmallButton("GetFileButton", "Get", "Set the correct directory in the black box",
                                   [this] { GetFileButtonClick(); });
    setLayout(Row({get, FileNrSpinEdit, FileTypeButton}));
    layout()->setContentsMargins(0, 0, 0, 0);
}

void QuickLoader::GetFileButtonClick() {
    const auto path = FindNumberedFile(options_.folder().toStdString(), FileNrSpinEdit->value());
    path ? options_.types[type_].open(*path) : ShowMessage(options_.notFoundMessage);
}

void QuickLoader::FileTypeButtonClick() {
    type_ = (type_ + 1) % options_.types.size();
    FileTypeButton->setText(options_.types[type_].caption);
}

}  // namespace korvane
