#pragma once

#include "insurers/ModuleRij.h"
#include "insurers/tielutrecht/TielUtrechtBase.h"

// A unit-linked product of De Goudse on "Bbmain32.dll": its class-level
// values, starting positions and whether the high-low ratio is free.
struct TielUtrechtULRijT
{
    ModuleRijT module = {.maatschappijNaam = "De Goudse Verzekeringen B.V.", .maatschappijId = 4, .vorm = 1};
    std::uint64_t posities = 0;
    bool vrijeHoogLaag = true;
};

// The unit-linked capital insurance ("TUULX") and, as a row of the same
// class, the unit-linked annuity insurance ("TUULL", BBTielUtrechtULlijfT):
// the cover per insured person as a capital or a share of the fund value,
// the funds with their shares and returns, the commission product name,
// and the insurer's input rules.
class BBTielUtrechtULT : public BBTielUtrechtBaseT
{
public:
    BBTielUtrechtULT(ProductDb &aDb, const TielUtrechtULRijT &aRij);

    VerzekeringModuleInfoT moduleInfo() const override { return ::moduleInfo(fRij.module); }
    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &aNaam) const override;

    static const QStringList &DekkingsMethoden();

    QString getQuoteNaam() const override;
    int checkuitvoer() override;
    void vulDekking() override;
    void vulFondsen() override;
    void vulProductNaam() override;
    void vulVerloop() override;

    int CheckDepot() override;
    int CheckBerekenPremie() override;
    int CheckBerekenPremieEenmalig() override;
    int CheckInvoer() override;
    // High changed premiums are not offered by De Goudse.
    int berekenPremieenpremieWissel() override;
    int CheckBerekenPremieWissel();

private:
    const TielUtrechtULRijT &fRij;
};

// De Goudse's term-life insurance ("GDSRIS") on "Bbmain32.dll": its own
// command (covers "TRGB", "TRED", "TRAD" for one or two lives, the premium
// waiver, the premium date) and its own answer (premium, risk amounts and
// risk premiums per person).
class BBTielUtrechtRisicoT : public BBTielUtrechtBaseT
{
public:
    explicit BBTielUtrechtRisicoT(ProductDb &aDb);

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }
    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &) const override { return true; }

    int berekenPremie() override;
    // The term-life command.
    void bouwRisicoInvoer();

    QString getQuoteNaam() const override { return QStringLiteral("QUOTTL01"); }
    int checkuitvoer() override { return 0; }
    void vulVerzekerden() override;
    void vulDekking() override;
    void vulFondsen() override {}
    void leesUitvoer() override;
};

void registreerTielUtrechtFamilie(BlackboxRegistryT &aRegistry);
