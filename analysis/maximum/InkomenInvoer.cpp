#include "analysis/maximum/InkomenInvoer.h"

#include "calculation/engine/Instellingen.h"
#include "calculation/maximum/Inkomen.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Numbers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelScenarioInstellingen.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kOverigBuitenland = 10;
constexpr int kOverigHuur = 15;
constexpr int kOverigVermogen = 17;
constexpr int kAlimentatieLangMaanden = 480;
constexpr int kEigenVerklaringZonderOnderbouwing = 2;
constexpr int kEigenVerklaring = 3;

bool eigenVerklaring(int anOnderbouwing)
{
    return anOnderbouwing == kEigenVerklaringZonderOnderbouwing || anOnderbouwing == kEigenVerklaring;
}

// The kinds whose employment has no working hours when none are entered.
bool zonderUren(int aSoort)
{
    switch (aSoort) {
    case 5: case 6: case 8: case 9: case 10: case 17: case 18: case 19: case 20: case 21: case 27:
        return true;
    default:
        return false;
    }
}

// The field of the income object a benefit of that kind goes to; none for a
// salary.
double InkomenPartT::*uitkeringVeld(int aSoort, bool aNHG)
{
    switch (aSoort) {
    case 15: case 16: return &InkomenPartT::Freelance;
    case 8: return &InkomenPartT::WWUitkering;
    case 21: case 27: return &InkomenPartT::Nabestaandenpensioen;
    case 5: return aNHG ? &InkomenPartT::WAONa1993 : &InkomenPartT::WGAUitkering;
    case 17: return &InkomenPartT::WGAUitkering;
    case 18: return &InkomenPartT::IVAUitkering;
    case 19: return &InkomenPartT::WAOVoor1993;
    default: return nullptr;
    }
}

// One applicant's part of the reading.
struct PersoonT
{
    bool isClient;
    const SpecificatieInkomenFieldT &spec;
    const InkomenArrayFieldT &loon;
    const BijAfVerItemDataT &bijAfVer;
    const ZelfstandigInkomenGegevensFieldT &zelfstandig;
    int leeftijd;
    double aowLeeftijd;
    int kortingsjaren;
    double &pensioenVoorAOW;
};

// The AOW age and the missing years of a person.
void persoonsGegevens(const InkomenInvoerVraagT &aVraag, bool isClient, double &anAOWLeeftijd, int &aKortingsjaren)
{
    TDateTime geboorte = isClient ? aVraag.geboortedatumClient : aVraag.geboortedatumPartner;
    aKortingsjaren = 0;
    if (aVraag.huidigeSituatie) {
        const AnalyseAlgemeenFieldT &algemeen = aVraag.huidigeSituatie->getObject().AlgemeneGegevens;
        const PersoonsGegevensFieldT &p = isClient ? algemeen.getClientGegevens() : algemeen.getPartnerGegevens();
        geboorte = p.GeboorteDatum.getValue();
        aKortingsjaren = p.KortingsjarenAOW.getValue();
    }
    anAOWLeeftijd = InstellingenObjectT::getInstance().getAOWLeeftijd(geboorte);
}

void leesDienstverbanden(const PersoonT &p, const InkomenInvoerVraagT &aVraag, InkomenT &anInkomen)
{
    anInkomen.AantalDienstverbanden = 0;
    for (int i = 0; i < InkomenT::kDienstverbanden; ++i) {
        if (!p.spec.getInkLoon(i).getValue() || i >= p.loon.getCount())
            continue;
        const InkomenItemDataT &d = p.loon.getItems(i);
        InkomenPartT &e = anInkomen.GetInkomenUitVerband(i);
        // a.
        anInkomen.AantalDienstverbanden = std::max(anInkomen.AantalDienstverbanden, i + 1);
        if (aVraag.nonConforming && eigenVerklaring(d.InkomenOnderbouwing.getValue()))
            anInkomen.BrutoToetsen = true;
        // b.
        const int soort = d.SoortDienstverband.getValue();
        e.SoortDienstverband = std::uint8_t(soort);
        anInkomen.InLoondienst = true;
        e.Meetellen = true;
        // c. and d. A pension is typed in its own field, the salary fields
        // stay empty: for either person it counts as the salary before the
        // state-pension age (and as the pension after it).
        const double salaris = d.getSalarisPerJaar();
        e.Salaris = d.isPensioen() ? d.getPensioen() : salaris;
        e.Prepensioen = d.getPrepensioen();
        e.Pensioen = d.getPensioen();
        e.VeertiendeMaand = (d.Maand14.getValue() ? salaris / 12 : 0.0) + d.VastEindeJaar.getValue();
        e.Overwerk = d.getOverwerkPerJaar();
        e.Onregelmatigheidstoeslag = d.getOnregelmatigheidsToeslagPerJaar();
        e.VakantiegeldPercentage = d.Vakantiegeld.getValue();
        e.DertiendeMaand = d.Maand13.getValue();
        e.InDienstSinds = d.DatumInDienst.getValue();
        e.Provisie = d.Provisie.getValue();
        e.VEBToeslag = d.VEBtoeslag.getValue();
        e.Bonus = d.Tantiemes.getValue() + d.Bonus.getValue();
        // e.
        const bool urenLeeg = d.UrenPerWeek.isNull() || d.UrenPerWeek.getValue() == 0;
        e.UrenPerWeek = !urenLeeg ? d.UrenPerWeek.getValue() : (p.isClient && zonderUren(soort) ? 0 : 40);
        // f.
        if (double InkomenPartT::*veld = uitkeringVeld(soort, aVraag.nhg)) {
            e.*veld = d.getJaarInkomenTotaal();
            e.Salaris = 0;
        }
    }
}

