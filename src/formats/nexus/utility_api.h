// The utility layer over the NeXus API: whole datasets with their units, compression, and searches of the
// open group. Every failure is a FileError; a search that finds nothing is no failure.
#pragma once

#include <optional>

#include "formats/nexus/core_api.h"

namespace korvane::NexusUtilityAPI {

using namespace NexusCoreAPI;

/// From now on, new datasets of more than `threshold` elements are compressed. `code` is the number of a
/// Compression; any other is an OperationError.
void NexusSetCompression(int code, int threshold);
Compression NexusCompressionFor(const Dimensions& dimensions);

/// Makes the group and opens it.
void NexusMakeGroup(NexusFile& file, const std::string& name, const std::string& nxClass);

/// Opens the dataset for writing, making it if it is absent. An existing one must have exactly this shape.
void NexusWriteData(NexusFile& file, const std::string& name, const NexusShape& shape);

/// The dimensions of a dataset, which must have that rank and hold numbers. It is left closed.
Dimensions NexusCheckData(NexusFile& file, const std::string& name, int rank);

/// These leave the dataset open. Units that it already has are kept.
void NexusWriteDouble1D(NexusFile& file, const std::string& name, const TDynArrayFloat64& array,
                        const std::string& units);
void NexusWriteDouble2D(NexusFile& file, const std::string& name, const TDynArray2DFloat64& array,
                        const std::string& units);

template <typename Array>
struct WithUnits {
    Array array;
    std::string units;  ///< empty when the dataset has none
};

/// These leave the dataset open.
WithUnits<TDynArrayFloat64> NexusReadDouble1D(NexusFile& file, const std::string& name);
WithUnits<TDynArray2DFloat64> NexusReadDouble2D(NexusFile& file, const std::string& name);

/// The name of the n-th entry of exactly that class, counted from 1.
std::optional<std::string> NexusFindClass(NexusFile& file, const std::string& nxClass, int n = 1);
/// Fails when the name is that of a group.
bool NexusFindData(NexusFile& file, const std::string& name);
/// Searches the open dataset.
std::optional<NexusAttribute> NexusFindAttribute(NexusFile& file, const std::string& name);

struct NexusDataset {
    std::string name;
    NexusShape shape;
};

/// The first dataset whose integer attribute "signal" is n.
std::optional<NexusDataset> NexusFindSignal(NexusFile& file, int n);
/// The first dataset whose integer attributes "axis" and "primary" have these values.
std::optional<NexusDataset> NexusFindAxis(NexusFile& file, int axis, int primary);

}  // namespace korvane::NexusUtilityAPI
