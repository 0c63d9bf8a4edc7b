// The picture viewer: it shows, resamples and saves pictures, and turns them into 2D spectra.
#pragma once

#include <QProgressBar>
#include <QSpinBox>

#include "platform/file_dialog.h"
#include "platform/pictures.h"
#include "widgets/controls.h"
#include "windows/child_window.h"

namespace korvane {

class TImageViewForm : public ChildWindow {
public:
    /// Loads the file named first on the command line, if there is one.
    explicit TImageViewForm(Workbench& workbench);

    /// If it fails, the earlier picture stays.
    void LoadPicture(const std::string& path);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLayout* MakeToolBar();
    QWidget* MakePictureArea();
    QWidget* MakeStatusBar();

    const QImage& RequireImage() const;
    void ShowImage(const QString& timing);
    void ImageLoadProgress(int percent);

    void OpenPicture();
    void ScaleClick();
    /// Keeps the two size boxes in proportion.
    void UpDownChangingEx(const QSpinBox* changed);
    void TruevisionTarga1Click();
    void PropertyItemClick();
    void MoveToButtonClick();
    void ThresholdClick();

    Picture picture_;
    QSize boxSize_{0, 0};  // what the size boxes held before the last change

    QComboBox* nameBox_ = Named<QComboBox>("ComboBox1");
    QComboBox* FilterBox = Named<QComboBox>("FilterBox");
    QSpinBox* WidthEdit = Named<QSpinBox>("WidthEdit");
    QSpinBox* HeightEdit = Named<QSpinBox>("HeightEdit");
    QSpinBox* SeuilBox = Named<QSpinBox>("SeuilBox");
    QLabel* pictureBox_ = Label("Image1", {});
    QAction* PropertyItem = nullptr;
    QLabel* sizePanel_ = Label("SizePanel", {});
    QLabel* timePanel_ = Label("TimePanel", {});
    QLabel* pathPanel_ = Label("PathPanel", {});
    QProgressBar* progressBar_ = Named<QProgressBar>("ProgressBar");
    FileDialog OPD{.name = "OPD", .title = "Open Image", .filter = PictureFileFilter()};
    FileDialog SPD{
        .name = "SPD", .title = "Save image as", .filter = TargaFileFilter(), .defaultExtension = "tga"};
};

}  // namespace korvane