// Step 7: the state pension on employment 0, and the pension in the AOW year.
void voegAOWToe(const PersoonT &p, const InkomenInvoerVraagT &aVraag, InkomenT &anInkomen)
{
    if (!aVraag.huidigeSituatie)
        return;
    InkomenPartT &e = anInkomen.GetInkomenUitVerband(0);
    e.Pensioen += 12 * AOWCalculationObjectT::getAOWPerMaand(p.kortingsjaren, aVraag.metPartner);
    if (p.pensioenVoorAOW >= 0) {
        e.PensioenVoorAOW = p.pensioenVoorAOW;
    } else {
        const double jaar =
            12 * AOWCalculationObjectT::getMaandbedragInAOWJaar(p.isClient ? 0 : 1, *aVraag.huidigeSituatie);
        e.PensioenVoorAOW = std::max(jaar, 0.0);
        p.pensioenVoorAOW = e.PensioenVoorAOW;
    }
}

double overigVanSoort(const PersoonT &p, int aSoort)
{
    if (!p.spec.InkomenOverig.getValue())
        return 0;
    double som = 0;
    for (int i = 0; i < 3; ++i) {
        const OverigInkomenFieldT &o = p.bijAfVer.getOverigInkomen(i);
        if (!o.Soort.isNull() && o.Soort.getValue() == aSoort)
            som += o.Bedrag.getValue();
    }
    return som;
}

void leesOverig(const PersoonT &p, const AnalyseInkomenFieldT &anInkomen, const InkomenInvoerVraagT &aVraag,
                InkomenT &anObject)
{
    const InkomenRekenwijzenT &r = aVraag.rekenwijzen;
    anObject.BuitenlandsInkomen = r.buitenland != 0 ? 0.0 : overigVanSoort(p, kOverigBuitenland);
    anObject.Huurinkomsten = r.huur != 0 ? 0.0 : overigVanSoort(p, kOverigHuur);
    anObject.InkomenUitVermogen = r.vermogen != 0 ? 0.0 : overigVanSoort(p, kOverigVermogen);
    anObject.HeeftNonConformingOverig = false;
    if (!aVraag.nonConforming)
        return;
    const NonConformingInkomenOverigArrayFieldT &rijen = anInkomen.getNonConformingInkomenOverigGegevens();
    int volgende = 0;
    for (int i = 0; i < rijen.getCount() && volgende < InkomenT::kNonConformingOverig; ++i) {
        const AnalyseNonConformingInkomenOverigDataT &rij = rijen.getItems(i);
        if (rij.partner.getValue() == p.isClient)
            continue;
        NonConformingOverigInkomenT &doel = anObject.NonConformingOverig[std::size_t(volgende++)];
        doel.Bedrag = rij.Jaarbedrag.getValue();
        doel.Einddatum = rij.Einddatum.getValue();
        anObject.HeeftNonConformingOverig = true;
        if (eigenVerklaring(rij.InkomenOnderbouwing.getValue()))
            anObject.BrutoToetsen = true;
    }
}

void leesAlimentatieEnZelfstandig(const PersoonT &p, const InkomenInvoerVraagT &aVraag, InkomenT &anInkomen)
{
    // 9.
    const DuurBedragFieldT &ontvangen = p.bijAfVer.AlimentatieOntvangsten;
    anInkomen.AlimentatieOntvangen = p.spec.BijtellingAlimentatie.getValue() ? ontvangen.Bedrag.getValue() : 0.0;
    const int duur = ontvangen.Duur.getValue();
    anInkomen.AlimentatieDuurMaanden = duur < 121 ? duur : kAlimentatieLangMaanden;
    // 10.
    anInkomen.Ondernemer.Leegmaken();
    if (p.spec.InkomenZelfstandige.getValue() && aVraag.rekenwijzen.zelfstandig != 1) {
        const ZelfstandigInkomenGegevensFieldT &z = p.zelfstandig;
        anInkomen.Ondernemer.Jaarcijfers = {z.PrognoseBedrag.getValue(), z.Bedrag3.getValue(), z.Bedrag2.getValue(),
                                            z.Bedrag1.getValue()};
        anInkomen.Ondernemer.StartdatumOnderneming = z.StartDatumOnderneming.getValue();
        if (eigenVerklaring(z.InkomenOnderbouwing.getValue()))
            anInkomen.BrutoToetsen = true;
    }
}

