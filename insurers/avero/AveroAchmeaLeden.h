#pragma once

#include "insurers/avero/AveroAchmeaBase.h"

class BlackboxRegistryT;

// The unit-linked "Avero Achmea Vermogensplan" ("AVEVH"): the request with
// the target-capital scenarios, product "SPAAR" 200, a FONDS element per
// fund, the risk covers and the premium-waiver covers of each insured person.
class AveroAchmeaVermHypBBT : public AveroAchmeaBaseBBT
{
public:
    AveroAchmeaVermHypBBT(ProductDb &aDb, const AveroRijT &aRij);

    bool SchrijfAveroInvoer(QStringList &aRegels) override;
    QString VerzekerdeElement(bool aPartner) const override;

    // The fund category the library expects by fund code; empty for others.
    static QString FondsCategorie(const QString &aCode);

protected:
    QString vermogensdekking(bool aBerekend) const override;

private:
    // The cover parts of one person (risk cover, or with aPremievrijstelling
    // its premium-waiver covers); a failing limit sets foutmelding.
    void schrijfRisico(QStringList &aRegels, bool aPartner, bool aPremievrijstelling);
};

// The traditional "Avero Achmea Spaarverzekering" ("AVESP") and the
// Woonfonds savings insurance ("WFSP", a row with other class-level values
// only): product "TRADITIONEEL" 60, the capital cover "SPH" with the
// mortgage rate, and the waiver, care and accident covers.
class AveroAchmeaSpaarBBT : public AveroAchmeaBaseBBT
{
public:
    AveroAchmeaSpaarBBT(ProductDb &aDb, const AveroRijT &aRij);

    bool SchrijfAveroInvoer(QStringList &aRegels) override;
    QString VerzekerdeElement(bool aPartner) const override;

protected:
    QString vermogensdekking(bool aBerekend) const override;
};

// The Avero Achmea and Woonfonds members, and the Woonfonds bank-savings
// account ("WFBSP", on the bank-savings base).
void registreerAveroFamilie(BlackboxRegistryT &aRegistry);
