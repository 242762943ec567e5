// The premium of page RV.1: always asked from a fresh module of the
// policy's product, with the premium term some products impose, the inputs
// in the module's order, starting situation 22; a refusal is shown in the
// box of the module.

#include "pages/products/termlife/RisicoverzekeringPage.h"

#include "pages/products/termlife/RisicoModulePersoon.h"

#include "calculation/engine/CalculationUtils.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "insurers/deltalloyd/DeltaLloydItm.h"
#include "insurers/falcon/FalconBase.h"
#include "model/HuidigeSituatieGegevensLezer.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "products/controller/BlackboxController.h"
#include "ui/controls/TarvoShowMessage.h"

namespace {

using InvoerT = VerzekeringBlackboxT::InvoerT;

// The starting situation that asks a module for the risk premium.
constexpr int kRisicoPremie = 22;
constexpr int kRoker = 4;
constexpr int kNooitGerookt = 1;

using risico_module::kEerste;
using risico_module::kTweede;

// The products whose modules know only smokers and those who never smoked.
bool alleenRokerOfNooit(const QString &aProduct)
{
    for (const char *c : {"NNRIS", "NNRISWS", "REALRIS", "REALHYPRIS", "BLGRIS"})
        if (aProduct == QLatin1String(c))
            return true;
    return false;
}

} // namespace

QString RisicoverzekeringPageControllerT::ModuleTitel(const VerzekeringBlackboxT *aModule)
{
    return aModule ? QStringLiteral("De rekenbox van ") + aModule->MaatschappijNaam()
                         + QStringLiteral(" geeft de volgende melding:")
                   : QStringLiteral("De rekenbox geeft de volgende melding:");
}

void RisicoverzekeringPageControllerT::toonModuleMelding(const QString &aTekst, const VerzekeringBlackboxT *aModule) const
{
    MessageBoxEx(aTekst, ModuleTitel(aModule), MB_OK | MB_ICONWARNING);
}

bool RisicoverzekeringPageControllerT::BerekenPremie()
{
    if (!fPolis || !fModule)
        return false;
    RisicoverzekeringViewPlaneT &p = Plane();
    // 1.
    if (fVrijeInvoer)
        return true;
    // 2.
    p.edtPremie->Clear();
    p.edtKostenPerTermijn->Clear();
    p.edtKostenLooptijd->Clear();
    if (!ControleerInvoer())
        return false;
    // 3.
    fRekenModule = fServices.producten().CreateVerzekeringBlackbox(product());
    if (!fRekenModule)
        return false;
    VerzekeringBlackboxT &m = *fRekenModule;
    // 4.
    const DekkingT &bepalend = p.Client.cmbxDekkingsmethode->GetEnabled() ? p.Client : p.Partner;
    const auto dekking = m.GetRisicoDekking(bepalend.cmbxDekkingsmethode->GetText());
    if (const auto duur = risico_premieduur::BijBerekenen(m.GetCode(), product(), looptijd(),
                                                            dekking ? dekking->dekkingtype : 0, premieduur()))
        zetPremieduur(*duur);
    // 5. and 6.
    geefInvoer(m);
    // 7.
    if (m.bereken(kRisicoPremie) == 1) {
        toonModuleMelding(m.foutTekst(), &m);
        p.edtPremie->SetValue(0);
        return false;
    }
    p.edtPremie->SetValue(m.GetUitvoerPremie());
    p.edtKostenPerTermijn->SetValue(m.uitvoer().uitvoerKostenPerTermijn);
    p.edtKostenLooptijd->SetValue(m.uitvoer().uitvoerKostenLooptijd);
    fJaarpremies = m.uitvoer().uitvoerJaarPremies;
    fVariabelePremieMogelijk = m.info().VariabelePremieMogelijk;
    zetPremieduur(risico_premieduur::UitModule(m.invoer().invoerMaandenLooptijdPremieBetalen,
                                               p.edtLooptijdPremieInMnd->GetVisible()));
    // 8.
    p.btnPremieVerloop->SetEnabled(!fJaarpremies.isEmpty());
    return true;
}