void leesKort(const PersoonT &p, InkomenT &anInkomen)
{
    anInkomen.AantalDienstverbanden = 1;
    InkomenPartT &e = anInkomen.GetInkomenUitVerband(0);
    if (p.leeftijd >= p.aowLeeftijd) {
        e.Pensioen = p.spec.Inkomen.getValue();
        e.Salaris = 0;
    } else {
        e.Salaris = p.spec.Inkomen.getValue();
    }
}

bool inDetail(const SpecificatieInkomenFieldT &aSpec)
{
    return aSpec.InkomenLoon.getValue() || aSpec.InkomenZelfstandige.getValue() || aSpec.InkomenOverig.getValue();
}

} // namespace

InkomenRekenwijzenT RekenwijzenVan(const HypotheekBerekeningItemDataT *aBerekening)
{
    InkomenRekenwijzenT r;
    if (!aBerekening)
        return r;
    const ScenarioSpecialDataT &s = aBerekening->ScenarioSpecialsID.getScenarioSpecial();
    r.zelfstandig = s.InkomenZelfstandigRekenwijze.getValue();
    r.huur = s.InkomenHuurRekenwijze.getValue();
    r.buitenland = s.InkomenBuitenLandRekenwijze.getValue();
    r.vermogen = s.InkomenVermogenRekenwijze.getValue();
    return r;
}

void VulInkomen(const AnalyseInkomenFieldT &anInkomen, const InkomenInvoerVraagT &aVraag, InkomenT &aClient,
                InkomenT &aPartner, PensioenVoorAOWT &aPensioen)
{
    const AnalyseInkomenDataT &data = anInkomen.getAnalyseInkomen();
    // 2. and 3.
    aClient.Leegmaken();
    aPartner.Leegmaken();
    aClient.BrutoToetsen = anInkomen.geenInkomensbescheidenClient();
    aClient.Leeftijd = aVraag.leeftijdClient;
    aClient.DrieJaarcijfers = aVraag.nhg;

    auto persoon = [&](bool isClient) {
        double aowLeeftijd = 0;
        int kortingsjaren = 0;
        persoonsGegevens(aVraag, isClient, aowLeeftijd, kortingsjaren);
        const AnalyseZelfstandigInkomenFieldT &z = data.ZelfstandigInkomenGegevens;
        return PersoonT{isClient,
                        isClient ? data.SpecInkomenClient : data.SpecInkomenPartner,
                        isClient ? data.LoonInkomensClient : data.LoonInkomensPartner,
                        isClient ? data.BijAfVersClient.getBijAfVerItem() : data.BijAfVersPartner.getBijAfVerItem(),
                        isClient ? z.getClientGegevens() : z.getPartnerGegevens(),
                        isClient ? aVraag.leeftijdClient : aVraag.leeftijdPartner,
                        aowLeeftijd,
                        kortingsjaren,
                        isClient ? aPensioen.client : aPensioen.partner};
    };

    // 4. to 11. for the client.
    const PersoonT client = persoon(true);
    if (inDetail(client.spec)) {
        leesDienstverbanden(client, aVraag, aClient);
        voegAOWToe(client, aVraag, aClient);
        if (client.spec.InkomenOverig.getValue())
            leesOverig(client, anInkomen, aVraag, aClient);
        leesAlimentatieEnZelfstandig(client, aVraag, aClient);
    } else {
        leesKort(client, aClient);
    }

    // The partner.
    aPartner.Leeftijd = aVraag.leeftijdPartner;
    aPartner.DrieJaarcijfers = aVraag.nhg;
    aPartner.BrutoToetsen = anInkomen.geenInkomensbescheidenPartner();
    if (!aVraag.metPartner)
        return;
    const PersoonT partner = persoon(false);
    if (inDetail(partner.spec)) {
        leesDienstverbanden(partner, aVraag, aPartner);
        voegAOWToe(partner, aVraag, aPartner);
        leesOverig(partner, anInkomen, aVraag, aPartner);
        leesAlimentatieEnZelfstandig(partner, aVraag, aPartner);
    } else {
        leesKort(partner, aPartner);
        voegAOWToe(partner, aVraag, aPartner);
    }
}
