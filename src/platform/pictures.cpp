/*
 * Turns the bytes of a raster file into a QImage with its properties, and resizes a QImage or
 * encodes it as Targa, with GraphicsMagick doing the pixel work. The format table steers the
 * reading: it decides which coders stay registered, how a file is recognised and what the file
 * dialog offers. Bytes lead to a table row, then to a Magick::Image, which is described first and
 * converted to a QImage afterwards. The library has to be started before anything else is asked of
 * it, so both ways into it, from a file and from a QImage, begin with that.
 */
#include "platform/pictures.h"

#include <Magick++.h>

#include <algorithm>
#include <bit>
#include <span>
#include <utility>

#include "base/error.h"
#include "base/input_file.h"
#include "base/output_file.h"
#include "base/paths.h"
#include "base/text.h"

namespace korvane {
namespace {

struct RasterFormat {
    std::string_view coder;
    const char* description;
    const char* patterns;
    Compression compression = Compression::kUnknown;  ///< where the format allows just one
    // Without a signature the format is found by comparing the file's extension with the whole of
    // `patterns`, so such a row can hold one pattern only.
    bool hasSignature = true;
};

constexpr RasterFormat kTarga{"TGA", "Truevision Targa", "*.tga", Compression::kUnknown, false};
constexpr RasterFormat kFormats[] = {
    {"BMP", "Windows Bitmap", "*.bmp;*.rle"},
    {"PNG", "Portable Network Graphics", "*.png", Compression::kDeflate},
    {"JPEG", "JPEG Image", "*.jpg;*.jpeg", Compression::kJpeg},
    {"TIFF", "Tagged Image File Format", "*.tif;*.tiff"},
    {"GIF", "CompuServe GIF", "*.gif", Compression::kLzw},
    kTarga,
    {"PCX", "ZSoft Paintbrush", "*.pcx", Compression::kRunLength},
    {"PBM", "Portable Bitmap", "*.pbm"},
    {"PGM", "Portable Graymap", "*.pgm"},
    {"PPM", "Portable Pixmap", "*.ppm"},
    {"SGI", "SGI Image", "*.sgi;*.rgb;*.bw"},
    {"ICO", "Windows Icon", "*.ico", Compression::kNone, false},
};

// The position in this table is the filter number that callers pass to Resampled, so a new order
// changes what their numbers mean.
constexpr std::pair<const char*, Magick::FilterTypes> kFilters[] = {
    {"Box", Magick::BoxFilter},          {"Triangle", Magick::TriangleFilter},
    {"Hermite", Magick::HermiteFilter},  {"Bell", Magick::QuadraticFilter},
    {"Spline", Magick::CubicFilter},     {"Lanczos3", Magick::LanczosFilter},
    {"Mitchell", Magick::MitchellFilter}};

constexpr int kLongestSide = 32767;
// 134,217,728 pixels, or 512 MiB at four bytes each. It binds before the side limit does: a
// picture 32767 wide may be 4096 high, but not 4097.
constexpr int kMostPixels = 1 << 27;

/// The bytes of a QImage::Format_RGB32 pixel on a little-endian machine; P is padding.
constexpr const char* kPixelLayout = "BGRP";

const RasterFormat* FormatWithCoder(std::string_view coder) {
    const auto* found = std::ranges::find(kFormats, coder, &RasterFormat::coder);
    return found == std::end(kFormats) ? nullptr : found;
}

// Ties the library's C error record to a scope. Its address passes as an ExceptionInfo*, and what
// the library notes in it is dropped at the end of the scope.
struct Diagnosis : MagickLib::ExceptionInfo {
    Diagnosis() { MagickLib::GetExceptionInfo(this); }
    ~Diagnosis() { MagickLib::DestroyExceptionInfo(this); }
};

/// The library would also render vector formats, which can name other files and start other programs.
void RemoveOtherCoders() {
    Diagnosis ignored;
    // The array is a separate list of pointers ending in null, so entries can be unregistered
    // during the walk. Only the array is freed below; the entries belong to the library.
    MagickLib::MagickInfo** coders = MagickLib::GetMagickInfoArray(&ignored);
    for (MagickLib::MagickInfo** coder = coders; coder && *coder; ++coder) {
        // Copied, because unregistering frees the entry that holds the name.
        const std::string name = (*coder)->name;
        if (!FormatWithCoder(name)) MagickLib::UnregisterMagickInfo(name.c_str());
    }
    MagickLib::MagickFree(static_cast<void*>(coders));
}

void StartLibrary() {
    static bool started = false;
    if (std::exchange(started, true)) return;
    Diagnosis ignored;
    // The option keeps the library from installing signal handlers over those of the program.
    MagickLib::InitializeMagickEx(nullptr, MAGICK_OPT_NO_SIGNAL_HANDER, &ignored);
    // Follows the initialisation, which registers the coders. The limits also come after it, so
    // that the library's own defaults do not replace them.
    RemoveOtherCoders();
    MagickLib::SetMagickResourceLimit(MagickLib::WidthResource, kLongestSide);
    MagickLib::SetMagickResourceLimit(MagickLib::HeightResource, kLongestSide);
    MagickLib::SetMagickResourceLimit(MagickLib::PixelsResource, kMostPixels);
}

/// While it lives, the library's progress on this thread goes to a callback.
class ProgressRelay {
public:
    // Keeps a pointer to the callback, which must therefore outlive the relay. Relays do not nest
    // on a thread: the destructor sets the receiver to null, not back to an earlier one.
    explicit ProgressRelay(const std::function<void(int)>& progress) {
        receiver = &progress;
        MagickLib::SetMonitorHandler(Relay);
    }
    ~ProgressRelay() {
        MagickLib::SetMonitorHandler(nullptr);
        receiver = nullptr;
    }

private:
    static unsigned Relay(const char*, MagickLib::magick_int64_t done, MagickLib::magick_uint64_t total,
                          MagickLib::ExceptionInfo*) {
        // `done` counts from 0: step 49 of 200 gives 100 * 50 / 200 = 25, and step 199 gives 100.
        // A total of 0 would divide by zero.
        if (receiver && total > 0) (*receiver)(static_cast<int>(100 * (done + 1) / total));
        return MagickPass;
    }

