// The graphs last drawn, kept for export, and the exports themselves.
#pragma once

#include "plot/graphs/graph.h"

namespace korvane {

struct Tbuftype {
    /// CVM is a mere copy of the screen, which cannot be drawn finer. We store a contour map as BMP, a
    /// surface as STR and a volume as B4D.
    enum Kind { kNone, kCVM, kBMP, kSTR, kB4D };

    int id = 0;  ///< 0 for a graph that is not stored
    Kind kind = kNone;
    QString owner;  ///< the name of its window
    std::shared_ptr<const Graph> graph;

    /// Whether both hold the same plot of the same window, drawn at any time.
    bool IsSameSlot(const Tbuftype& other) const { return id == other.id && owner == other.owner; }
};

class GraphBuffers {
public:
    /// Entry 0 is the current graph; the stored ones follow.
    const std::vector<Tbuftype>& entries() const { return entries_; }

    /// Makes a graph the current one, and stores it in place of the one of the same id and owner. Two
    /// windows number their plots alike, and each keeps its own.
    void Store(const Tbuftype& buffer);
    /// Forgets the stored graphs.
    void Clear() { entries_.resize(1); }

    /// Throws Error when nothing has been drawn.
    std::shared_ptr<const Graph> current() const;

private:
    std::vector<Tbuftype> entries_{1};
};

/// These throw Error when they fail. `resolution` is as in Quality.
void PrintGraph(const Graph& graph, double resolution);
void WriteGraphMetafile(const Graph& graph, double resolution, const std::string& path);

}  // namespace korvane
