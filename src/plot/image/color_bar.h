// The colour bar beside an image.
#pragma once

#include <QLabel>

#include "plot/image/levels.h"
#include "plot/image/palettes.h"

namespace korvane {

/// The palette from bottom to top, labelled at its ends and quarters.
class ColorBar : public QWidget {
public:
    ColorBar();

    void Show(const Palette& colours, const ZScale& scale);

private:
    QLabel* ColorScale;
    std::array<QLabel*, 5> labels_;  // from the bottom up
};

}  // namespace korvane
