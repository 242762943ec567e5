#include "reports/docx/PngSchrijver.h"

#include <QImage>

#include <png.h>
#include <zlib.h>

#include <csetjmp>

namespace {

void schrijfBytes(png_structp aPng, png_bytep aData, png_size_t aLengte)
{
    static_cast<QByteArray *>(png_get_io_ptr(aPng))->append(reinterpret_cast<const char *>(aData), qsizetype(aLengte));
}

void spoelNiets(png_structp) {}

// libpng's own handler prints to stderr; a failure is answered as empty bytes.
[[noreturn]] void fout(png_structp aPng, png_const_charp)
{
    png_longjmp(aPng, 1);
}

void waarschuwing(png_structp, png_const_charp) {}

// Only plain data lives between setjmp and a possible longjmp: no object
// with a destructor is left half made.
bool schrijf(const QImage &aRgba, QByteArray &anUit)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fout, waarschuwing);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &anUit, schrijfBytes, spoelNiets);
    png_set_IHDR(png, info, png_uint_32(aRgba.width()), png_uint_32(aRgba.height()), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // As Qt's writer: the resolution goes along when the picture has one.
    if (aRgba.dotsPerMeterX() > 0 && aRgba.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, png_uint_32(aRgba.dotsPerMeterX()), png_uint_32(aRgba.dotsPerMeterY()),
                     PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_write_info(png, info);
    for (int y = 0; y < aRgba.height(); ++y)
        png_write_row(png, aRgba.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

QByteArray SnellePng(const QImage &aPlaatje)
{
    if (aPlaatje.isNull())
        return {};
    // PNG holds straight (not premultiplied) alpha in byte order R, G, B, A.
    const QImage rgba = aPlaatje.convertToFormat(QImage::Format_RGBA8888);
    QByteArray uit;
    uit.reserve(qsizetype(rgba.sizeInBytes() / 8));
    if (!schrijf(rgba, uit))
        return {};
    return uit;
}