    // The handler serves the whole process but the receiver just one thread, so a call on another
    // thread finds null and reports nothing.
    static inline thread_local const std::function<void(int)>* receiver = nullptr;
};

const RasterFormat& FormatOf(const InputFile& file, const std::string& bytes) {
    char coder[MaxTextExtent] = {};
    Diagnosis ignored;
    MagickLib::GetMagickFileFormat(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), coder,
                                   sizeof coder, &ignored);
    // Content goes before the extension: a PNG named x.tga is read as PNG. An unrecognised file
    // leaves a name that matches no row.
    if (const RasterFormat* format = FormatWithCoder(coder)) return *format;

    const std::string pattern = '*' + ExtractExtension(file.path());
    for (const RasterFormat& format : kFormats) {
        // For Sky.TGA the pattern is "*.TGA", which equals "*.tga" when case is ignored.
        if (!format.hasSignature && EqualsIgnoringCase(pattern, format.patterns)) return format;
    }
    file.Fail("is not a picture in one of the known raster formats");
}

// The order of the tests matters: gray is tested before the palette, so a gray picture stored with
// a palette counts as gray, not as indexed.
void DescribeColours(const MagickLib::Image& image, ImageProperties& properties) {
    const bool gray = image.is_grayscale || image.colorspace == MagickLib::GRAYColorspace;
    properties.bitsPerSample = image.is_monochrome && image.colors == 2 ? 1 : static_cast<int>(image.depth);
    if (image.colorspace == MagickLib::CMYKColorspace) {
        properties.scheme = ColourScheme::kCmyk;
        properties.samplesPerPixel = 4;
    } else if (gray) {
        properties.scheme = image.matte ? ColourScheme::kGrayAlpha : ColourScheme::kGray;
        properties.samplesPerPixel = image.matte ? 2 : 1;
    } else if (image.storage_class == MagickLib::PseudoClass) {
        properties.scheme = ColourScheme::kIndexed;
        // Bits needed for the highest palette index: 256 colours give bit_width(255) = 8, and 17
        // give bit_width(16) = 5. Raising the count to 2 keeps a palette of one colour at 1 bit
        // and a count of 0 from wrapping round.
        properties.bitsPerSample = static_cast<int>(std::bit_width(std::max(image.colors, 2U) - 1));
        properties.samplesPerPixel = 1;
    } else {
        properties.scheme = image.matte ? ColourScheme::kRgbAlpha : ColourScheme::kRgb;
        properties.samplesPerPixel = image.matte ? 4 : 3;
    }
}

ImageProperties PropertiesOf(const MagickLib::Image& image, const RasterFormat& format,
                             std::string_view bytes) {
    constexpr double kCentimetresPerInch = 2.54;
    // A resolution of 28.35 per centimetre becomes 28.35 * 2.54, about 72 per inch. Other units
    // pass unchanged.
    const double toInches = image.units == MagickLib::PixelsPerCentimeterResolution ? kCentimetresPerInch : 1;
    ImageProperties properties{.format = format.description,
                               .width = static_cast<int>(image.columns),
                               .height = static_cast<int>(image.rows),
                               .xResolution = image.x_resolution * toInches,
                               .yResolution = image.y_resolution * toInches,
                               .compression = format.compression,
                               .fileGamma = image.gamma,
                               .interlaced = image.interlace > MagickLib::NoInterlace};
    if (format.compression == Compression::kUnknown) {
        properties.compression =
            image.compression == MagickLib::RLECompression ? Compression::kRunLength : Compression::kNone;
    }
    DescribeColours(image, properties);
    // Comes last, so that what it sets from the file's header stands over the values taken from
    // the decoded image.
    ReadHeaderProperties(format.coder, bytes, properties);
    return properties;
}

// Changes the picture it is given: the colours become RGB and the alpha channel is dropped, not
// blended.
QImage ToQImage(Magick::Image& picture) {
    QImage image(static_cast<int>(picture.columns()), static_cast<int>(picture.rows()), QImage::Format_RGB32);
    if (image.isNull()) throw std::bad_alloc();
    picture.colorSpace(Magick::RGBColorspace);
    picture.matte(false);
    // One call can fill the whole image because rows of four-byte pixels have no gap between them;
    // the loop below relies on the same.
    picture.write(0, 0, picture.columns(), picture.rows(), kPixelLayout, Magick::CharPixel, image.bits());
    // Qt wants the padding to read as opaque.
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), picture.columns() * picture.rows()))
        pixel |= 0xFF000000;
    return image;
}