void RisicoverzekeringPageControllerT::geefInvoer(VerzekeringBlackboxT &aModule)
{
    RisicoverzekeringViewPlaneT &p = Plane();
    const PremieduurT duur = looptijd();
    const PremieduurT premie = premieduur();
    aModule.set(&InvoerT::invoerMaandenLooptijd, duur.jaren * 12 + duur.maanden);
    aModule.set(&InvoerT::invoerAanvangstDatum, fBerekening ? fBerekening->getIngangsdatum() : NextMonthStart(Today()));
    aModule.set(&InvoerT::invoerMaandenLooptijdPremieBetalen, premie.jaren * 12 + premie.maanden);
    aModule.set(&InvoerT::invoerPremieTermijn, p.cmbxPremieTermijn->IsEmpty() ? 0 : p.cmbxPremieTermijn->GetValue());
    aModule.set(&InvoerT::invoerVariabelePremie, p.chkVariabelePremie->GetValue());
    const bool verpand = !p.chkbxNietVerpand->GetValue();
    aModule.set(&InvoerT::invoerVerpand, verpand);
    aModule.set(&InvoerT::invoerClausule, verpand);
    if (fHeeftReservewaarde)
        aModule.set(&InvoerT::invoerReservewaarde, p.chkReservewaarde->GetValue());
    aModule.set(&InvoerT::invoerBerekeningVanuitPolis, true);
    aModule.set(&InvoerT::invoerClientVerzekerd, true);
    if (fVerzekerden == 1 || fVerzekerden == 3 || fVerzekerden == 4) {
        // The partner alone: the module's first insured is the partner.
        geefPersoon(aModule, false, true);
        aModule.set(&InvoerT::invoerPartnerVerzekerd, false);
    } else {
        geefPersoon(aModule, false, false);
        geefPersoon(aModule, true, true);
        aModule.set(&InvoerT::invoerPartnerVerzekerd, fVerzekerden == 2);
    }
    // 6.
    aModule.set(&InvoerT::invoerGekoppeldAanLening, fLeningdeel != nullptr);
    aModule.set(&InvoerT::invoerHypotheekRente,
                fLeningdeel ? fLeningdeel->Rente.getValue() + fLeningdeel->Korting.getValue() : 0.0);
    aModule.set(&InvoerT::invoerLeningBedrag, fLeningdeel ? fLeningdeel->getBedrag() : 0.0);
    aModule.set(&InvoerT::invoerLeningLooptijdMaanden,
                fLeningdeel ? fLeningdeel->Looptijd.getValue() * 12 + fLeningdeel->LooptijdInMnd.getValue() : 0);
    // What two families of modules read of the dossier itself.
    if (fHuidigeSituatie)
        aModule.setHuidigeSituatie(std::make_shared<HuidigeSituatieGegevensT>(leesHuidigeSituatieGegevens(*fHuidigeSituatie)));
    if (auto *falcon = dynamic_cast<FalconbaseBBT *>(&aModule))
        falcon->invoerDirect().invoerDossierMap = fHypotheekId;
    if (auto *deltaLloyd = dynamic_cast<DeltaLloydBaseBBT *>(&aModule))
        deltaLloyd->VanuitRisicoPagina = true;
}

void RisicoverzekeringPageControllerT::geefPersoon(VerzekeringBlackboxT &aModule, bool aAlsPartner, bool aVanPartner)
{
    const RisicoModulePersoonT &in = aAlsPartner ? kTweede : kEerste;
    const DekkingT &d = aVanPartner ? Plane().Partner : Plane().Client;
    if (fHuidigeSituatie) {
        const HuidigeSituatieDataT &h = fHuidigeSituatie->getHuidigeSituatie();
        const AnalyseAlgemeenDataT &a = h.AlgemeneGegevens.getAnalyseAlgemeen();
        const PersoonsGegevensFieldT &persoon = aVanPartner ? a.PartnerGegevens : a.ClientGegevens;
        const AnalyseInkomenFieldT &inkomen = h.InkomenGegevens;
        const SpecificatieInkomenFieldT &spec =
            aVanPartner ? inkomen.getSpecInkomenPartner() : inkomen.getSpecInkomenClient();
        aModule.set(in.geslacht, persoon.Geslacht.getValue());
        aModule.set(in.geboorteDatum, persoon.GeboorteDatum.getValue());
        aModule.set(in.lengte, persoon.Lengte.getValue());
        aModule.set(in.gewicht, persoon.Gewicht.getValue());
        aModule.set(in.levensstijl, persoon.Levensstijl.getValue() ? 1 : 0);
        aModule.set(in.dga, spec.DGA.getValue());
        aModule.set(in.rookStop, persoon.RookStop.getValue());
        aModule.set(in.rookAantal, persoon.RookAantal.getValue());
        aModule.set(in.opleiding, persoon.HOOpleiding.getValue());
        aModule.set(in.rookgedrag, alleenRokerOfNooit(product())
                                       ? (persoon.Roker.getValue() ? kRoker : kNooitGerookt)
                                       : persoon.RookGedrag.getValue());
        aModule.set(in.inkomen, inkomen.getBrutoJaarinkomen(!aVanPartner));
        aModule.set(in.vermogen, aVanPartner ? h.VermogenGegevens.getVermogenPartner()
                                             : h.VermogenGegevens.getVermogenClient());
        aModule.set(in.achternaam, persoon.Achternaam.getValue());
        const int soort = inkomen.getSoortInkomen(!aVanPartner);
        aModule.set(in.beroepssoort, soort);
        aModule.set(in.soortInkomen, soort);
    }
    aModule.set(in.beroepsklasse,
                d.cmbxBeroepsklasse->IsEmpty() ? QString() : QString::number(d.cmbxBeroepsklasse->GetValue()));
    aModule.set(in.premievrijstelling, d.chckbxPremievrijstellingAO->GetValue());
    aModule.set(in.pvi, d.cmbxPVI->IsEmpty() ? 0 : d.cmbxPVI->GetValue());
    aModule.set(in.dekkingMethode, d.cmbxDekkingsmethode->GetText());
    aModule.set(in.bedrag, d.edtBedrag->GetValue());
    aModule.set(in.bedragDaaltNaar, d.edtBedragDaaltNaar->GetValue());
    const double percentage = d.edtPercentage->GetEnabled()            ? d.edtPercentage->GetValue()
                              : d.edtAnnuitairPercentage->GetEnabled() ? d.edtAnnuitairPercentage->GetValue()
                                                                       : 0.0;
    aModule.set(in.percentage, percentage);
}

void RisicoverzekeringPageControllerT::ToonPremieverloop()
{
    JaarPremieWrapperT(fJaarpremies).Toon();
}
