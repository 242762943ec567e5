#include "analysis/factory/PolisVuller.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelKantoor.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "products/bridge/KantoorBron.h"
#include "products/constants/Constanten.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <algorithm>
#include <mutex>

namespace {

using PolisVullerInvoerT = VerzekeringBlackboxT::InvoerT;

std::mutex &polisVullerSlot()
{
    static std::mutex slot;
    return slot;
}

PolisProvisieZoekerT &polisVullerZoeker()
{
    static PolisProvisieZoekerT zoeker;
    return zoeker;
}

// Values of the insured enumeration.
enum PolisVullerVerzekerdenT
{
    kPvClient = 0,
    kPvPartner = 1,
    kPvBeiden = 2,
    kPvNiemand = 3,
    kPvApart = 4,
};

// A person of the current situation as the modules see it.
struct PolisVullerPersoonT
{
    const PersoonsGegevensFieldT &gegevens;
    double inkomen;
    double vermogen;
    bool dga;
    int soortInkomen;
};

PolisVullerPersoonT polisVullerPersoon(const HuidigeSituatieFieldT &aSituatie, bool isClient)
{
    const HuidigeSituatieDataT &huidig = aSituatie.getHuidigeSituatie();
    const AnalyseAlgemeenFieldT &algemeen = huidig.AlgemeneGegevens;
    const AnalyseInkomenFieldT &inkomen = huidig.InkomenGegevens;
    const AnalyseVermogenFieldT &vermogen = huidig.VermogenGegevens;
    const PersoonsGegevensFieldT &persoon =
        isClient ? algemeen.getClientGegevens() : algemeen.getPartnerGegevens();
    const SpecificatieInkomenFieldT &spec =
        isClient ? inkomen.getSpecInkomenClient() : inkomen.getSpecInkomenPartner();
    return {persoon,
            isClient ? inkomen.getBrutoJaarinkomenClient() : inkomen.getBrutoJaarinkomenPartner(),
            isClient ? vermogen.getVermogenClient() : vermogen.getVermogenPartner(),
            spec.DGA.getValue(), inkomen.getSoortInkomen(isClient)};
}

int polisVullerMaanden(const DataIntegerFieldT &aJaren, const DataIntegerFieldT &aMaanden)
{
    return aJaren.getValue() * 12 + aMaanden.getValue();
}

// 4 smoker, 1 never smoked.
int polisVullerRoker(bool aRoker)
{
    return aRoker ? 4 : 1;
}

// Whether an extra-deposit line puts money in: a deposit or a brought-in
// surrender value; a withdrawal (1) takes it out.
bool polisVullerIsStorting(int anOpnameStorting)
{
    return anOpnameStorting == 0 || anOpnameStorting == 2;
}

// The mixed policy's side of one insured into the first (Client) or second
// (Partner) group of inputs.
void polisVullerGemengdePersoon(VerzekeringBlackboxT &aModule, bool anEersteGroep,
                                const PolisVullerPersoonT &aPersoon,
                                const GemengdeVerzekeringDataT &aPolis, bool aPartnerZijde)
{
    using I = PolisVullerInvoerT;
    const auto zet = [&](auto aEerste, auto aTweede, auto aWaarde) {
        aModule.set(anEersteGroep ? aEerste : aTweede, aWaarde);
    };
    const auto direct = [&](auto aEerste, auto aTweede, auto aWaarde) {
        aModule.invoerDirect().*(anEersteGroep ? aEerste : aTweede) = aWaarde;
    };
    const PersoonsGegevensFieldT &p = aPersoon.gegevens;
    zet(&I::invoerGeslachtClient, &I::invoerGeslachtPartner, p.Geslacht.getValue());
    zet(&I::invoerGeboorteDatumClient, &I::invoerGeboorteDatumPartner, p.GeboorteDatum.getValue());
    zet(&I::invoerPremievrijstellingAOClient, &I::invoerPremievrijstellingAOPartner,
        aPartnerZijde ? aPolis.PremievrijstellingAOPartner.getValue()
                      : aPolis.PremievrijstellingAOClient.getValue());
    zet(&I::invoerBeroepsklasseClient, &I::invoerBeroepsklassePartner,
        aPartnerZijde ? aPolis.BeroepsklassePartner.getDisplayName()
                      : aPolis.BeroepsklasseClient.getDisplayName());
    zet(&I::invoerClientDekkingMethode, &I::invoerPartnerDekkingMethode,
        aPartnerZijde ? aPolis.DekkingsmethodePartner.getValue()
                      : aPolis.DekkingsmethodeClient.getValue());
    zet(&I::invoerClientBedrag, &I::invoerPartnerBedrag,
        aPartnerZijde ? aPolis.BedragPartner.getValue() : aPolis.BedragClient.getValue());
    zet(&I::invoerClientBedragDaaltNaar, &I::invoerPartnerBedragDaaltNaar,
        aPartnerZijde ? aPolis.BedragPartnerDaaltNaar.getValue()
                      : aPolis.BedragClientDaaltNaar.getValue());
    zet(&I::invoerClientPercentage, &I::invoerPartnerPercentage,
        aPartnerZijde ? aPolis.PercentagePartner.getValue() : aPolis.PercentageClient.getValue());
    // The client's share of the assets only belongs to the client.
    if (anEersteGroep && !aPartnerZijde)
        aModule.invoerDirect().invoerVermogenPercClient = aPolis.VermogensdeelClient.getValue();
    direct(&I::invoerInkomenClient, &I::invoerInkomenPartner, aPersoon.inkomen);
    direct(&I::invoerVermogenClient, &I::invoerVermogenPartner, aPersoon.vermogen);
    direct(&I::invoerOpleidingsNiveauClient, &I::invoerOpleidingsNiveauPartner,
           int(p.HOOpleiding.getValue()));
    zet(&I::invoerRookgedragClient, &I::invoerRookgedragPartner,
        polisVullerRoker(p.Roker.getValue()));
    // Read by the modules that print the insured's name on their records.
    direct(&I::invoerAchternaamClient, &I::invoerAchternaamPartner, p.Achternaam.getValue());
}

void polisVullerStartDatum(VerzekeringBlackboxT &aModule, TDateTime aIngangsDatum)
{
    aModule.set(&PolisVullerInvoerT::invoerAanvangstDatum, aIngangsDatum);
    if (aModule.invoer().invoerAanvangstDatum == 0)
        aModule.set(&PolisVullerInvoerT::invoerAanvangstDatum,
                    FirstDayOfMonth(AddMonths(1, Today())));
}

void polisVullerProvisie(VerzekeringBlackboxT &aModule)
{
    using I = PolisVullerInvoerT;
    const QString code = aModule.GetCode();
    const PolisProvisieT provisie = GetPolisProvisieZoeker()(code);
    if (code == QLatin1String("TUUL")) {
        aModule.set(&I::invoerProvisieCode, provisie.goudseFlexxProductId);
        bool getal = false;
        const int basis = provisie.basis.trimmed().toInt(&getal);
        aModule.invoerDirect().invoerProvisiePercentage = getal ? basis : 100;
        return;
    }
    aModule.set(&I::invoerProvisieCode, provisie.basis.isEmpty()
                                            ? QString()
                                            : provisie.basis + QStringLiteral(";") +
                                                  provisie.doorlopend);
}

// The module's funds get the policy's distribution of the matching choice
// (the last of several wins), every other fund 0. The policy's choices stay
// as the adviser made them.
void polisVullerFondsen(VerzekeringBlackboxT &aModule, const GemengdeVerzekeringDataT &aPolis,
                        QStringList *aMeldingen)
{
    std::vector<BlackBoxFondsT> &fondsen = aModule.GetFondsController().fondsen();
    for (BlackBoxFondsT &fonds : fondsen) {
        fonds.Deelname = 0;
        for (int i = 0; i < aPolis.Fondskeuze.getCount(); ++i) {
            const FondsDataT &keuze = aPolis.Fondskeuze.getItems(i);
            if (keuze.FondsId.getValue() == fonds.GUID)
                fonds.Deelname = keuze.Verdeling.getValue();
        }
    }
    bool heeftKeuzes = false;
    for (int i = 0; i < aPolis.Fondskeuze.getCount(); ++i)
        heeftKeuzes = heeftKeuzes || aPolis.Fondskeuze.getItems(i).Verdeling.getValue() > 0;
    if (fondsen.empty() && heeftKeuzes && aMeldingen != nullptr)
        aMeldingen->append(
            QStringLiteral("%1: het product kent geen fondsen; de fondskeuze van de polis is "
                           "niet meegenomen.")
                .arg(aModule.GetCode()));
}

void polisVullerStortingen(VerzekeringBlackboxT &aModule, const GemengdeVerzekeringDataT &aPolis)
{
    std::vector<TStortEnOnttrek> &lijst = aModule.invoerStortingenOnttrekkingen();
    lijst.clear();
    for (int i = 0; i < aPolis.ExtraStortingen.getCount(); ++i) {
        const ExtraStortingDataT &regel = aPolis.ExtraStortingen.getItems(i);
        TStortEnOnttrek mutatie;
        mutatie.Bedrag = regel.Bedrag.getValue();
        mutatie.Termijn = regel.Termijn.getValue();
        mutatie.Begindatum = regel.BeginDatum.getValue();
        mutatie.Einddatum = regel.EindDatum.getValue();
        mutatie.GeenOnttrekking = polisVullerIsStorting(regel.OpnameStorting.getValue());
        lijst.push_back(mutatie);
    }
}

} // namespace

