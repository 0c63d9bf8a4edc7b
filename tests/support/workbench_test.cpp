/*
 * Works the program's controls by object name with the events that a mouse or keyboard would
 * cause, and starts the program afresh for each test. The helpers look a control up, act on it and
 * report a missing choice as a test failure. The fixture also takes snapshots of the stored
 * spectra and reads the log.
 */
#include "support/workbench_test.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>

#include "base/line_reader.h"
#include "windows/create_forms.h"

namespace korvane {

void Click(const QObject& window, const QString& name) {
    if (auto* item = window.findChild<QAction*>(name)) {
        // A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(item->isEnabled()) << name.toStdString();
        return item->trigger();
    }
    auto& button = Find<QAbstractButton>(window, name);
    ASSERT_TRUE(button.isEnabled()) << name.toStdString();
    button.click();
}

void Choose(const QObject& window, const QString& group, const QString& caption) {
    for (auto* button : Find(window, group).findChildren<QRadioButton*>()) {
        if (button->text() == caption) return button->click();
    }
    FAIL() << "No choice " << caption.toStdString() << " in " << group.toStdString();
}

void Type(const QObject& window, const QString& name, const QString& text) {
    QWidget& control = Find(window, name);
    // Spin boxes and combo boxes keep their line edit as a child. Selecting its text makes the
    // first key replace the old content.
    auto* edit = qobject_cast<QLineEdit*>(&control);
    (edit ? edit : control.findChild<QLineEdit*>())->selectAll();
    // Empty text sends no character that could replace the selection, so a key has to delete it.
    if (text.isEmpty()) QTest::keyClick(&control, Qt::Key_Backspace);
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, &control, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

void Enter(const QObject& window, const QString& name, const QString& text) {
    Type(window, name, text);
    QTest::keyClick(&Find(window, name), Qt::Key_Return);
}

void Pick(const QObject& window, const QString& name, const QString& item) {
    auto& combo = Find<QComboBox>(window, name);
    combo.showPopup();
    const int row = combo.findText(item);
    ASSERT_GE(row, 0) << "No item " << item.toStdString() << " in " << name.toStdString();
    // Return in the popup's list commits the highlighted row, as a user's choice does.
    combo.view()->setCurrentIndex(combo.model()->index(row, 0));
    QTest::keyClick(combo.view(), Qt::Key_Return);
}

WorkbenchTest::WorkbenchTest() {
    // Settings left by the previous test must go before the first start reads them.
    QSettings().clear();
    Restart();
}

void WorkbenchTest::Restart() {
    // emplace destroys the old Workbench before it builds the new one, so two never run at once.
    workbench_.emplace();
    CreateForms(*workbench_);
    frame().showNormal();
    frame().resize(1600, 1000);
    frame().activateWindow();
    QCoreApplication::processEvents();
}

std::vector<std::string> WorkbenchTest::AllSpectra() {
    std::vector<std::string> all;
    for (const spectlist* list :
         {&workbench().spectra1D(), &workbench().spectra2D(), &workbench().spectra3D()}) {
        for (const std::string& name : list->Names()) {
            const spectre& spectrum = list->Get(name);
            // The reference holds because nothing else is appended to the list until this text is
            // complete.
            std::string& text = all.emplace_back(name + ' ' + SizesText(spectrum) + ' ');
            for (const spectrepoint& point : spectrum.data()) {
                for (const double number : {point.mon, point.x, point.y, point.z, point.value})
                    text.append(reinterpret_cast<const char*>(&number), sizeof number);
            }
        }
    }
    return all;
}

std::vector<std::string> WorkbenchTest::LogLines() const {
    std::vector<std::string> lines;
    for (LineReader log(folder / "MyData/logFile.txt"); !log.AtEnd();) lines.emplace_back(log.NextLine());
    return lines;
}

}  // namespace korvane
