#include "widgets/spectrum_combo.h"

#include <QAbstractItemView>
#include <QTextDocument>

#include "platform/qt_text.h"

namespace korvane {

SpectrumCombo::SpectrumCombo(const QString& name, const spectlist& list)
    : SpectrumCombo(name, [&list] { return list.Names(); }) {}

SpectrumCombo::SpectrumCombo(const QString& name, NameSource names) : names_(std::move(names)) {
    setObjectName(name);
    setEditable(true);
    setInsertPolicy(NoInsert);
    // Completion would turn the new name "AC" into the existing "ACUP", and a result would replace it.
    setCompleter(nullptr);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    setMaxVisibleItems(20);
    Refill();
}

void SpectrumCombo::Refill() {
    Select(currentText().toStdString());
}

void SpectrumCombo::Select(const std::string& spectrumName) {
    const QSignalBlocker silence(this);
    clear();
    addItems(ToQt(names_()));
    setCurrentIndex(findText(ToQt(spectrumName), Qt::MatchFixedString));
    if (isEditable()) setEditText(ToQt(spectrumName));
}

void SpectrumCombo::AddHint(const spectre& spectrum) {
    QString hint = ToQt(spectrum.comment);
    for (const spectreparam& param : spectrum.params)
        hint += '\n' + ToQt(param.name) + " : " + GeneralText(param.value);
    // A comment comes from a file, and must not be taken for markup.
    setToolTip(Qt::mightBeRichText(hint) ? Qt::convertFromPlainText(hint) : hint);
}

void SpectrumCombo::showPopup() {
    Refill();
    constexpr int kScrollBarPixels = 24;
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + kScrollBarPixels);
    QComboBox::showPopup();
}

}  // namespace korvane
