#pragma once

// What the loan-part page reads of the product database: the loan product
// with its fixed-rate periods, the table rates, the rate texts, the numbered
// values and the lender groups. One object over one product database; the
// program's comes from the process-wide database, tests build their own.

#include "core/base/Types.h"
#include "products/records/BlackboxRecords.h"
#include "products/records/MijDBLookups.h"

#include <QString>
#include <QList>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

class ArrangementenT;
class ConstantenT;
class ProductDb;
class TMaatschappijDB;
class TSNSlijsttarief;
class ValWaardenT;

class LeningdeelProductenT
{
public:
    // aVandaag: the day the rates are asked for (the clock's today when
    // empty).
    explicit LeningdeelProductenT(ProductDb &aDb, MijDBLookupsT::VandaagT aVandaag = {});
    ~LeningdeelProductenT();
    LeningdeelProductenT(const LeningdeelProductenT &) = delete;
    LeningdeelProductenT &operator=(const LeningdeelProductenT &) = delete;

    // The program's, on the process-wide product database.
    static LeningdeelProductenT &programma();

    // The ids of the arrangements in the database's order, and one
    // arrangement (case ignored) with its loan products, or none.
    QStringList arrangementen();
    ArrangementBlackboxP arrangement(const QString &anId);

    // The loan product of a code (case ignored), or none.
    std::shared_ptr<HypotheekBlackboxT> lening(const QString &aCode);
    // Period names without forms 6 and 7, in the product's order.
    QStringList rvpNamen(const QString &aProduct) { return fLookups->GetRVPNamen(aProduct); }
    std::optional<BlackboxRVPT> rvp(const QString &aProduct, const QString &aNaam)
    {
        return fLookups->GetRVP(aProduct, aNaam);
    }
    int rvpLooptijd(const QString &aProduct, const QString &aNaam, int aStandaard)
    {
        return fLookups->GetRVPLooptijd(aProduct, aNaam, aStandaard);
    }
    double rente(const QString &aProduct, const QString &aNaam, bool aNHG, double aPercEW, double aPercMW)
    {
        return fLookups->GetRente(aProduct, aNaam, aNHG, aPercEW, aPercMW);
    }
    RenteEnTekstT renteEnTekst(const QString &aProduct, const QString &aNaam, bool aNHG, double aPercEW,
                               double aPercMW)
    {
        return fLookups->GetRenteEnTekst(aProduct, aNaam, aNHG, aPercEW, aPercMW);
    }
    // The rate-text lines of a loan product (URL-encoded, in their order);
    // none when it has none or the database holds no rate texts.
    QStringList renteTeksten(const QString &aProduct);
    // The bridging rate of a loan product (percent); -1 when it has none.
    double overbruggingsRente(const QString &aProduct) { return fLookups->GetOverbruggingsRente(aProduct); }
    // The list tariff of the SNS staff conditions.
    double snsLijsttarief(const QString &aPeriode, bool aNHG, double aPercEW, double aRente);

    // Numbered values with their defaults.
    double waarde(int aNummer, double aStandaard) const;
    int waardeInt(int aNummer, int aStandaard) const;
    // Whether the lender is one of the sub-lenders of a head lender.
    bool inGroep(const QString &aHoofdCode, int aMaatschappij);
    // Lender 283 or one of the SNS group.
    bool isSNSMij(int aMaatschappij);
    // A sub-lender of the NOVAL group.
    bool isNOVALMij(int aMaatschappij);
    // The lender's name as the product database gives it; empty when unknown.
    QString maatschappijNaam(int aMaatschappij);

    // The listed insurance products (active, placeholders left out) in the
    // database's order, and those a loan product demands.
    QList<TProductInfo> verzekeringen();
    QList<TProductInfo> verplichteVerzekeringen(const QString &aLening);
    // The active investment products: code and name, in the database's order.
    QList<std::pair<QString, QString>> beleggingen();

private:
    ProductDb &fDb;
    std::unique_ptr<TMaatschappijDB> fMaatschappijen;
    std::unique_ptr<MijDBLookupsT> fLookups;
    std::unique_ptr<ValWaardenT> fWaarden;
    std::unique_ptr<ConstantenT> fConstanten;
    std::unique_ptr<TSNSlijsttarief> fSNS;
    std::unique_ptr<ArrangementenT> fArrangementen;
};
