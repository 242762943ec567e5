#pragma once

#include "core/base/Types.h"
#include "products/records/BlackboxRecords.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class ProductDb;
class TMaatschappijDB;

// A rate with what goes with it on the loan-part page.
struct RenteEnTekstT
{
    double rente = 0;      // 0 when there is none
    QString opmerking;     // the announced new rate, when there is one
    QString waarschuwing;  // why there is no rate
    double renteplafond = 0; // form 5 only: the rate cap
};

// The lookups of the product gateway (TMijDB) on loan products, their
// fixed-rate periods and rates, lenders and head offices. The gateway holds
// one and exposes these operations under the same names.
class MijDBLookupsT
{
public:
    using VandaagT = std::function<TDateTime()>;

    // aVandaag: the day rates are asked for; the system clock's today when
    // empty.
    MijDBLookupsT(ProductDb &aDb, TMaatschappijDB &aMaatschappijen, VandaagT aVandaag = {});

    // The period of a loan product by name (case ignored), or none.
    std::optional<BlackboxRVPT> GetRVP(const QString &aProduct, const QString &aNaam);
    // Its length in months, or aStandaard when there is no such period.
    int GetRVPLooptijd(const QString &aProduct, const QString &aNaam, int aStandaard);
    // The names of a product's active periods, ordered by volgorde
    // descending, months, form and name; forms 6 and 7 only when asked.
    QStringList GetRVPNamen(const QString &aProduct, bool aMet6 = false, bool aMet7 = false);

    // The rate in force for a period and loan-to-value (percent of the
    // forced-sale value and of the market value); 0 when there is none.
    double GetRente(const QString &aProduct, const QString &aNaam, bool aNHG, double aPercEW, double aPercMW);
    // The announced rate for the same; 0 when none is announced.
    double GetNieuweRente(const QString &aProduct, const QString &aNaam, bool aNHG, double aPercEW,
                          double aPercMW);
    RenteEnTekstT GetRenteEnTekst(const QString &aProduct, const QString &aNaam, bool aNHG, double aPercEW,
                                  double aPercMW);
    // The first rate of the product's bridging period (form 6, 0 months);
    // -1 when there is none.
    double GetOverbruggingsRente(const QString &aProduct);

    // Whether a period name carries the marker "2plusX" in double quotes.
    static bool Is2plusX(const QString &aNaam);

    // The record of a company id, from the lenders only when asked; none when
    // there is none. The last hit is kept and given again for the same id.
    BlackboxMaatschappijP GetMaatschappijObject(int anId, bool aAlleenGeldverstrekkers = false);
    // The company whose name equals aNaam (trimmed, case ignored), or none.
    BlackboxMaatschappijP GetMaatschappijObjectOpNaam(const QString &aNaam);
    // The IPurl of a head office (table HK); empty when unknown.
    QString GetHoofdkantoorAdres(int aHKID);

private:
    struct PeriodeT
    {
        BlackboxRVPT rvp;
        bool inclBovengrens = true;
        bool renteObvMW = false;
    };
    std::optional<PeriodeT> periode(const QString &aProduct, const QString &aNaam);
    TDateTime vandaag() const;

    ProductDb &fDb;
    TMaatschappijDB &fMaatschappijen;
    VandaagT fVandaag;
    QMutex fLock;
    BlackboxMaatschappijP fLaatsteMaatschappij;
    bool fLaatsteAlleenGeldverstrekkers = false;
};
