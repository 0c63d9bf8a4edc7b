// A text editor of several pages, each with its own file, and a popup menu for files, editing and search.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <array>
#include <string>

#include "platform/file_dialog.h"

namespace korvane {

class tmultimemo : public QWidget {
public:
    static constexpr int kMostPages = 19;

    tmultimemo();

    /// The number of pages, kept between 1 and kMostPages.
    int maxvalue() const { return selector_->maximum(); }
    void SetMaxValue(int count);

    /// The page shown, counted from 1. Any other number is ignored.
    int activepage() const { return activepage_; }
    void SetActivePage(int page);

    /// Of the page shown.
    std::string Text() const;
    std::string SelectedText() const;

    /// For the open, insert and save dialogs. The extension may have its point.
    void SetFileKind(const QString& filter, const QString& defaultext);
    void SetDirectory(const QString& directory);

private:
    static constexpr const char* kUnnamed = "inconnu";

    struct Page {
        QString text;  ///< out of date while the page is shown
        QString name = kUnnamed;
        std::string path;
    };

    Page& ShownPage() { return pages_[activepage_ - 1]; }
    void SwitchPage(int page);
    void NameAfter(const std::string& path);

    void AddMenuItems();
    void NewPage();
    void Open();
    void Insert();
    void Save();
    void SaveAs();
    void Write(const std::string& path) const;
    void Print();
    void ClearAll();
    void CopyAll();
    void ShowFindDialog();
    void Find(const QString& sought);

    QPlainTextEdit* editor_;
    QSpinBox* selector_;
    QLabel* pageName_;
    QMenu* popup_;
    QDialog* findDialog_ = nullptr;  // made at its first use
    FileDialog openDialog_{.name = "OpenDialog"};
    FileDialog saveDialog_{.name = "SaveDialog"};

    std::array<Page, kMostPages> pages_;
    int activepage_ = 1;
    qsizetype findPosition_ = 0;
};

}  // namespace korvane
