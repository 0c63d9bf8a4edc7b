// What a picture file says about itself.
#pragma once

#include <QString>

#include <string_view>

namespace korvane {

/// In the order of the properties dialog's list; -1 is none of them.
enum class ColourScheme {
    kUnknown = -1,
    kIndexed,
    kGray,
    kGrayAlpha,
    kRgb,
    kRgbAlpha,
    kBgr,
    kBgrAlpha,
    kCmy,
    kCmyk,
    kLab,
    kYCbCr
};

/// Indices in the properties dialog's list, of those that occur outside TIFF files.
enum class Compression { kUnknown = -1, kNone = 0, kRunLength = 1, kLzw = 3, kDeflate = 8, kJpeg = 9 };

struct ImageProperties {
    QString format;  ///< empty for a plain Windows bitmap
    int width = 0;
    int height = 0;
    double xResolution = 0;  ///< in dots per inch
    double yResolution = 0;
    ColourScheme scheme = ColourScheme::kUnknown;
    int bitsPerSample = 0;
    int samplesPerPixel = 0;
    Compression compression = Compression::kUnknown;
    double fileGamma = 0;  ///< 0 when the file gives none
    bool tiled = false;
    bool bigEndian = false;
    bool minIsWhite = false;
    bool reversedBitOrder = false;
    bool interlaced = false;

    int bitsPerPixel() const { return bitsPerSample * samplesPerPixel; }
    /// A plain bitmap is described as it is now: after resampling, it has that size and 24 bits per pixel.
    /// The other formats are described as their file was.
    void Resampled(int newWidth, int newHeight);
    /// Such as "256 gray levels".
    QString ColourDescription() const;
};

/// Adds what the decoder does not report, from the headers of the formats "BMP", "PNG" and "TIFF".
void ReadHeaderProperties(std::string_view format, std::string_view file, ImageProperties& properties);

}  // namespace korvane
