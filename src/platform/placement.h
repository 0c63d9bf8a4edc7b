// Keeping a window's position and size between runs.
#pragma once

class QWidget;

namespace korvane {

/// Puts the window where it was when the program last ended, and notes its place whenever the user changes
/// it. The setting is named after the window's objectName.
void KeepPlacement(QWidget& window);

}  // namespace korvane
