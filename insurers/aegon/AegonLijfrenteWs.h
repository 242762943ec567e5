#pragma once

#include "products/contract/VerzekeringBlackbox.h"

class BlackboxRegistryT;
class QDomElement;

// The Aegon annuities on the universal calculation service, from the
// annuity inputs of the contract:
//
//   AegonGIBBT  "AEGON Garantie Inkomen" ("AEGGI"), an annuity payout:
//               the yearly payment of a purchase sum, or the purchase sum
//               of a payment (berekenLijfrenteKoopsom)
//   AegonGKBBT  "AEGON Garantie Koopsom" ("AEGGK"), an annuity build-up:
//               the end capital of a purchase sum (berekenLijfrenteEindkapitaal)
//
// Their code tables (the inputs hold the position in each list):
//   payment term (invoerUitkeringsTermijn): Maand, Kwartaal, "Half jaar",
//     Jaar - 1, 3, 6 and 12 months per term;
//   fiscal regime (invoerHerkomstKoopsomUitkering for the payout,
//     invoerHerkomstKoopsom for the build-up): "Lijfrentepremie-aftrek",
//     "Kapitaalverzekering Box3", "Stakingswinst/FOR", "Lijfrente voor Brede
//     Herwaardering" - purchase origin "0", "12", "13", "14";
//   death cover (invoerLijfrenteOverlijdenDekking): "Geen" 600, "Kapitaal"
//     300, "Vast kapitaal" 0, "Restitutie percentage betaalde
//     premie/koopsom" 610, "Percentage opgebouwd kapitaal", "Premierestitutie"
//     and "Premierestitutie+5%" 0.
// The three payout percentages: PRCSTRT invoerLijfrenteStijgingUitkering,
// OPERLL invoerLijfrentePercentageOvergang1, OPERMV
// invoerLijfrentePercentageOvergang2.
namespace aegonlijfrente {

int maandenPerTermijn(int aUitkeringsTermijn);
QString koopHerkomst(int aFiscaleRegeling);
int overlijdenCode(int aOverlijdenDekking);
// FISCREG by the annuity kind: 0, 4 "LPA"; 1 "KEW"; 3 "PBH"; 5..7 "GDH";
// 2, 8, 9 "SOL"; others empty.
QString fiscaleRegeling(int aLijfrenteSoort);

} // namespace aegonlijfrente

class AegonGIBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    void InitUitgangsPositie() override;
    int berekenLijfrenteKoopsom() override;

    const QString &laatsteVerzoek() const { return fVerzoek; }

private:
    int leesAntwoord(const QDomElement &aResponse, bool aKoopsomGegeven, int aTermijnenPerJaar);
    QString fVerzoek;
};

class AegonGKBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    void InitUitgangsPositie() override;
    int berekenLijfrenteEindkapitaal() override;

    const QString &laatsteVerzoek() const { return fVerzoek; }

private:
    QString fVerzoek;
};

void registreerAegonLijfrenteModules(BlackboxRegistryT &aRegistry);
