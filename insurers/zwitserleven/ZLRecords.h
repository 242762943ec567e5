#pragma once

#include "insurers/zwitserleven/ZLBibliotheek.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

// The records of "zleven.dll" (ZLBibliotheek.h) as plain structs, and the one
// place that knows their byte layout. A text field is written as the place of
// its text in the text list that goes with the record, an area field as the
// place of its answer area. Every calculation fills a new record, so no field
// keeps an earlier calculation's value.
namespace zleven {

// A date in the record's four fields.
struct DatumVeldenT
{
    int eeuw = 0, jaar = 0, maand = 0, dag = 0;
};

// Century (19 or 20), two-digit year, month and day of a date.
DatumVeldenT datumVelden(double aDatum);

// The risk record of entry c_16020.
struct RisicoRecordT
{
    QString versie = QStringLiteral("18.14");   // 0
    int log = 0;                                 // 4
    QString soort = QStringLiteral("P");         // 8
    QString brt = QStringLiteral("BRT");         // 12
    QString spatie = QStringLiteral(" ");        // 16
    QString soort2 = QStringLiteral("P");        // 20
    float provisie = 0;                          // 28: 100 less the commission
    QString tariefCode;                          // 32
    QString geslacht1;                           // 36
    DatumVeldenT geboorte1;                      // 40..52
    QString geslacht2 = QStringLiteral(" ");     // 56
    DatumVeldenT geboorte2;                      // 60..72
    DatumVeldenT start;                          // 76..88
    int looptijdJaren = 0;                       // 92
    int premieJaren = 0;                         // 100
    int vrijstellingMaanden = 0;                 // 140: 12 for a premium-waiver call
    float bedrag = 0;                            // 164
    // Out.
    float premie = 0;                            // 184
    int resultaat = 0;                           // 188
};

namespace risico {
constexpr int kVersie = 0, kLog = 4, kSoort = 8, kBrt = 12, kSpatie = 16, kSoort2 = 20, kProvisie = 28,
              kTariefCode = 32, kGeslacht1 = 36, kGeboorte1 = 40, kGeslacht2 = 56, kGeboorte2 = 60, kStart = 76,
              kLooptijd = 92, kPremieJaren = 100, kVrijstelling = 140, kBedrag = 164, kWerkgebied = 176,
              kPremie = 184, kResultaat = 188;
// The work area the library may use.
constexpr int kWerkgebiedTekens = 12;
} // namespace risico

// The savings record of entry bp_recu4_ru.
struct RecuRecordT
{
    QString versie = QStringLiteral("6.00");     // 0
    int log = 0;                                 // 4
    QString variant;                             // 8: P28, P29, P41, P42
    int startJaar = 0, startMaand = 0;           // 12, 16
    QString levens;                              // 20: 1505 or 1605
    QString soort;                               // 24: P, K or H
    QString geslachtClient, geslachtPartner;     // 32, 36
    int leeftijdClient = 0, leeftijdPartner = 0; // 40, 44
    QString vrijstellingClient, vrijstellingPartner; // 48, 52
    QString plan;                                // 56: N or P
    QString eindClient = QStringLiteral("0065"), eindPartner = QStringLiteral("0065"); // 68, 72
    int vast76 = 9999;                           // 76
    int looptijd = 0, premieLooptijd = 0;        // 80, 84
    double premie = 0;                           // 88
    double rendement = 0;                        // 96
    int maandenPerTermijn = 0;                   // 104
    QString fondsDelen, fondsRendementen;        // 108, 112
    double bedragClient = 0, eindBedragClient = 0; // 116, 124
    double bedragPartner = 0, eindBedragPartner = 0; // 132, 140
    double kapitaal = 0;                         // 148
    double provisie = 0;                         // 164
    double doorlopend = 0;                       // 172
    double vast180 = 10.0;                       // 180
    double honderd = 0;                          // 192
    double perKapitaal = 0;                      // 200
    int wisselBetalingen = 0;                    // 216
    double hoogLaag = 0;                         // 220
    QString stortingA, stortingB, stortingC;     // 228, 232, 236
    int vast240 = 2, vast244 = 12;               // 240, 244
    QString vast248 = QStringLiteral("0.5,0.5,0.5,"); // 248
    // Out.
    double premieUit = 0;                        // 256
    double extra = 0;                            // 264
    int resultaat = 0;                           // 288
};

namespace recu {
constexpr int kVersie = 0, kLog = 4, kVariant = 8, kStartJaar = 12, kStartMaand = 16, kLevens = 20, kSoort = 24,
              kGeslachtClient = 32, kGeslachtPartner = 36, kLeeftijdClient = 40, kLeeftijdPartner = 44,
              kVrijstellingClient = 48, kVrijstellingPartner = 52, kPlan = 56, kEindClient = 68, kEindPartner = 72,
              kVast76 = 76, kLooptijd = 80, kPremieLooptijd = 84, kPremie = 88, kRendement = 96,
              kMaandenPerTermijn = 104, kFondsDelen = 108, kFondsRendementen = 112, kBedragClient = 116,
              kEindBedragClient = 124, kBedragPartner = 132, kEindBedragPartner = 140, kKapitaal = 148,
              kProvisie = 164, kDoorlopend = 172, kVast180 = 180, kHonderd = 192, kPerKapitaal = 200,
              kWisselBetalingen = 216, kHoogLaag = 220, kStortingA = 228, kStortingB = 232, kStortingC = 236,
              kVast240 = 240, kVast244 = 244, kVast248 = 248, kGebied0 = 252, kPremieUit = 256, kExtra = 264,
              kResultaat = 288, kGebied1 = 292, kGebied2 = 296, kGebied3 = 300, kGebied7 = 316, kGebied8 = 496;
// The answer areas in characters: area 0, areas 1 to 6, area 7 and area 8.
constexpr int kGebiedTekens[9] = {11, 6601, 6601, 6601, 6601, 6601, 6601, 1, 1002};
} // namespace recu

// A record's bytes with the texts its text fields point at (field value n is
// teksten[n - 1]).
struct GeschrevenRecordT
{
    QByteArray bytes;
    QStringList teksten;
};

GeschrevenRecordT schrijf(const RisicoRecordT &aRecord);
// Area fields hold 1..9 for the areas 0..8.
GeschrevenRecordT schrijf(const RecuRecordT &aRecord);

// The out fields of a record the library answered.
void leesUit(const QByteArray &aBytes, RisicoRecordT &aRecord);
void leesUit(const QByteArray &aBytes, RecuRecordT &aRecord);

// The text of a text field, given the record's text list; empty for 0.
QString tekstVan(const QByteArray &aBytes, int anOffset, const QStringList &aTeksten);

} // namespace zleven
