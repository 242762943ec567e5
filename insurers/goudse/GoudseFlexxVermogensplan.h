#pragma once

#include "core/base/Types.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <array>

namespace goudse::codec {
class RecordT;
}

// The cover names of De Goudse's capital insurances, in list order.
inline constexpr const char *kGoudseDekkingen[] = {"Verzekerd kapitaal", "90% fondswaarde", "110% fondswaarde",
                                                   "Percentage fondswaarde"};

// A premium deposit of De Goudse, computed by the service IDepotCalIntf of
// "bbgoudse.dll". One instance per deposit calculation.
class TGoudseDepotCalc
{
public:
    TDateTime Ingangsdatum = 0;
    int DuurMaanden = 0;
    double Depotrente = 0; // percent
    bool VasteRente = false;
    double LagePremie = 0;
    int PremieTermijn = 0; // TermijnT code
    double HogePremie = 0;
    int PremieDuurMaanden = 0;
    double Koopsom = 0;
    double Depot = 0;    // result
    double DuurJaren = 0; // in and out
    QString Foutmelding;

    // The checks (a yearly premium, a rate from 1 to 10 %, at least 36
    // months), the call, then at least 1,500 deposited. True when done;
    // false with Foutmelding. Transport failures raise soap::SoapFoutT.
    bool Bereken();
};

// "De Goudse FlexxVermogensplan" ("TUUL"), the unit-linked capital
// insurance priced by the service FlexxVermogensplan of "bbgoudse.dll"
// through the Goudse transport: premium, single premium, ratio, year values,
// the four return prognoses per fund and fifteen cost figures.
class GoudseFlexxVermogensplanBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    void InitUitgangsPositie() override;
    // The file version of "bbgoudse.dll" in the program folder; empty when
    // it cannot be read.
    QString GetVersie() const override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &aNaam) const override;

    int berekenKapitaal() override;
    int berekenPremie() override;
    int berekenPremieenpremieEenmalig() override;
    // -1 done, 1 refused.
    int berekenPremieDepot() override;

    // The request of the current inputs.
    goudse::codec::RecordT vulInvoer();

    // The cost figures of the last answer that carried them, in the order of
    // KostenDeRuiterData.
    enum KostenT {
        sumRenCost, sumInitComm, sumRenComm, sumInitCost_Temp, sumInitCost, sumRenCost_M1, sumInitComm_M1,
        sumRenComm_M1, sumInitCost_Temp_M1, sumInitCost_M1, riskPremLife_M1, wopPrem_M1, vrzPrem_M1, inspComm_M1,
        allInCostRate, kAantalKosten
    };
    std::array<double, kAantalKosten> KostenFiguren{};

    double getSumRenCost() const { return KostenFiguren[sumRenCost]; }
    double getSumInitComm() const { return KostenFiguren[sumInitComm]; }
    double getSumRenComm() const { return KostenFiguren[sumRenComm]; }
    double getSumInitCostTotaal() const { return KostenFiguren[sumInitCost_Temp] + KostenFiguren[sumInitCost]; }
    double getSumRenCostM1() const { return KostenFiguren[sumRenCost_M1]; }
    double getSumInitCommM1() const { return KostenFiguren[sumInitComm_M1]; }
    double getSumRenCommM1() const { return KostenFiguren[sumRenComm_M1]; }
    double getSumInitCostTempM1() const { return KostenFiguren[sumInitCost_Temp_M1]; }
    double getInitKostenZonderInspComm() const
    {
        return KostenFiguren[sumInitCost_Temp_M1] - KostenFiguren[inspComm_M1];
    }
    double getRiskPremLifeM1() const { return KostenFiguren[riskPremLife_M1]; }
    double getWopPremM1() const { return KostenFiguren[wopPrem_M1]; }
    double getAllInCostRate() const { return KostenFiguren[allInCostRate]; }

    static QString familieNaam() { return QStringLiteral("Goudse"); }

private:
    int berekenViaSoap();
    void leesAntwoord(const goudse::codec::RecordT &anUitvoer);
};

// The settings De Goudse's capital insurances share.
void zetGoudseKapitaalInfo(VerzekeringBlackboxT::InfoT &anInfo);
// The description of one of kGoudseDekkingen; none for another name.
std::unique_ptr<BlackBoxRisicoDekkingT> goudseRisicoDekking(const QString &aNaam);
// The file version of "bbgoudse.dll"; empty when unreadable.
QString goudseBibliotheekVersie();
// The term code of a premium term: "MAAND", "KWARTAAL", "HALFJAAR", "JAAR"
// or empty.
QString goudseTermijnCode(int aTermijn);