PolisProvisieT StandaardPolisProvisie(const QString &aProductCode)
{
    // A scratch office gives the defaults a new entry of the code gets.
    KantoorDataT kantoor;
    const ProvisieDataT &standaard = kantoor.addProvisie(aProductCode);
    return {standaard.Basis.getValue(), standaard.Doorlopend.getValue(), QString()};
}

PolisProvisieT KantoorPolisProvisie(const QString &aProductCode)
{
    PolisProvisieT provisie = StandaardPolisProvisie(aProductCode);
    if (const std::optional<ProvisieGegevensT> eigen = GetKantoorBron()->provisie(aProductCode)) {
        provisie.basis = eigen->Basis;
        provisie.doorlopend = eigen->Doorlopend;
    }
    return provisie;
}

PolisProvisieZoekerT GetPolisProvisieZoeker()
{
    std::lock_guard<std::mutex> lock(polisVullerSlot());
    if (polisVullerZoeker())
        return polisVullerZoeker();
    return KantoorPolisProvisie;
}

void SetPolisProvisieZoeker(PolisProvisieZoekerT aZoeker)
{
    std::lock_guard<std::mutex> lock(polisVullerSlot());
    polisVullerZoeker() = std::move(aZoeker);
}

void FillBlackboxFromGemengdeVerzekering(VerzekeringBlackboxT &aModule,
                                         const HuidigeSituatieFieldT &aSituatie,
                                         const HypotheekBerekeningItemDataT *aItem,
                                         const GemengdeVerzekeringDataT &aPolis,
                                         TDateTime aIngangsDatum, QStringList *aMeldingen)
{
    using I = PolisVullerInvoerT;
    // Nothing of an earlier policy may stay behind in a reused module.
    aModule.ResetInvoer();
    polisVullerStartDatum(aModule, aIngangsDatum);

    const int verzekerden = aPolis.Verzekerden.getValue();
    aModule.set(&I::invoerClientVerzekerd, true);
    aModule.set(&I::invoerPartnerVerzekerd, verzekerden == kPvBeiden || verzekerden == kPvApart);
    if (verzekerden == kPvClient || verzekerden == kPvBeiden)
        polisVullerGemengdePersoon(aModule, true, polisVullerPersoon(aSituatie, true), aPolis, false);
    else if (verzekerden == kPvPartner)
        polisVullerGemengdePersoon(aModule, true, polisVullerPersoon(aSituatie, false), aPolis, true);
    if (verzekerden == kPvBeiden)
        polisVullerGemengdePersoon(aModule, false, polisVullerPersoon(aSituatie, false), aPolis, true);
    if (verzekerden == kPvApart) {
        const AnalyseAlgemeenFieldT &algemeen = aSituatie.getHuidigeSituatie().AlgemeneGegevens;
        aModule.set(&I::invoerGeboorteDatumClient,
                    algemeen.getClientGegevens().GeboorteDatum.getValue());
        aModule.set(&I::invoerGeboorteDatumPartner,
                    algemeen.getPartnerGegevens().GeboorteDatum.getValue());
    }

    // General inputs.
    const int looptijd = polisVullerMaanden(aPolis.Looptijd, aPolis.LooptijdInMnd);
    aModule.set(&I::invoerRendement, aPolis.Rendement.getValue());
    aModule.set(&I::invoerKapitaal, aPolis.KapitaalBijLeven.getValue());
    aModule.invoerDirect().invoerGarantieKapitaal = aPolis.GarantieKapitaal.getValue();
    aModule.set(&I::invoerMaandenLooptijd, looptijd);
    aModule.set(&I::invoerMaandenLooptijdPremieBetalen,
                polisVullerMaanden(aPolis.LooptijdPremie, aPolis.LooptijdPremieInMnd));
    aModule.set(&I::invoerPremie, aPolis.Premie.getValue());
    aModule.set(&I::invoerPremieTermijn, aPolis.Termijn.getValue());
    aModule.invoerDirect().invoerTermijnWissel = aPolis.TermijnHoog.getValue();
    aModule.set(&I::invoerAanvangsStortingZonderInbreng, aPolis.Aanvangsstorting.getValue());
    aModule.set(&I::invoerHoogLaagConstructie, aPolis.HoogLaag.getValue());
    aModule.set(&I::invoerPremieWissel, aPolis.PremieHoog.getValue());
    aModule.set(&I::invoerAantalWisselStortingen, aPolis.AantalHoog.getValue());
    aModule.set(&I::invoerHoogLaagVerhouding, aPolis.HoogLaagVerhouding.getValue());
    aModule.set(&I::invoerPremieDepot, aPolis.Premiedepot.getValue());
    if (aPolis.Premiedepot.getValue()) {
        aModule.set(&I::invoerPremieDepotBedrag, aPolis.Depotbedrag.getValue());
        aModule.set(&I::invoerPremieDepotRente, aPolis.Depotrente.getValue());
        aModule.invoerDirect().invoerDepotSoort = aPolis.DepotType.getValue();
        aModule.set(&I::invoerPremieDepotLooptijdMaanden, aPolis.Depotduur.getValue() * 12);
    }
    aModule.invoerDirect().invoerPolisSpecificatie = aPolis.getSubproductNaam();
    aModule.invoerDirect().invoerMaxOVRBedrag = aPolis.MaxOVRbedrag.getValue();
    aModule.set(&I::invoerSpaarRisicoBedrag, aPolis.SpaarRisicoBedrag.getValue());

    // Net pricing: these products are priced without commission when no
    // advice fee carries a closing-commission percentage.
    const QString klasseCode = aModule.VerzekeringsCode();
    const bool netpricingProduct = klasseCode == QLatin1String("REALKVB") ||
                                   klasseCode == QLatin1String("REALOHV") ||
                                   klasseCode == QLatin1String("REALSPH");
    const double afsluitPercentage =
        aItem != nullptr ? aItem->Adviesvergoedingen.getAfsluitPercentage() : 0.0;
    aModule.invoerDirect().invoerNetpricing = netpricingProduct && afsluitPercentage == 0.0;

    if (aPolis.BestaandePolisAfkoopwaarde.getValue() > 0) {
        aModule.invoerDirect().invoerFiscaalIngebracht = aPolis.AfkoopwaardeDoorVoortzetting.getValue();
        aModule.invoerDirect().invoerIngebrachteAfkoopwaarde =
            aPolis.BestaandePolisAfkoopwaarde.getValue();
    }

    // The mortgage the policy belongs to.
    I &direct = aModule.invoerDirect();
    direct.invoerKEW = aPolis.FiscaleBehandeling.getValue() == 2;
    direct.invoerHypotheekAanwezig = true;
    direct.invoerHypotheekRente = aPolis.HypotheekRente.getValue();
    direct.invoerLeningBedrag =
        aPolis.HypotheekBedragBox1.getValue() + aPolis.HypotheekBedragBox3.getValue();
    direct.invoerLeningLooptijdMaanden = std::min(360, looptijd);

    aModule.set(&I::invoerPremiedemper, aPolis.Premiedemper.getValue());
    aModule.set(&I::invoerAutoBeleggingWissel, aPolis.AutoBeleggingWissel.getValue());
    direct.invoerWinstdeling = aPolis.Winstdeling.getValue() != 0;
    direct.invoerWinstdelingPct = aPolis.WinstdelingPct.getValue();
    direct.invoerVasteWinstBijOverlijden = aPolis.VasteWinstBijOverlijden.getValue() ? 1.0 : 0.0;
    direct.invoerLeenbedragBijOverlijden = aPolis.LeenbedragBijOverlijden.getValue() ? 1.0 : 0.0;
    direct.invoerSomWinstBijOverlijden = aPolis.SomWinstBijOverlijden.getValue() ? 1.0 : 0.0;
    direct.invoerBedrijfsSparen = aPolis.BedrijfsSparen.getValue();

    polisVullerProvisie(aModule);
    polisVullerFondsen(aModule, aPolis, aMeldingen);
    polisVullerStortingen(aModule, aPolis);
}

