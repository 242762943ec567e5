#pragma once

// The five valuers a valuation request can go to through HDN, by the
// calculation's route choice (TaxatieVia 3 to 7), and their record in the
// product database's table "Taxatiebureau".

#include <QString>

#include <optional>

class ProductDb;

// The route choices (TaxatieViaEnumerationT) whose pages this tab shows.
namespace TaxatieRoute {
inline constexpr int kGeen = 0;
inline constexpr int kVijfpunt20 = 1;
inline constexpr int kNTS = 2;
inline constexpr int kEersteHDN = 3;
inline constexpr int kLaatsteHDN = 7;
inline constexpr int kFitrex = 8;
inline constexpr int kHometaxaties = 9;
inline bool IsViaHDN(int aVia)
{
    return aVia >= kEersteHDN && aVia <= kLaatsteHDN;
}
} // namespace TaxatieRoute

// One valuer of the HDN route: its name in the page texts and its key in
// "Taxatiebureau". The counter's operation and table name come from
// TaxatieHDNTelling (exchange/counters/NTSteller.h) by the same route value.
struct HDNTaxateurT
{
    int via;
    const char *naam;
    const char *sleutel;
};

// The valuer of a route choice; none outside 3 to 7.
const HDNTaxateurT *HDNTaxateur(int aVia);

// The valuer's row of "Taxatiebureau".
struct TaxatiebureauT
{
    QString bedrijfsnaam;
    QString hdnNummer;
    QString ontvangerCode;
    int hdnVersie = 0;
};

// The row with the key (bound as a parameter, never joined into the
// statement); none when there is none or the database cannot be read.
std::optional<TaxatiebureauT> ZoekTaxateur(ProductDb &aDb, const QString &aSleutel);
std::optional<TaxatiebureauT> ZoekTaxateur(const QString &aSleutel);
