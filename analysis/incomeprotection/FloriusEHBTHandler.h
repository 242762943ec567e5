#pragma once

// Florius Eerste Hulp Bij Tegenslagen (products 21, gross, and 22): a
// one-off capital on serious illness (EA) and, with cover 8, a monthly
// benefit on unemployment (WW) for twelve months. The EA premium comes from
// the shipped rate tables "florius-ehbt.tarief" (a monthly rate per 1,000
// of capital by age at the start, 18 to 61, and EA term, 5 to 30 years, per
// sex and smoking), the WW premium from a fixed rate per euro of benefit.

#include "analysis/incomeprotection/AOVHandler.h"

#include "insurers/TariefTabel.h"

#include <QString>

class FloriusEHBTaovHandler : public AOVHandlerT
{
public:
    explicit FloriusEHBTaovHandler(int aProduct = 22);

    // "Florius Eerste Hulp Bij Tegenslagen" for both product values.
    QString GetProductNaam() const override;
    // n - 1.
    int GetKeuzePositie(int aJaren) const override;

    // The EA and WW premiums per month of a product value (21 gross, the
    // others at 85 %), in whole cents; the text "Premiewaarde komt niet voor
    // in de tabel" for a rate the tables do not hold (the EA premium then
    // left as it was).
    void berekenPremies(int aProduct, double &aPremieEA, double &aPremieWW, QString &aFout) const;
    // The rate per 1,000 of capital; 0 outside the tables.
    double getPremieFactor(int aGeslacht, int aLeeftijd, int aJaren, bool aRoker) const;

    // The periodic premiums of the contract: EA as the third premium.
    void BerekenPremie(double &aPremieAO, double &aPremieWW, double &aPremieDerde, QString &aFout) override;
    // No single premium: the text says so.
    void BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW, double &aKoopsomDerde, QString &aFout) override;

    // No disability benefit.
    double GetUitkeringAO(int aPersoon, double anAOPercentage, TDateTime aDatum,
                          TDateTime anUitkeringStart) const override;
    // With cover 8, the monthly WW amount for the insured person for twelve
    // months from the start of unemployment, not from the 65th birthday of
    // the person asked.
    double GetUitkeringWW(int aPersoon, double anAOPercentage, TDateTime aDatum,
                          TDateTime anUitkeringStart) const override;

    // The shipped tables (read on first use); a test may read its own.
    static const TariefBestandT &tarief();
    static QString tabelNaam(int aGeslacht, bool aRoker);
    // "Premiewaarde komt niet voor in de tabel"
    static QString GeenPremieTekst();
};
