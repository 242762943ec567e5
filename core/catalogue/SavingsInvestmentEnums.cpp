#include "core/catalogue/SavingsInvestmentEnums.h"

#include "core/base/Texts.h"
#include "core/catalogue/ProductValuesSource.h"

#include <array>

namespace {

// Where the expected return of a fund choice is kept among the product values,
// with the number used when the product data lacks it. id 0: no number.
struct RendementIdT
{
    int id;
    double standaard;
};

using FondsRijT = std::array<RendementIdT, 9>; // fund choices 1..9

// Variant 2 only knows the four mixes (fund choices 1..4).
constexpr FondsRijT kVariant2Profiel5 = {{{147, 6.5}, {148, 6.47}, {149, 5.63}, {150, 6.45}}};
constexpr FondsRijT kVariant2Profiel6 = {{{151, 6.78}, {152, 6.74}, {153, 5.58}, {154, 6.71}}};
constexpr FondsRijT kVariant2Profiel78 = {{{155, 6.78}, {156, 6.74}, {157, 5.58}, {158, 6.71}}};

constexpr FondsRijT kProfiel5 = {{{115, 6.5},
                                  {116, 6.47},
                                  {117, 5.63},
                                  {118, 6.45},
                                  {127, 3.51},
                                  {128, 3.56},
                                  {129, 3.61},
                                  {130, 3.65},
                                  {131, 3.7}}};
constexpr FondsRijT kProfiel6 = {{{119, 6.78},
                                  {120, 6.74},
                                  {121, 5.58},
                                  {122, 6.71},
                                  {132, 3.51},
                                  {133, 3.56},
                                  {134, 3.61},
                                  {135, 3.65},
                                  {136, 3.7}}};
constexpr FondsRijT kProfiel78 = {{{123, 6.78},
                                   {124, 6.74},
                                   {125, 5.58},
                                   {126, 6.71},
                                   {142, 4.63},
                                   {143, 4.4},
                                   {144, 4.16},
                                   {145, 3.93},
                                   {146, 3.7}}};

constexpr double kRendementZonderGetal = 7;

const FondsRijT *fondsRij(int aVariant, int aProfiel)
{
    const bool variant2 = aVariant == 2;
    switch (aProfiel) {
    case 5:
        return variant2 ? &kVariant2Profiel5 : &kProfiel5;
    case 6:
        return variant2 ? &kVariant2Profiel6 : &kProfiel6;
    case 7:
    case 8:
        return variant2 ? &kVariant2Profiel78 : &kProfiel78;
    default:
        return nullptr;
    }
}

// A provider's own names of the generic profiles 1..8, as values of the
// profile-name enumeration; 0 keeps the name the profile already has.
struct ProfielNamenRegelT
{
    const char *code;
    std::array<int, 8> namen;
};

constexpr ProfielNamenRegelT kProfielNamenRegels[] = {
    {"4LAND", {17, 18, 0, 19, 0, 20, 21, 0}}, {"SNS", {6, 7, 0, 8, 0, 9, 10, 38}},
    {"ABN", {11, 12, 13, 0, 14, 15, 16, 0}},  {"LMBF", {1, 2, 0, 3, 0, 4, 5, 0}},
    {"ING", {0, 0, 0, 0, 25, 26, 27, 0}},     {"NNEK", {28, 29, 0, 30, 0, 36, 37, 0}},
    {"SNSDRR", {0, 7, 0, 8, 0, 9, 39, 0}},    {"SNSMA", {0, 7, 0, 8, 0, 9, 39, 0}},
};

constexpr const char *kGeneriekeProfielNamen[] = {
    "Zeer defensief",     "Defensief", "Gematigd defensief", "Neutraal",
    "Gematigd Offensief", "Offensief", "Zeer offensief",     "Extreem offensief"};

} // namespace

double ING_VPHfondsenEnumerationT::getRendement(int aVariant, int aFondskeuze, int aProfiel)
{
    const FondsRijT *rij = fondsRij(aVariant, aProfiel);
    if (!rij || aFondskeuze < 1 || aFondskeuze > int(rij->size()))
        return kRendementZonderGetal;
    const RendementIdT &plek = (*rij)[static_cast<size_t>(aFondskeuze - 1)];
    if (plek.id == 0)
        return kRendementZonderGetal;
    return ProductValuesSourceT::current()->waarde(plek.id, plek.standaard);
}

QString NamenBeleggingsProfielEnumerationT::getProfielNaam(int aProfiel,
                                                           const QString &aAanbieder) const
{
    if (aProfiel < 1 || aProfiel > 8)
        return QString();
    QString naam = QString::fromUtf8(kGeneriekeProfielNamen[aProfiel - 1]);
    const QString code = UpperCaseAscii(aAanbieder);
    for (const auto &regel : kProfielNamenRegels) {
        if (code != QLatin1String(regel.code))
            continue;
        const int waarde = regel.namen[static_cast<size_t>(aProfiel - 1)];
        if (waarde != 0)
            naam = displayNameForValue(waarde);
    }
    return naam;
}

bool isVermogenSoortMetDetails(int aValue)
{
    switch (aValue) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 7:
    case 8:
        return true;
    default:
        return false;
    }
}