// Reads the pixels as four bytes each in the order of kPixelLayout, so the image must be in a
// 32-bit format such as Format_RGB32.
Magick::Image FromQImage(const QImage& image) {
    StartLibrary();
    return {static_cast<unsigned>(image.width()), static_cast<unsigned>(image.height()), kPixelLayout,
            Magick::CharPixel, image.constBits()};
}

QString FilterOf(const RasterFormat& format) {
    return QString("%1|%2").arg(format.description, format.patterns);
}

}  // namespace

QString PictureFileFilter() {
    QStringList patterns;
    QStringList filters;
    for (const RasterFormat& format : kFormats) {
        patterns << format.patterns;
        filters << FilterOf(format);
    }
    // Descriptions and patterns alternate between bars: "All images|*.bmp;*.rle;*.png;...|Windows
    // Bitmap|*.bmp;*.rle|...".
    return "All images|" + patterns.join(';') + '|' + filters.join('|');
}

QString TargaFileFilter() {
    return FilterOf(kTarga);
}

Picture ReadPicture(const std::string& path, const std::function<void(int)>& progress) {
    StartLibrary();
    InputFile file(path);
    // 8 * 2^27 bytes is 1 GiB. The test stands before the read, which takes the whole file into
    // memory.
    if (file.size() > 8ULL * kMostPixels) file.Fail("is too large for a picture");
    const std::string bytes = file.ReadBytes(file.size());
    const RasterFormat& format = FormatOf(file, bytes);
    try {
        Magick::Image picture;
        // Keeps mere warnings of the library from being thrown, so a file with a small defect
        // still gives a picture.
        picture.quiet(true);
        // Names the decoder outright, as Targa and icon data have no signature to find it by.
        picture.magick(std::string(format.coder));
        picture.subRange(1);
        {
            // The inner block ends the relay with the decoding, so that the conversion in ToQImage
            // does not report progress of its own.
            const ProgressRelay relay(progress);
            picture.read(Magick::Blob(bytes.data(), bytes.size()));
        }
        // Must precede ToQImage, after which a CMYK picture would be described as RGB.
        ImageProperties properties = PropertiesOf(*picture.constImage(), format, bytes);
        return {ToQImage(picture), std::move(properties)};
    } catch (const Magick::Exception& failure) {
        // The library goes on with the place in its own source.
        const std::string_view reason = failure.what();
        // Keeps the text before the first " ("; without one, find gives npos and the whole reason
        // stays.
        file.Fail(Concat("cannot be read as a picture. ", reason.substr(0, reason.find(" ("))));
    }
}

QStringList ResamplingFilters() {
    QStringList names;
    for (const auto& [name, filter] : kFilters) names << name;
    return names;
}

QImage Resampled(const QImage& image, QSize size, int filter) {
    Magick::Geometry exactSize(size.width(), size.height());
    // Here true means that the proportions are not kept: 640 x 480 asked to be 100 x 100 becomes
    // just that, not 100 x 75.
    exactSize.aspect(true);
    Magick::Image picture = FromQImage(image);
    // The index is not checked: it must lie within kFilters.
    picture.resize(exactSize, kFilters[filter].second);
    return ToQImage(picture);
}

void SaveTarga(const QImage& image, const std::string& path) {
    Magick::Image picture = FromQImage(image);
    // Asks for full colour, so that a picture with few colours is not written with a palette.
    picture.type(Magick::TrueColorType);
    Magick::Blob bytes;
    picture.write(&bytes, std::string(kTarga.coder));

    // Opened after the encoding, so a failure in the library leaves the path untouched.
    OutputFile file(path);
    file.WriteBytes({static_cast<const char*>(bytes.data()), bytes.length()});
    file.Commit();
}

}  // namespace korvane
