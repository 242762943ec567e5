#include "reports/docx/PngSchrijver.h"

#include <QImage>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <cstdint>
#include <cstring>

namespace {

// ---- the deflate stream: one block with the fixed codes ----------------------------------

constexpr int kMaxMatch = 258;
constexpr int kMinMatch = 3;
constexpr int kMaxDistance = 32768;
constexpr int kPixel = 4;

// A fixed code, its bits already reversed for the stream's low-bit-first order.
struct CodeT
{
    std::uint32_t bits = 0;
    int length = 0;
};

std::uint32_t reversed(std::uint32_t aCode, int aLength)
{
    std::uint32_t r = 0;
    for (int i = 0; i < aLength; ++i)
        r |= ((aCode >> i) & 1u) << (aLength - 1 - i);
    return r;
}

// The fixed literal/length codes (0-287) and, per match length 3-258, its
// symbol's code with the extra bits behind it.
struct FixedCodesT
{
    std::array<CodeT, 288> symbol{};
    std::array<CodeT, kMaxMatch + 1> length{};

    FixedCodesT()
    {
        for (std::uint32_t s = 0; s < 288; ++s) {
            CodeT c;
            if (s < 144)
                c = {0x30 + s, 8};
            else if (s < 256)
                c = {0x190 + (s - 144), 9};
            else if (s < 280)
                c = {s - 256, 7};
            else
                c = {0xC0 + (s - 280), 8};
            symbol[s] = {reversed(c.bits, c.length), c.length};
        }
        static constexpr int kBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                        31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr int kExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                         2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        int code = 0;
        for (int l = kMinMatch; l <= kMaxMatch; ++l) {
            while (code + 1 < int(std::size(kBase)) && kBase[code + 1] <= l)
                ++code;
            const CodeT &s = symbol[257 + code];
            // The extra bits go in low bit first, right behind the code.
            length[l] = {s.bits | (std::uint32_t(l - kBase[code]) << s.length), s.length + kExtra[code]};
        }
    }
};

const FixedCodesT &fixedCodes()
{
    static const FixedCodesT codes;
    return codes;
}

// A distance's fixed code (five bits) with its extra bits.
CodeT distanceCode(int aDistance)
{
    static constexpr int kBase[] = {1,   2,   3,   4,   5,    7,    9,    13,   17,   25,   33,    49,    65,    97,    129,
                                    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    static constexpr int kExtra[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    int code = 0;
    while (code + 1 < int(std::size(kBase)) && kBase[code + 1] <= aDistance)
        ++code;
    return {reversed(std::uint32_t(code), 5) | (std::uint32_t(aDistance - kBase[code]) << 5), 5 + kExtra[code]};
}

class BitsT
{
public:
    explicit BitsT(QByteArray &anUit) : fUit(anUit) {}

    // Room for aBytes more bytes of output.
    void reserve(qsizetype aBytes)
    {
        if (fUit.size() - fNaar < aBytes + 16)
            fUit.resize(std::max(fUit.size() * 2, fNaar + aBytes + 16));
    }
    void put(std::uint32_t aBits, int aLength)
    {
        fAcc |= std::uint64_t(aBits) << fCount;
        fCount += aLength;
        if (fCount >= 32) {
            const std::uint32_t woord = std::uint32_t(fAcc);
            for (int i = 0; i < 4; ++i)
                fUit.data()[fNaar++] = char((woord >> (8 * i)) & 0xFF);
            fAcc >>= 32;
            fCount -= 32;
        }
    }
    // The last bits, padded to a whole byte; the end of the output.
    qsizetype finish()
    {
        while (fCount > 0) {
            fUit.data()[fNaar++] = char(fAcc & 0xFF);
            fAcc >>= 8;
            fCount = std::max(0, fCount - 8);
        }
        return fNaar;
    }
    qsizetype position() const { return fNaar; }
    void setPosition(qsizetype aPositie) { fNaar = aPositie; }

private:
    QByteArray &fUit;
    qsizetype fNaar = 0;
    std::uint64_t fAcc = 0;
    int fCount = 0;
};

// Chart pictures are flat grounds, bars and lines: a pixel mostly repeats the
// one to its left or the one above it, and whole rows repeat the row above.
// Those repeats become matches at distance 4 (a pixel back) and at the row's
// length in the stream (a row back); every other byte is a literal. No hash
// search: each pixel costs one or two compares, at the price of a somewhat
// larger file than zlib's fastest level.
class PixelDeflaterT
{
public:
    PixelDeflaterT(BitsT &aBits, int aBreedte) : fBits(aBits), fCodes(fixedCodes()), fRij(qsizetype(aBreedte) * kPixel)
    {
        fBovenMag = fRij + 1 <= kMaxDistance;
        if (fBovenMag)
            fBoven = distanceCode(int(fRij + 1));
        fLinks = distanceCode(kPixel);
    }

    void begin() { fBits.put(1u | (1u << 1), 3); } // the last block, fixed codes
    void end() { put(fCodes.symbol[256]); }

    // One row behind its filter byte "none"; aVorige is the row above (none
    // for the first).
    void row(const uchar *aRij, const uchar *aVorige)
    {
        fBits.reserve(fRij * 9 / 8 + 64);
        const int breedte = int(fRij / kPixel);
        if (aVorige && fBovenMag && std::memcmp(aRij, aVorige, size_t(fRij)) == 0) {
            // The filter byte and the row: all as a row back.
            match(fBoven, fRij + 1);
            return;
        }
        put(fCodes.symbol[0]);
        int x = 0;
        while (x < breedte) {
            int links = 0;
            if (x > 0)
                while (x + links < breedte && pixel(aRij, x + links) == pixel(aRij, x + links - 1))
                    ++links;
            int boven = 0;
            if (aVorige && fBovenMag)
                while (x + boven < breedte && pixel(aRij, x + boven) == pixel(aVorige, x + boven))
                    ++boven;
            if (links == 0 && boven == 0) {
                const uchar *p = aRij + qsizetype(x) * kPixel;
                for (int i = 0; i < kPixel; ++i)
                    put(fCodes.symbol[p[i]]);
                ++x;
                continue;
            }
            const bool vanLinks = links >= boven;
            const int n = vanLinks ? links : boven;
            match(vanLinks ? fLinks : fBoven, qsizetype(n) * kPixel);
            x += n;
        }
    }

private:
    static std::uint32_t pixel(const uchar *aRij, int anX)
    {
        std::uint32_t p;
        std::memcpy(&p, aRij + qsizetype(anX) * kPixel, sizeof p);
        return p;
    }
    void put(const CodeT &aCode) { fBits.put(aCode.bits, aCode.length); }

    // aLengte (at least 3) bytes as matches of at most 258, none shorter than 3.
    void match(const CodeT &aDistance, qsizetype aLengte)
    {
        while (aLengte > 0) {
            qsizetype stuk = std::min<qsizetype>(aLengte, kMaxMatch);
            if (aLengte - stuk > 0 && aLengte - stuk < kMinMatch)
                stuk = aLengte - kMinMatch;
            put(fCodes.length[stuk]);
            put(aDistance);
            aLengte -= stuk;
        }
    }

    BitsT &fBits;
    const FixedCodesT &fCodes;
    qsizetype fRij;
    bool fBovenMag = false;
    CodeT fBoven;
    CodeT fLinks;
};

// ---- the PNG file -----------------------------------------------------------------------

void zetGetal(uchar *aNaar, std::uint32_t aGetal)
{
    for (int i = 0; i < 4; ++i)
        aNaar[i] = uchar((aGetal >> (24 - 8 * i)) & 0xFF);
}

void voegChunkToe(QByteArray &anUit, const char *aSoort, const QByteArray &aData)
{
    uchar kop[8];
    zetGetal(kop, std::uint32_t(aData.size()));
    std::memcpy(kop + 4, aSoort, 4);
    anUit.append(reinterpret_cast<const char *>(kop), 8);
    anUit.append(aData);
    uLong crc = crc32(0L, kop + 4, 4);
    crc = crc32_z(crc, reinterpret_cast<const Bytef *>(aData.constData()), z_size_t(aData.size()));
    uchar staart[4];
    zetGetal(staart, std::uint32_t(crc));
    anUit.append(reinterpret_cast<const char *>(staart), 4);
}

// The rows of the picture as PNG holds them: straight (not premultiplied)
// alpha in byte order R, G, B, A. A row that repeats the one above it
// repeats it after the conversion as well, so only the rows that differ
// from the row above are converted, in bands, by Qt's own conversion.
class PngRijenT
{
public:
    explicit PngRijenT(const QImage &aPlaatje)
        : fBron(aPlaatje.depth() == 32 ? aPlaatje : aPlaatje.convertToFormat(QImage::Format_RGBA8888)),
          fRij(qsizetype(fBron.width()) * kPixel)
    {
    }

    int width() const { return fBron.width(); }
    int height() const { return fBron.height(); }
    qsizetype rowBytes() const { return fRij; }
    // The source row repeats the one above.
    bool repeats(int aY) const
    {
        return aY > 0 && std::memcmp(fBron.constScanLine(aY), fBron.constScanLine(aY - 1), size_t(fRij)) == 0;
    }
    // The converted row aY, which does not repeat the row above; rows are
    // asked in order.
    const uchar *converted(int aY)
    {
        if (fBron.format() == QImage::Format_RGBA8888)
            return fBron.constScanLine(aY);
        if (aY >= fBandEinde) {
            int einde = aY + 1;
            while (einde < height() && !repeats(einde))
                ++einde;
            const QImage band(fBron.constScanLine(aY), width(), einde - aY, fBron.bytesPerLine(), fBron.format());
            fBand = band.convertToFormat(QImage::Format_RGBA8888);
            fBandBegin = aY;
            fBandEinde = einde;
        }
        return fBand.constScanLine(aY - fBandBegin);
    }

private:
    const QImage fBron;
    const qsizetype fRij;
    QImage fBand;
    int fBandBegin = 0;
    int fBandEinde = 0;
};

// The zlib stream of the rows: header, the deflate block, the Adler-32 of
// the filtered rows (a repeated row adds the sum of the row it repeats).
QByteArray beeldData(PngRijenT &aRijen)
{
    QByteArray data;
    data.resize(aRijen.rowBytes() + 64);
    BitsT bits(data);
    data[0] = char(0x78);
    data[1] = char(0x01);
    bits.setPosition(2);
    PixelDeflaterT deflater(bits, aRijen.width());
    deflater.begin();
    uLong adler = adler32(0L, nullptr, 0);
    const uchar geen = 0;
    const z_off_t lengte = z_off_t(aRijen.rowBytes() + 1);
    // The previous row converted, kept as long as rows repeat it.
    QByteArray vorige;
    uLong rijSom = 0;
    for (int y = 0; y < aRijen.height(); ++y) {
        if (aRijen.repeats(y)) {
            deflater.row(reinterpret_cast<const uchar *>(vorige.constData()), reinterpret_cast<const uchar *>(vorige.constData()));
        } else {
            const uchar *regel = aRijen.converted(y);
            deflater.row(regel, y > 0 ? reinterpret_cast<const uchar *>(vorige.constData()) : nullptr);
            rijSom = adler32_z(adler32(adler32(0L, nullptr, 0), &geen, 1), regel, z_size_t(aRijen.rowBytes()));
            vorige = QByteArray(reinterpret_cast<const char *>(regel), aRijen.rowBytes());
        }
        adler = adler32_combine(adler, rijSom, lengte);
    }
    deflater.end();
    bits.reserve(8);
    const qsizetype einde = bits.finish();
    data.resize(einde + 4);
    zetGetal(reinterpret_cast<uchar *>(data.data()) + einde, std::uint32_t(adler));
    return data;
}

} // namespace

QByteArray SnellePng(const QImage &aPlaatje)
{
    if (aPlaatje.isNull())
        return {};
    PngRijenT rijen(aPlaatje);
    QByteArray uit("\x89PNG\r\n\x1a\n", 8);
    QByteArray kop(13, '\0');
    uchar *k = reinterpret_cast<uchar *>(kop.data());
    zetGetal(k, std::uint32_t(rijen.width()));
    zetGetal(k + 4, std::uint32_t(rijen.height()));
    k[8] = 8; // bits per sample
    k[9] = 6; // RGBA
    voegChunkToe(uit, "IHDR", kop);
    // As Qt's writer: the resolution goes along when the picture has one.
    if (aPlaatje.dotsPerMeterX() > 0 && aPlaatje.dotsPerMeterY() > 0) {
        QByteArray phys(9, '\0');
        uchar *p = reinterpret_cast<uchar *>(phys.data());
        zetGetal(p, std::uint32_t(aPlaatje.dotsPerMeterX()));
        zetGetal(p + 4, std::uint32_t(aPlaatje.dotsPerMeterY()));
        p[8] = 1; // per metre
        voegChunkToe(uit, "pHYs", phys);
    }
    voegChunkToe(uit, "IDAT", beeldData(rijen));
    voegChunkToe(uit, "IEND", QByteArray());
    return uit;
}
