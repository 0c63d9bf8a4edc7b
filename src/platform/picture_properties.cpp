/*
 * Reads the colour layout and storage details of BMP, PNG and TIFF files straight from their
 * header bytes, and words them for display. ReadHeaderProperties picks a reader by format name,
 * and each one writes over the properties passed in; what a reader does not set keeps its earlier
 * value. The numbers all come through Numbers::At, which knows the file's byte order and bears a
 * file that is cut short.
 */
#include "platform/picture_properties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace korvane {
namespace {

/// Unsigned numbers of a file. Bytes past its end read as 0.
struct Numbers {
    std::uint32_t At(std::size_t offset, std::size_t width) const {
        std::uint32_t number = 0;
        for (std::size_t n = 0; n < width; ++n) {
            // Goes from the most significant byte down, so both orders share the shift below:
            // bytes 12 34 give 0x1234 in a big-endian file and 0x3412 in the other. The width is 4
            // at most.
            const std::size_t at = offset + (bigEndian ? n : width - 1 - n);
            // Without the cast, a byte above 0x7F could turn negative and spoil the higher bits.
            number = number << 8 | (at < file.size() ? static_cast<unsigned char>(file[at]) : 0);
        }
        return number;
    }

    std::string_view file;
    bool bigEndian;
};

void SetColours(ImageProperties& properties, ColourScheme scheme, int bitsPerSample, int samplesPerPixel) {
    properties.scheme = scheme;
    properties.bitsPerSample = bitsPerSample;
    properties.samplesPerPixel = samplesPerPixel;
}

void ReadBmp(std::string_view file, ImageProperties& properties) {
    const Numbers numbers{file, false};
    // The size of the info header tells its kind; the one of 12 bytes has its bit count 4 bytes
    // earlier.
    const bool hasShortHeader = numbers.At(14, 4) == 12;
    const auto bits = static_cast<int>(numbers.At(hasShortHeader ? 24 : 28, 2));
    // An empty format marks a plain bitmap, which Resampled looks for.
    properties.format.clear();
    if (bits <= 8) return SetColours(properties, ColourScheme::kIndexed, bits, 1);
    if (bits == 32) return SetColours(properties, ColourScheme::kBgrAlpha, 8, 4);
    // 16 bits count as 5 for each of three samples, so bitsPerPixel gives 15.
    SetColours(properties, ColourScheme::kBgr, bits == 24 ? 8 : 5, 3);
}

void ReadPng(std::string_view file, ImageProperties& properties) {
    const Numbers numbers{file, true};
    // The signature takes 8 bytes, the first chunk's length and name 8, width and height 8, so the
    // bit depth is at 24. The colour type follows it.
    const auto bits = static_cast<int>(numbers.At(24, 1));
    switch (numbers.At(25, 1)) {
        case 0: SetColours(properties, ColourScheme::kGray, bits, 1); break;
        case 2: SetColours(properties, ColourScheme::kRgb, bits, 3); break;
        case 3: SetColours(properties, ColourScheme::kIndexed, bits, 1); break;
        case 4: SetColours(properties, ColourScheme::kGrayAlpha, bits, 2); break;
        default: SetColours(properties, ColourScheme::kRgbAlpha, bits, 4);
    }
    properties.bigEndian = true;
    properties.interlaced = numbers.At(28, 1) != 0;
}

Compression TiffCompression(std::uint32_t code) {
    // The codes in the order of the dialog's list; plain run lengths have none.
    constexpr std::array<std::uint32_t, 21> kCodes = {1,     0,     32773, 5,     3,     2,     4,
                                                      32771, 8,     7,     6,     32809, 32766, 32895,
                                                      32896, 32897, 32898, 32908, 32909, 32947, 34661};
    constexpr std::uint32_t kOlderDeflate = 32946;
    // The position found is the enum's value: code 5 is at 3, kLzw, and code 7 at 9, kJpeg.
    // Positions without a name in the enum, such as 2 for code 32773, are returned as well. The
    // older Deflate code is looked up as 8.
    const auto* found = std::ranges::find(kCodes, code == kOlderDeflate ? 8 : code);
    return found == kCodes.end() ? Compression::kUnknown : static_cast<Compression>(found - kCodes.begin());
}

void ReadTiff(std::string_view file, ImageProperties& properties) {
    enum Tag { kBitsPerSample = 258, kCompression, kPhotometric = 262, kFillOrder = 266, kTileWidth = 322 };
    enum Photometric { kMinIsWhite = 0, kYCbCr = 6, kLab = 8 };
    constexpr std::size_t kEntryBytes = 12;

    const Numbers numbers{file, file.starts_with("MM")};
    properties.bigEndian = numbers.bigEndian;
    const std::size_t directory = numbers.At(4, 4);
    // Only the first directory is read, so a file with several pages is described by its first.
    // Entries past the end of the file read as tag 0 and are skipped.
    for (std::size_t n = 0; n < numbers.At(directory, 2); ++n) {
        const std::size_t entry = directory + 2 + n * kEntryBytes;
        // An entry has its tag at 0, its count at 4 and its value at 8. A 16-bit value stands at
        // the start of its 4-byte field in either byte order, so two bytes are read.
        const std::uint32_t value = numbers.At(entry + 8, 2);
        switch (numbers.At(entry, 2)) {
            case kBitsPerSample:
                // With three samples, the numbers take 6 bytes and do not fit in the field, which
                // then holds their offset; the earlier value stays.
                if (numbers.At(entry + 4, 4) == 1) properties.bitsPerSample = static_cast<int>(value);
                break;
            case kCompression: properties.compression = TiffCompression(value); break;
            case kFillOrder: properties.reversedBitOrder = value == 2; break;
            // The tag's presence is enough, as a file in strips has no tile width.
            case kTileWidth: properties.tiled = true; break;
            case kPhotometric:
                properties.minIsWhite = value == kMinIsWhite;
                if (value == kYCbCr) properties.scheme = ColourScheme::kYCbCr;
                if (value == kLab) properties.scheme = ColourScheme::kLab;
                break;
            default: break;
        }
    }
}

}  // namespace

QString ImageProperties::ColourDescription() const {
    // 8 bits give 256. As a floating-point power, it does not overflow at 32 bits and more.
    const QString colours = QString::number(std::ldexp(1.0, bitsPerPixel()), 'f', 0);
    if (scheme == ColourScheme::kGray || scheme == ColourScheme::kGrayAlpha) return colours + " gray levels";
    // Relies on the enum's order: the schemes from kRgb on are the true colour ones, so a new
    // palette or gray scheme belongs before it.
    if (scheme >= ColourScheme::kRgb) return QString::number(bitsPerPixel()) + " bit true color";
    return bitsPerPixel() == 1 ? "black and white" : colours + " palette colors";
}

void ImageProperties::Resampled(int newWidth, int newHeight) {
    // A file of another format keeps its description, as its format is not empty.
    if (!format.isEmpty()) return;
    width = newWidth;
    height = newHeight;
    SetColours(*this, ColourScheme::kBgr, 8, 3);
}

// Names are compared exactly; for any other format the properties stay as they were.
void ReadHeaderProperties(std::string_view format, std::string_view file, ImageProperties& properties) {
    if (format == "BMP") ReadBmp(file, properties);
    if (format == "PNG") ReadPng(file, properties);
    if (format == "TIFF") ReadTiff(file, properties);
}

}  // namespace korvane