int RisicoRookgedrag(const QString &aProductCode, bool aRoker, int aRookGedrag)
{
    static const char *const kEigenRookgedrag[] = {"NNRIS", "NNRISWS", "REALRIS", "REALHYPRIS",
                                                   "BLGRIS"};
    for (const char *code : kEigenRookgedrag)
        if (aProductCode == QLatin1String(code))
            return aRookGedrag;
    return polisVullerRoker(aRoker);
}

void FillBlackboxFromRisicoVerzekering(VerzekeringBlackboxT &aModule,
                                       const HuidigeSituatieFieldT &aSituatie,
                                       const HypotheekBerekeningItemDataT *aItem,
                                       TDateTime aIngangsDatum,
                                       const RisicoVerzekeringDataT &aPolis)
{
    using I = PolisVullerInvoerT;
    aModule.ResetInvoer();
    aModule.set(&I::invoerAanvangstDatum, aIngangsDatum);
    const int verzekerden = aPolis.Verzekerden.getValue();
    aModule.set(&I::invoerClientVerzekerd, true);
    aModule.set(&I::invoerPartnerVerzekerd, verzekerden == kPvBeiden);

    const QString code = aModule.GetCode();
    const auto vul = [&](bool anEersteGroep, bool isClient) {
        const PolisVullerPersoonT persoon = polisVullerPersoon(aSituatie, isClient);
        const PersoonsGegevensFieldT &p = persoon.gegevens;
        const auto zet = [&](auto aEerste, auto aTweede, auto aWaarde) {
            aModule.set(anEersteGroep ? aEerste : aTweede, aWaarde);
        };
        const auto direct = [&](auto aEerste, auto aTweede, auto aWaarde) {
            aModule.invoerDirect().*(anEersteGroep ? aEerste : aTweede) = aWaarde;
        };
        zet(&I::invoerGeslachtClient, &I::invoerGeslachtPartner, p.Geslacht.getValue());
        zet(&I::invoerGeboorteDatumClient, &I::invoerGeboorteDatumPartner, p.GeboorteDatum.getValue());
        zet(&I::invoerPremievrijstellingAOClient, &I::invoerPremievrijstellingAOPartner,
            isClient ? aPolis.VrijAOClient.getValue() : aPolis.VrijAOPartner.getValue());
        zet(&I::invoerBeroepsklasseClient, &I::invoerBeroepsklassePartner,
            isClient ? aPolis.BeroepklasClient.getDisplayName()
                     : aPolis.BeroepklasPartner.getDisplayName());
        zet(&I::invoerLengteClient, &I::invoerLengtePartner, p.Lengte.getValue());
        zet(&I::invoerGewichtClient, &I::invoerGewichtPartner, p.Gewicht.getValue());
        zet(&I::invoerLevensstijlClient, &I::invoerLevensstijlPartner,
            p.Levensstijl.getValue() ? 1 : 0);
        zet(&I::invoerRookStopDatumClient, &I::invoerRookStopDatumPartner, p.RookStop.getValue());
        zet(&I::invoerAantalSigarettenClient, &I::invoerAantalSigarettenPartner,
            p.RookAantal.getValue());
        zet(&I::invoerDGAClient, &I::invoerDGAPartner, persoon.dga);
        direct(&I::invoerInkomenClient, &I::invoerInkomenPartner, persoon.inkomen);
        direct(&I::invoerVermogenClient, &I::invoerVermogenPartner, persoon.vermogen);
        zet(&I::invoerClientDekkingMethode, &I::invoerPartnerDekkingMethode,
            isClient ? aPolis.DekkingClient.getValue() : aPolis.DekkingPartner.getValue());
        zet(&I::invoerClientBedrag, &I::invoerPartnerBedrag,
            isClient ? aPolis.BedragClient.getValue() : aPolis.BedragPartner.getValue());
        zet(&I::invoerClientBedragDaaltNaar, &I::invoerPartnerBedragDaaltNaar,
            isClient ? aPolis.BedragDaaltNaarClient.getValue()
                     : aPolis.BedragDaaltNaarPartner.getValue());
        zet(&I::invoerClientPercentage, &I::invoerPartnerPercentage,
            isClient ? aPolis.AnnPercClient.getValue() : aPolis.AnnPercPartner.getValue());
        direct(&I::invoerOpleidingsNiveauClient, &I::invoerOpleidingsNiveauPartner,
               int(p.HOOpleiding.getValue()));
        // The income kind and the PVI cover describe the first insured only.
        if (anEersteGroep) {
            aModule.set(&I::invoerSoortInkomenClient, persoon.soortInkomen);
            aModule.set(&I::invoerPVIClient, isClient ? int(aPolis.PVIdekkingClient.getValue())
                                                      : int(aPolis.PVIdekkingPartner.getValue()));
        }
        zet(&I::invoerRookgedragClient, &I::invoerRookgedragPartner,
            RisicoRookgedrag(code, p.Roker.getValue(), int(p.RookGedrag.getValue())));
    };
    if (verzekerden == kPvClient || verzekerden == kPvBeiden)
        vul(true, true);
    else if (verzekerden == kPvPartner)
        vul(true, false);
    if (verzekerden == kPvBeiden)
        vul(false, false);

    // Net pricing for a net mortgage on the products priced that way.
    const bool netto = aItem != nullptr && aItem->getScenariosVervolg().IsNettoHypotheek.getValue();
    const QString klasseCode = aModule.VerzekeringsCode();
    const bool netpricingProduct =
        klasseCode == QLatin1String("REALRIS") || klasseCode == QLatin1String("DLORV") ||
        ConstantenT::IsReaalRisicoProduct(klasseCode) || code == QLatin1String("AEGOVR") ||
        code == QLatin1String("AEGOVR_OUD") || code == QLatin1String("CRDLC");
    aModule.invoerDirect().invoerNetpricing = netto && netpricingProduct;

    aModule.set(&I::invoerMaandenLooptijd, polisVullerMaanden(aPolis.Looptijd, aPolis.LooptijdInMnd));
    aModule.set(&I::invoerMaandenLooptijdPremieBetalen,
                polisVullerMaanden(aPolis.LooptijdPremie, aPolis.LooptijdPremieInMnd));
    aModule.set(&I::invoerPremie, aPolis.Premie.getValue());
    aModule.set(&I::invoerPremieTermijn, aPolis.Termijn.getValue());
    aModule.set(&I::invoerPremieKorting, aPolis.KortingPercentage.getValue());
    I &direct = aModule.invoerDirect();
    direct.invoerAfsluitprovisie = aPolis.Afsluitprovisie.getValue();
    direct.invoerDoorlopendeprovisie = aPolis.Doorlopendeprovisie.getValue();
    direct.invoerVariabelePremie = aPolis.HeeftVariabelePremie.getValue();
    direct.invoerVerpand = aPolis.RisicoVerpand.getValue();
}
