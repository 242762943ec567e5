#pragma once

/*
 * Winterthur's calculation library "WT_K_reken.dll" in the program folder,
 * as the program calls it (products/bridge/ComponentAbi.h). Two entries
 * exchange fixed records: 32-bit little-endian integers, 64-bit IEEE doubles,
 * dates as day counts since 30 December 1899.
 *
 *   WTvalidate(input, size, &codes, count)
 *       input   the input record of WT_INVOER_GROOTTE bytes
 *       codes   the address of the program's pointer to `count` (11)
 *               32-bit codes, all 0 on the way in; the library fills a
 *               code above 0 for every validation message
 *       answers 1 when the record is valid
 *
 *   WTreken(input, size, &output, size)
 *       output  the address of the program's pointer to its output record
 *               of WT_UITVOER_GROOTTE bytes, all 0 on the way in
 *       answers 0 when it filled the record (the status code inside it
 *               says how the calculation went), another value when it
 *               could not compute at all
 *
 * The offsets below are those of the records the library reads and writes;
 * the fields between them are the library's own and stay 0.
 */

#include "products/bridge/ComponentAbi.h"

#define WT_INGANG_VALIDATE "WTvalidate"
#define WT_INGANG_REKEN "WTreken"

#define WT_INVOER_GROOTTE 1344
#define WT_UITVOER_GROOTTE 10528
#define WT_AANTAL_CODES 11

typedef int32_t (*WTvalidateF)(const uint8_t *anInvoer, int32_t aGrootte, int32_t **aCodes, int32_t anAantal);
typedef int32_t (*WTrekenF)(const uint8_t *anInvoer, int32_t aGrootte, uint8_t **aUitvoer, int32_t aUitvoerGrootte);

#ifdef __cplusplus
#include <QByteArray>
#include <QtEndian>

#include <cstring>

namespace wt {

// The input record.
constexpr int kKop = 0; // 10000
constexpr int kKop2 = 4; // 1
constexpr int kProductVariant = 8;
constexpr int kTweeLevens = 12;
constexpr int kMetGarantie = 16;
constexpr int kPersoon1 = 48; // 1 when there is a first insured
constexpr int kGeslacht1 = 52;
constexpr int kGeboorte1 = 56;
constexpr int kBeroep1 = 68;
constexpr int kPersoon1Vast = 72; // 1
constexpr int kPersoon2 = 360; // 2 when both are insured
constexpr int kGeslacht2 = 364;
constexpr int kGeboorte2 = 368;
constexpr int kBeroep2 = 380;
constexpr int kPersoon2Vast1 = 384; // 1 (both insured)
constexpr int kPersoon2Vast2 = 404; // 1 (both insured)
constexpr int kIngang = 672;
constexpr int kLooptijd = 680;
constexpr int kBerekeningSoort = 688;
constexpr int kFrequentie = 696;
constexpr int kPremieMaanden = 700;
constexpr int kBedrag = 704;
constexpr int kAanvangsStorting = 712;
constexpr int kVast724 = 724; // 1
constexpr int kHoogLaag = 728;
constexpr int kHoogLaagSoort = 732;
constexpr int kHoogLaagVerhouding = 736;
constexpr int kAantalWissel = 744;
constexpr int kPremieDepot = 748;
constexpr int kPercentage = 752;
constexpr int kDekkingsBlok = 760; // three blocks of kBlokGrootte
constexpr int kRendement = 1024;
constexpr int kFondsen = 1032; // kMaxFondsen entries of kFondsGrootte
constexpr int kEindeFondsen = 1320;

constexpr int kBlokGrootte = 88;
constexpr int kFondsGrootte = 48;
constexpr int kMaxFondsen = 6;

// Within a cover block.
constexpr int kBlokCode = 0;
constexpr int kBlokPersoon = 4;
constexpr int kBlokIngang = 8;
constexpr int kBlokLooptijd = 16;
constexpr int kBlokPremieMaanden = 20;
constexpr int kBlokBedrag = 24;
constexpr int kBlokDaaltNaar = 32;
constexpr int kBlok40 = 40;
constexpr int kBlok44 = 44;
constexpr int kBlok52 = 52; // 12
constexpr int kBlokFondsWaarde = 60;
constexpr int kBlokSubstitutie = 64;

// Within a fund entry.
constexpr int kFondsNummer = 0;
constexpr int kFondsPercentage = 8;

// The output record.
constexpr int kStatus = 4;
constexpr int kDepot = 72;
constexpr int kPremie = 128;
constexpr int kJaren = 1536; // year i at kJaren + kJaarGrootte * i
constexpr int kGarantie = 7796;
constexpr int kEindHistorisch = 7900;
constexpr int kRendementHistorisch = 7908;
constexpr int kEindPessimistisch = 8004;
constexpr int kRendementPessimistisch = 8012;
constexpr int kEindStandaard = 8108;
constexpr int kRendementStandaard = 8116;
constexpr int kEindKeuze = 8212;
constexpr int kRendementKeuze = 8220;
constexpr int kHoogLaagUit = 8812;
constexpr int kGewijzigdePremie = 8860;
constexpr int kPremiePerJaar = 8868;

constexpr int kJaarGrootte = 100;
// Within a year record: the capital at the four returns.
constexpr int kJaarHistorisch = 28, kJaarStandaard = 36, kJaarPessimistisch = 44, kJaarKeuze = 52;
// The year records that fit before the guaranteed capital.
constexpr int kMaxJaren = (kGarantie - kJaren) / kJaarGrootte;

// Little-endian fields of a record; the caller keeps the offset inside it.
inline void zetInt(QByteArray &aRecord, int anOffset, int aWaarde)
{
    qToLittleEndian<qint32>(qint32(aWaarde), aRecord.data() + anOffset);
}

inline void zetDouble(QByteArray &aRecord, int anOffset, double aWaarde)
{
    quint64 bits;
    std::memcpy(&bits, &aWaarde, sizeof bits);
    qToLittleEndian<quint64>(bits, aRecord.data() + anOffset);
}

inline int leesInt(const QByteArray &aRecord, int anOffset)
{
    return qFromLittleEndian<qint32>(aRecord.constData() + anOffset);
}

inline double leesDouble(const QByteArray &aRecord, int anOffset)
{
    const quint64 bits = qFromLittleEndian<quint64>(aRecord.constData() + anOffset);
    double waarde;
    std::memcpy(&waarde, &bits, sizeof waarde);
    return waarde;
}

} // namespace wt
#endif
