/*
 * Keeps the current graph in entry 0 and those with an id in the entries after it, and paints a
 * graph anew for a printer or a metafile.
 */
#include "plot/graphs/graph_buffers.h"

#include "base/error.h"
#include "base/output_file.h"
#include "platform/metafile.h"
#include "platform/printing.h"

namespace korvane {

void GraphBuffers::Store(const Tbuftype& buffer) {
    entries_[0] = buffer;
    if (buffer.id == 0) return;
    // The search skips entry 0, which has just taken this same id and owner and would match at
    // once.
    const auto stored = std::ranges::find_if(entries_.begin() + 1, entries_.end(),
                                             [&](const Tbuftype& entry) { return entry.IsSameSlot(buffer); });
    (stored == entries_.end() ? entries_.emplace_back() : *stored) = buffer;
}

std::shared_ptr<const Graph> GraphBuffers::current() const {
    if (!entries_[0].graph) throw Error("No graph has been drawn yet");
    return entries_[0].graph;
}

void PrintGraph(const Graph& graph, double resolution) {
    PrintPage("Graph", graph.size(), [&](QPainter& painter) { graph.Paint(painter, {resolution}); });
}

void WriteGraphMetafile(const Graph& graph, double resolution, const std::string& path) {
    // Recorded in full before the file is opened, so a failure while painting leaves no file
    // begun.
    const QByteArray bytes =
        RecordMetafile(graph.size(), [&](QPainter& painter) { graph.Paint(painter, {resolution}); });
    OutputFile file(path);
    file.Write(std::span(bytes));
    file.Commit();
}

}  // namespace korvane
