/*
 * Builds tab pages from layouts; the stretch that Page adds below the content takes the spare
 * height.
 */
#include "widgets/tabs.h"

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace korvane {

QWidget* Page(QLayout* content) {
    return Panel({}, Column({content, kStretch}));
}

QTabWidget* Tabs(const QString& name, std::initializer_list<std::pair<QString, QWidget*>> pages) {
    auto* tabs = Named<QTabWidget>(name);
    for (const auto& [caption, page] : pages) {
        // The page must already have a layout, as one made from a layout does.
        page->layout()->setContentsMargins(6, 4, 6, 4);
        tabs->addTab(page, caption);
    }
    return tabs;
}

}  // namespace korvane
