#pragma once

#include "products/contract/VerzekeringBlackbox.h"

#include <memory>

class RekenBibliotheekT;

// ASR's term life "ASR VermogenBijOverlijden" ("ASRVBO"): one call of
// "ASRVbO.dll" with the insured persons, dates and amounts as plain
// arguments, which fills a month table of premiums. A variable premium (a
// one-year risk premium that changes every year) becomes the yearly premium
// text the term-life page shows, and the premium-paying term its last year
// with a premium.
//
// The library is looked for in "FortisASR" beside the program and loaded
// once per instance; a failed load is tried again at the next calculation.
class ASRVermogenBijOverlijdenrisicoBBT : public VerzekeringBlackboxT
{
public:
    explicit ASRVermogenBijOverlijdenrisicoBBT(ProductDb &aDb);
    ~ASRVermogenBijOverlijdenrisicoBBT() override;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    // Level, linear and annuity-shaped covers; terms month, quarter, half
    // year and year; no occupation classes; the variable-premium choice.
    void Create() override;
    // The base's positions and 7.
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool BedragenGelijkHouden(const QString &aNaam) const override;
    int berekenPremie() override;

    // A variable premium asks a yearly term: 0 passes, 1 refuses.
    virtual int CheckProductInvoer();

    static QString BibliotheekNaam() { return QStringLiteral("ASRVbO.dll"); }

private:
    std::unique_ptr<RekenBibliotheekT> fBibliotheek;
};
