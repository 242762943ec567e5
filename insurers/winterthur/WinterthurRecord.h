#pragma once

#include "insurers/winterthur/WinterthurBibliotheek.h"

#include <QByteArray>

#include <array>
#include <vector>

// The records of "WT_K_reken.dll" as plain structs, and the one place that
// knows their byte layout (WinterthurBibliotheek.h): the input record is
// written field by field to its offsets, the output record read from them.
// Every call starts from zero, so no field carries a value of an earlier
// calculation.

namespace wt {

struct DekkingsBlokT
{
    int code = 0;
    int persoon = 0;
    double ingang = 0;
    int looptijd = 0;
    int premieMaanden = 0;
    double bedrag = 0;
    double daaltNaar = 0;
    int veld40 = 0;
    int veld44 = 0;
    int veld52 = 0;
    int fondsWaarde = 0;
    int substitutie = 0;
};

struct VerzekerdeT
{
    int geslacht = 0;
    double geboorte = 0;
    int beroep = 0;
};

struct FondsDeelT
{
    int nummer = 0;
    double percentage = 0;
};

struct InvoerRecordT
{
    int productVariant = 0;
    int tweeLevens = 0;
    int metGarantie = 0;
    bool persoon1 = false;
    VerzekerdeT verzekerde1;
    bool beide = false;
    VerzekerdeT verzekerde2;
    double ingang = 0;
    int looptijd = 0;
    int berekeningSoort = 0;
    int frequentie = 0;
    int premieMaanden = 0;
    double bedrag = 0;
    double aanvangsStorting = 0;
    int hoogLaag = 0;
    int hoogLaagSoort = 0;
    double hoogLaagVerhouding = 0;
    int aantalWissel = 0;
    int premieDepot = 0;
    double percentage = 0;
    std::array<DekkingsBlokT, 3> blokken{};
    double rendement = 0;
    std::vector<FondsDeelT> fondsen; // at most kMaxFondsen
};

// The record's WT_INVOER_GROOTTE bytes.
QByteArray schrijf(const InvoerRecordT &aRecord);

struct JaarWaardenT
{
    double historisch = 0, standaard = 0, pessimistisch = 0, keuze = 0;
};

struct UitvoerRecordT
{
    int status = 0;
    double depot = 0;
    double premie = 0;
    std::vector<JaarWaardenT> jaren;
    double garantie = 0;
    JaarWaardenT eind;
    JaarWaardenT rendement;
    double hoogLaag = 0;
    double gewijzigdePremie = 0;
    double premiePerJaar = 0;
};

// The output record with aJaren year records (at most kMaxJaren).
UitvoerRecordT lees(const QByteArray &aRecord, int aJaren);

} // namespace wt
