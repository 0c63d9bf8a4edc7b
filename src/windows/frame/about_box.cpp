#include "windows/frame/about_box.h"

#include "build_settings.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"
#include "windows/frame/main_form.h"

namespace korvane {

TAboutBox::TAboutBox(Workbench& workbench) : QDialog(&workbench.frame()) {
    setObjectName("AboutBox");
    setWindowTitle("About Korvane");

    auto* picture = Label("ProgramIcon", {});
    picture->setPixmap(Icon("korvane").pixmap(112));
    auto* text =
        Named<QLabel>("ProductText", QString("<h2>Korvane</h2>"
                                             "<p>A workbench for neutron scattering<br>Version %1, %2</p>"
                                             "<p>Made by the Korvane developers.<br>"
                                             "Please report faults with Help &gt; Bug report.</p>")
                                         .arg(build::kVersion, build::kVersionDate));
    text->setIndent(12);
    auto* ok = Button("OKBtn", "OK", [this] { OKBtnClick(); });
    ok->setDefault(true);

    setLayout(Column({Row({picture, text}), Row({kStretch, ok})}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace korvane
