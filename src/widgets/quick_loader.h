// "Get": opens the data file of a given run number without a dialog.
#pragma once

#include "widgets/controls.h"

namespace korvane {

struct QuickLoaderOptions {
    struct FileType {
        QString caption;
        std::function<void(const std::string& path)> open;
    };

    /// The type button steps through these. Its caption decides how a file is read, whatever the extension.
    std::vector<FileType> types;
    std::function<QString()> folder;
    QString notFoundMessage;
    int firstNumber = 8888;
};

/// Takes the first file of the folder, in alphabetical order, whose name contains the number.
class QuickLoader : public QWidget {
public:
    explicit QuickLoader(QuickLoaderOptions options);

private:
    void GetFileButtonClick();
    void FileTypeButtonClick();

    QuickLoaderOptions options_;
    std::size_t type_ = 0;
    QSpinBox* FileNrSpinEdit;
    QPushButton* FileTypeButton;
};

}  // namespace korvane
