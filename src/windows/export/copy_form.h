// "PRINT & COPY": exports a contour, surface or volume plot.
#pragma once

#include <QDialog>
#include <QTimer>

#include "plot/graphs/graph_buffers.h"
#include "widgets/radio_group.h"
#include "windows/workbench.h"

namespace korvane {

class TCopyForm : public QDialog {
public:
    explicit TCopyForm(Workbench& workbench);

    /// The windows store each plot here as they draw it.
    GraphBuffers& buffers() { return buffers_; }

    /// Modal. The plots of the calling window are marked in the list, and the current graph, which that
    /// window has just stored, is chosen.
    void ShowCopyDialog(const QString& activeFormName);

    /// Puts the current graph on the clipboard: the plot that the calling window has just stored, whatever
    /// was chosen in the dialog.
    void CopyChosenGraph();

private:
    void FormShow();
    QString LineOf(const Tbuftype& entry) const;
    /// The line of the current graph, or else of the last choice.
    int PreselectedLine() const;
    void ComboBox1Change();
    void OfferExportsOf(const Tbuftype& entry);
    void BitBtn1Click();
    /// False when the user gives no name.
    bool AskFileName(const QString& title, const char* extension, std::string& name);
    void ExportChosenGraph();

    GraphBuffers buffers_;
    QString copyActiveFormName;
    int lastBufferChoice = 0;
    /// Held from the choice to the export, since plots are drawn anew and replace each other meanwhile.
    std::shared_ptr<const Graph> chosenGraph_;
    std::vector<Tbuftype> listed_;
    std::string bitmapFileName;
    std::string metafileName;

    RadioGroup* RadioGroup1;
    QComboBox* ComboBox1 = Named<QComboBox>("ComboBox1");
    QTimer* Timer1 = Named<QTimer>("Timer1", this);
};

}  // namespace korvane
