// Recording a drawing as a Windows metafile.
#pragma once

#include <QPainter>

#include <functional>

namespace korvane {

inline constexpr const char* kMetafileMimeType = "image/x-wmf";

/// The content of a placeable .wmf file of what `draw` paints on an area of `size` pixels. Lines and shapes
/// stay vectors, and texts become their outlines, so that they look the same on every machine. The format
/// knows no transparency: colours are laid on white.
QByteArray RecordMetafile(QSize size, const std::function<void(QPainter&)>& draw);

}  // namespace korvane
