// Filling a lender validation engine from a calculation of the dossier: the
// transaction and its property, the applicants, their obligations and
// incomes, and (outside maximum mode) the loan parts of the construction
// with their linked products (ValidatieConstructie.cpp).

#include "analysis/maximum/ValidatieInvoerVuller.h"

#include "analysis/lenderrules/HypotheekValidatie.h"
#include "analysis/maximum/InkomenInvoer.h"
#include "analysis/maximum/ValidatieConstructie.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelAOV.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "model/databases/PostcodeDatabase.h"

#include <array>
#include <type_traits>

namespace {

using VT = ValidatieInvoerT;

constexpr int kVulKoopwoning = 1;
constexpr int kVulLeeftijdPensioenOpgave = 56;

// The engine's kind of transaction of a calculation kind.
int validatieTransactie(int aSoortScenario)
{
    switch (aSoortScenario) {
    case ssAankoopNieuwbouw: return 1;
    case ssAankoopBestaandeBouw: return 2;
    case ssTweedeHypotheek:
    case ssEersteHypotheekOnbelast: return 5;
    case ssVerhogen: return 4;
    case ssOversluiten: return 3;
    case ssOmzetten: return 7;
    default: return 0;
    }
}

// The arrangement groups of the ELQ arrangements.
int arrangementGroep(const QString &anArrangement)
{
    static const std::array<std::pair<const char *, int>, 15> kGroepen{{
        {"ELQWSAL", 2}, {"ELQWSA", 3}, {"ELQWSB", 4}, {"ELQWSC", 5}, {"ELQWSD", 6},
        {"ELQWSE", 7}, {"ELQWSF", 8}, {"ELQWASL", 10}, {"ELQWAEL", 11}, {"ELQWAL", 12},
        {"ELQWAM", 13}, {"ELQWAH", 14}, {"ELQWAEH", 15}, {"ELQWASH", 16}, {"ELQWAU", 17},
    }};
    for (const auto &[code, groep] : kGroepen)
        if (anArrangement == QLatin1String(code))
            return groep;
    return 0;
}

// A nationality left empty counts as Dutch, as the person page starts it;
// read as its value 0 it would be Andorran and refused by every lender.
constexpr int kVulNederlands = 26;
int nationaliteit(const NationaliteitTypeFieldT &aVeld)
{
    return aVeld.isNull() ? kVulNederlands : aVeld.getValue();
}

bool onderbouwingAfwijkend(int anOnderbouwing)
{
    return anOnderbouwing == 2 || anOnderbouwing == 3;
}

class ValidatieInvoerVullerT
{
public:
    ValidatieInvoerVullerT(HypotheekBerekeningItemDataT &b, const HuidigeSituatieFieldT &aHuidig,
                           BlackboxHypotheekValidatieT &v, const QString &anArrangement, bool aMaximaal, int aMij)
        : b(b), fHuidig(aHuidig), hs(aHuidig.getHuidigeSituatie()), v(v), fArrangement(anArrangement),
          fMaximaal(aMaximaal), fMij(aMij), ch(hs.getHuidigeWoonsituatie().Koop),
          p(hs.OnderpandGegevens.getOnderpand().getOnderpandItem()), spec(hs.getSpecificatie()),
          soort(b.SoortScenario.getValue())
    {
    }

    void vul()
    {
        basis();
        switch (b.getFinancieringSoort()) {
        case FinancieringSoortT::Nieuwbouw: nieuwbouw(b.AankoopNieuwbouw.getObject()); break;
        case FinancieringSoortT::BestaandeBouw: bestaandeBouw(b.AankoopBestaandeBouw.getObject()); break;
        case FinancieringSoortT::TweedeHypotheek: opHuidigeWoning(b.TweedeHypotheek.getObject()); break;
        case FinancieringSoortT::Verhogen: opHuidigeWoning(b.Verhogen.getObject()); break;
        case FinancieringSoortT::Oversluiten: opHuidigeWoning(b.Oversluiten.getObject()); break;
        case FinancieringSoortT::Geen: break;
        }
        aanvragers();
        verplichtingen();
        v.ArrangementGroep = arrangementGroep(b.ArrangementId.getValue());
        v.BKRProduct = b.BKRproduct.getValue();
        const ScenarioSpecialDataT &special = b.ScenarioSpecialsID.getScenarioSpecial();
        v.ExtraLenenFondsenMix =
            special.ExtraLenenFondsenMix.getValue() ? special.ExtraLenenBedragFondsenMix.getValue() : 0.0;
        v.ExtraLenenBeleggersHypotheek = special.ExtraLenenBeleggersHypotheek.getValue()
                                             ? special.ExtraLenenBedragBeleggersHypotheek.getValue()
                                             : 0.0;
        inkomens();
        if (fMaximaal)
            maximaal();
        else
            VulValidatieConstructie(b, fHuidig, v);
    }

private:
    // 1. to 4.
    void basis()
    {
        v.resetInvoer();
        v.NHG = v.NHGRegels = b.getNHG();
        v.AOVKoopsomMeegefinancierd =
            b.AOVKoopsomMeeFinancieren.getValue() && !b.WoonAOVKoopsomPolis1.getAOV().isLeeg();
        v.Ingangsdatum = b.getIngangsdatum();
        v.Arrangement = fArrangement;
        v.SoortTransactie = validatieTransactie(soort);

        if (spec.HuidigeWoonSituatieClient.getValue() == kVulKoopwoning) {
            v.HuidigeWoningEigenaar = true;
            // A sale still under its conditions does not count as sold.
            v.HuidigeWoningVerkocht = ch.Verkocht.getValue() && !(ch.EinddatumOntbVwd.getValue() > Now());
        }

        double voorzieningen = 0;
        if (soort == ssTweedeHypotheek || soort == ssVerhogen) {
            if (spec.WoningClientWordtGezamelijk.getValue())
                voorzieningen = hs.getBestaandeVoorzieningenBedrag(true);
            if (spec.WoningPartnerWordtGezamelijk.getValue())
                voorzieningen = hs.getBestaandeVoorzieningenBedrag(false);
        }
        fVoorzieningen = voorzieningen;

        v.Oversluiten = false;
        v.Boeterente = 0;
        v.KoopsomRoerend = 0;
        v.HuidigeNHG = false;
        v.Renteverlies = 0;
        v.TaxatieAanwezig = false;
        v.Restschuld = 0;
        v.AOVKoopsom = b.getAOVKoopsom();
        v.MeeverhuisdBedrag =
            b.getScenariosVervolg().HypotheekMeeverhuizen.getValue() ? ch.getMeeverhuisBedrag() : 0.0;
        v.Starterslening = b.getStartersleningBedrag();
    }

    // ---- 5. The transaction per kind --------------------------------------------------------

    // What every kind but the conversion takes from its financing object.
    template <class FO> void kosten(const FO &fo, double aNettoAankoop, double anAankoopkosten, double aFinKosten)
    {
        v.NettoAankoop = aNettoAankoop;
        v.Aankoopkosten = anAankoopkosten;
        v.Financieringskosten = aFinKosten;
        v.BorgtochtprovisieNHG = fo.BorgtochtprovisieNHG.getValue();
    }

    template <class BronT> void erfpacht(const BronT &aBron, double anAfkoop)
    {
        if (!aBron.Erfpacht.getValue())
            return;
        v.AfkoopErfpacht = anAfkoop;
        v.ErfpachtResterendeMaanden = MonthsBetween(aBron.Erfpachteinddatum.getValue(), v.Ingangsdatum);
    }

    template <class BronT> void taxatie(const BronT &aBron)
    {
        v.TaxatieAanwezig = aBron.TaxatieRapportAanwezig.getValue();
        v.Taxatiedatum = aBron.Taxatiedatum.getValue();
    }

    // What both purchases take from the property and their financing
    // object; aNettoAankoop and aKoopsom are the purchase's own.
    template <class FO> void aankoop(const FO &fo, double aNettoAankoop, double aKoopsom)
    {
        v.HuidigeHypotheek = 0;
        v.BestaandeVoorzieningen = 0;
        v.Provincie = getProvincieVanPostcode(p.Postcode.getValue());
        v.SoortWoning = p.SoortWoning.getValue();
        v.HypothecaireInschrijving = fo.HypothecaireInschrijving.getValue();
        kosten(fo, aNettoAankoop, fo.getBijkomendeKosten(), fo.getFinancieringskosten());
        v.AfkoopExPartner = 0;
        v.Overdrachtsbelasting = 0;
        erfpacht(p, fo.BedragAfkoopErfpacht.getValue());
        v.NHGStortingMeeFin = fo.NHGStortingMeeFin.getValue();
        v.NHGStortingEigenGeld = fo.NHGStortingEigenGeld.getValue();
        v.ExtraBedragen = fo.ExtraBedrag.getValue() + fo.InlosBedragVerplichtingen.getValue() +
                          fo.SchadeKoopsom.getValue() + fo.UitvaartKoopsom.getValue();
        v.Restschuld = fo.Restschuld.getValue();
        taxatie(p);
        v.berekenKosten(v.Financieringskosten + v.Aankoopkosten, fo.BedragAfkoopErfpacht.getValue(), aKoopsom);
    }

    void nieuwbouw(const NieuwbouwDataT &fo)
    {
        // The valuation's forced-sale value, else the lender's for a new build.
        v.Executiewaarde = p.TaxatieRapportAanwezig.getValue() && p.ExecutiewaardeTaxatie.getValue() > 0
                               ? p.ExecutiewaardeTaxatie.getValue()
                               : b.ExecutiewaardeNaVerbouw(&fHuidig, fMij);
        v.ExecutiewaardeHuidig = v.Executiewaarde;
        v.Marktwaarde = v.MarktwaardeHuidig = fo.Aanneemsom.getValue();
        v.WOZwaarde = p.WOZwaarde.getValue();
        v.Verbouwing = 0;
        v.Meerwerk = fo.Meerwerk.getValue() + fo.VolumeMeerwerk.getValue();
        v.Renteverlies = fo.Renteverlies.getValue();
        aankoop(fo, VT::kNietOpgegeven, fo.Aanneemsom.getValue());
    }

    void bestaandeBouw(const BestaandeBouwDataT &fo)
    {
        v.Executiewaarde = fo.EWWaardeNaVerbouwing.getValue();
        v.ExecutiewaardeHuidig = p.Executiewaarde.getValue();
        v.Marktwaarde = fo.VOVWaardeNaVerbouwing.getValue();
        v.MarktwaardeHuidig = p.VVW.getValue();
        v.WOZwaarde = fo.WOZWaardeNaVerbouwing.getValue();
        v.KoopsomRoerend = fo.KoopsomRoerend.getValue();
        v.Verbouwing = fo.Verbouwingskosten.getValue();
        aankoop(fo, fo.Koopsom.getValue() - fo.KoopsomRoerend.getValue(), fo.Koopsom.getValue());
    }

    // Second mortgage, increase, refinancing and conversion: all on the
    // current home; a conversion takes every value from the current home.
    template <class FO> void opHuidigeWoning(const FO &fo)
    {
        constexpr bool oversluiten = std::is_same_v<FO, OversluitenDataT>;
        constexpr bool tweede = std::is_same_v<FO, TweedeHypotheekDataT>;
        const bool omzetten = soort == ssOmzetten;
        v.Executiewaarde = omzetten ? ch.Executiewaarde.getValue() : fo.EWWaardeNaVerbouwing.getValue();
        v.ExecutiewaardeHuidig = ch.Executiewaarde.getValue();
        v.Marktwaarde = omzetten ? ch.VVW.getValue() : fo.VOVWaardeNaVerbouwing.getValue();
        v.MarktwaardeHuidig = ch.VVW.getValue();
        v.WOZwaarde = omzetten ? ch.WOZwaarde.getValue() : fo.WOZWaardeNaVerbouwing.getValue();
        v.HuidigeHypotheek = ch.getTotaalBedrag();
        // Refinancing leaves the existing provisions unset.
        v.BestaandeVoorzieningen = oversluiten ? VT::kNietOpgegeven : fVoorzieningen;
        v.HuidigeNHG = tweede && ch.NHGgarantie.getValue();
        v.Provincie = getProvincieVanPostcode(hs.AlgemeneGegevens.getClientGegevens().Postcode.getValue());
        v.SoortWoning = ch.SoortWoning.getValue();
        v.Verbouwing = omzetten ? 0.0 : fo.Verbouwingsbedrag.getValue();
        if constexpr (oversluiten) {
            v.Oversluiten = true;
            v.Boeterente = fo.Boeterente.getValue();
        }
        if constexpr (requires { fo.HypothecaireInschrijving; })
            v.HypothecaireInschrijving = fo.HypothecaireInschrijving.getValue();
        erfpacht(ch, fo.BedragAfkoopErfpacht.getValue());
        taxatie(ch);
        if (omzetten) {
            v.NettoAankoop = v.Aankoopkosten = v.Financieringskosten = 0;
            v.AfkoopExPartner = v.Overdrachtsbelasting = 0;
            v.BorgtochtprovisieNHG = 0;
            v.ExtraBedragen = 0;
        } else {
            kosten(fo, fo.getBestedingen(), fo.getBijkomendeKosten(), fo.getKostenHypotheek());
            v.AfkoopExPartner = fo.BedragAfkoopExPartner.getValue();
            v.Overdrachtsbelasting = fo.Overdrachtsbelasting.getValue();
            v.ExtraBedragen = fo.ExtraBedragBox3.getValue() + fo.InlosBedragVerplichtingen.getValue() +
                              fo.SchadeKoopsom.getValue() + fo.UitvaartKoopsom.getValue();
            if constexpr (oversluiten) {
                v.NHGStortingMeeFin = fo.NHGStortingMeeFin.getValue();
                v.NHGStortingEigenGeld = fo.NHGStortingEigenGeld.getValue();
            }
        }
        v.berekenKosten(v.Financieringskosten + v.Aankoopkosten, fo.BedragAfkoopErfpacht.getValue(), 0.0);
    }

    // ---- 6. The applicants --------------------------------------------------------------------

    struct PersoonT
    {
        const PersoonsGegevensFieldT &gegevens;
        const SpecificatieInkomenFieldT &spec;
        const InkomenArrayFieldT &loon;
        const ZelfstandigInkomenGegevensFieldT &zelfstandig;
        bool geenBescheiden;
    };

    PersoonT persoon(bool isClient) const
    {
        const AnalyseInkomenFieldT &ink = hs.InkomenGegevens;
        const AnalyseAlgemeenFieldT &alg = hs.AlgemeneGegevens;
        return isClient ? PersoonT{alg.getClientGegevens(), ink.getSpecInkomenClient(), ink.getLoonInkomensClient(),
                                   ink.getZelfstandigInkomenGegevens().getClientGegevens(),
                                   ink.geenInkomensbescheidenClient()}
                        : PersoonT{alg.getPartnerGegevens(), ink.getSpecInkomenPartner(),
                                   ink.getLoonInkomensPartner(),
                                   ink.getZelfstandigInkomenGegevens().getPartnerGegevens(),
                                   ink.geenInkomensbescheidenPartner()};
    }

    // Whether the person proves the income otherwise than by the usual
    // statements.
    static bool afwijkendBewijs(const PersoonT &aPersoon)
    {
        const bool loon = aPersoon.spec.InkomenLoon.getValue();
        if (loon && aPersoon.loon.getCount() > 0 &&
            onderbouwingAfwijkend(aPersoon.loon.getObjects(0).InkomenOnderbouwing.getValue()))
            return true;
        if (!loon && aPersoon.geenBescheiden)
            return true;
        return aPersoon.spec.InkomenZelfstandige.getValue() &&
               onderbouwingAfwijkend(aPersoon.zelfstandig.InkomenOnderbouwing.getValue());
    }

    void aanvragers()
    {
        const PersoonT client = persoon(true);
        v.LeeftijdClient = WholeYearsBetween(Today(), client.gegevens.GeboorteDatum.getValue());
        v.GescheidenClient = client.gegevens.HOHuwelijkOntbondenscheiding.getValue();
        v.AantalAanvragers = 1;
        v.Zelfstandige = client.spec.InkomenZelfstandige.getValue();
        v.NationaliteitClient = nationaliteit(client.gegevens.HONationaliteit);
        v.VerblijfsvergunningClient = client.gegevens.HOVerblijfsVergunning.getValue();
        v.OpleidingClient = client.gegevens.HOOpleiding.getValue();
        if (client.loon.getCount() > 0) {
            const InkomenItemDataT &eerste = client.loon.getObjects(0);
            v.DienstverbandClient = eerste.SoortDienstverband.getValue();
            v.LoonbeslagClient = eerste.ClientLoonbeslag.getValue();
        }
        v.AfwijkendInkomensbewijs = afwijkendBewijs(client);

        if (fHuidig.heeftPartner()) {
            const PersoonT partner = persoon(false);
            v.LeeftijdPartner = WholeYearsBetween(Today(), partner.gegevens.GeboorteDatum.getValue());
            v.GescheidenPartner = partner.gegevens.HOHuwelijkOntbondenscheiding.getValue();
            v.AantalAanvragers = 2;
            v.Zelfstandige = v.Zelfstandige || partner.spec.InkomenZelfstandige.getValue();
            v.NationaliteitPartner = nationaliteit(partner.gegevens.HONationaliteit);
            v.VerblijfsvergunningPartner = partner.gegevens.HOVerblijfsVergunning.getValue();
            v.OpleidingPartner = partner.gegevens.HOOpleiding.getValue();
            if (partner.loon.getCount() > 0) {
                const InkomenItemDataT &eerste = partner.loon.getObjects(0);
                v.DienstverbandPartner = eerste.SoortDienstverband.getValue();
                v.LoonbeslagPartner = eerste.PartnerLoonbeslag.getValue();
            }
            v.AfwijkendInkomensbewijs = v.AfwijkendInkomensbewijs || afwijkendBewijs(partner);
        }
        // Married or registered partners: the minimum age of 18 does not hold.
        const AnalyseAlgemeenDataT &algemeen = hs.AlgemeneGegevens.getAnalyseAlgemeen();
        if (!algemeen.BurgerlijkeStaat.isNull()) {
            const int staat = algemeen.BurgerlijkeStaat.getValue();
            if (staat == 0 || staat == 1 || staat == 5 || staat == 6)
                v.GescheidenClient = v.GescheidenPartner = true;
        }
        v.OudRegimeSaldo = hs.HypVerledenClient.getAnalyseHypotheekverleden().OudRegimeSaldo.getValue();
    }

    // ---- 7. Obligations and the credit registry --------------------------------------------------

    void verplichtingen()
    {
        const AnalyseInkomenFieldT &ink = hs.InkomenGegevens;
        const bool partner = fHuidig.heeftPartner();
        v.BKRVerplichtingen = 0;
        if (ink.getSpecInkomenClient().VerplichtingenOverig.getValue() ||
            (partner && ink.getSpecInkomenPartner().VerplichtingenOverig.getValue())) {
            const VerplichtingenBKRFieldT &lijst = ink.getVerplichtingen();
            double som = 0;
            bool codering = false;
            for (int i = 0; i < lijst.getCount(); ++i) {
                const VerplichtingBKRDataT &o = lijst.getVerplichtingenBKR(i);
                som += o.Soort.getValue() == 1 ? o.UitstaandSaldo.getValue() : o.Limiet.getValue();
                codering = codering || o.BKRCode.getValue() != 0;
            }
            v.BKRVerplichtingen = som;
            v.BKRCodering = codering;
            v.BKRAanvaardbaar = lijst.isBKRAcceptabel();
        } else {
            v.BKRCodering = false;
            v.BKRAanvaardbaar = true;
        }
        // A revolving credit (VerplichtingDK) is each person's first consumer
        // credit, as everywhere else the dossier reads it.
        if (ink.getSpecInkomenClient().VerplichtingDK.getValue())
            v.BKRVerplichtingen += ink.getBijAfVersClient().getBijAfVerItem().ConsumptiefKrediet1.Limiet.getValue();
        if (partner && ink.getSpecInkomenPartner().VerplichtingDK.getValue())
            v.BKRVerplichtingen += ink.getBijAfVersPartner().getBijAfVerItem().ConsumptiefKrediet1.Limiet.getValue();
    }

    // ---- 10. Incomes ----------------------------------------------------------------------------

    void inkomens()
    {
        const AnalyseAlgemeenFieldT &alg = hs.AlgemeneGegevens;
        const bool partner = fHuidig.heeftPartner();
        InkomenInvoerVraagT vraag;
        vraag.metPartner = partner;
        vraag.leeftijdClient = WholeYearsBetween(v.Ingangsdatum, alg.getClientGegevens().GeboorteDatum.getValue());
        vraag.leeftijdPartner =
            partner ? WholeYearsBetween(v.Ingangsdatum, alg.getPartnerGegevens().GeboorteDatum.getValue()) : 0;
        vraag.nhg = v.NHG;
        vraag.nonConforming = alg.getAnalyseAlgemeen().NonConforming.getValue();
        vraag.rekenwijzen = RekenwijzenVan(&b);
        vraag.huidigeSituatie = &fHuidig;
        vraag.geboortedatumClient = alg.getClientGegevens().GeboorteDatum.getValue();
        vraag.geboortedatumPartner = alg.getPartnerGegevens().GeboorteDatum.getValue();
        PensioenVoorAOWT pensioen;
        VulInkomenInvoer(hs.InkomenGegevens, vraag, v.InkomenClient, v.InkomenPartner, pensioen);
        v.InkomenZelfstandigRekenwijze = vraag.rekenwijzen.zelfstandig;

        const AnalyseInkomenDataT &ink = hs.InkomenGegevens.getAnalyseInkomen();
        if (vraag.leeftijdClient >= kVulLeeftijdPensioenOpgave)
            v.InkomenClient.GetInkomenUitVerband(0).Pensioen += ink.UPOCL.getTotaalOP();
        if (partner && vraag.leeftijdPartner >= kVulLeeftijdPensioenOpgave)
            v.InkomenPartner.GetInkomenUitVerband(0).Pensioen += ink.UPOPA.getTotaalOP();
        if (v.InkomenClient.BrutoToetsen || (partner && v.InkomenPartner.BrutoToetsen))
            v.AfwijkendInkomensbewijs = true;
    }

    // ---- 11. Maximum mode -------------------------------------------------------------------------

    void maximaal()
    {
        v.Hypotheekbedrag = soort == ssOmzetten ? ch.getTotaalBedrag() : b.getHypotheekbedrag();
        v.LooptijdMaanden = b.MaximaalhypLooptijd.getValue() * 12;
        double box3 = b.getBedragBox3(fHuidig, false);
        if (soort == ssTweedeHypotheek || soort == ssVerhogen || soort == ssOmzetten)
            box3 += ch.deel(1).BedragBox3->getValue() + ch.deel(2).BedragBox3->getValue();
        v.setBedragBox3(box3);
        v.setBedragBox1(v.Hypotheekbedrag - box3);
        v.Koopsubsidie = b.heeftKoopsubsidie();
        v.SNSPersoneel = fHuidig.isSNSPersoneel();
    }

    HypotheekBerekeningItemDataT &b;
    const HuidigeSituatieFieldT &fHuidig;
    const HuidigeSituatieDataT &hs;
    BlackboxHypotheekValidatieT &v;
    const QString fArrangement;
    const bool fMaximaal;
    const int fMij;
    const HSKoopFieldT &ch;
    const OnderpandItemDataT &p;
    const SpecificatieOnderpandFieldT &spec;
    const int soort;
    double fVoorzieningen = 0;
};

} // namespace

void VulValidatieInvoer(HypotheekBerekeningItemDataT *aItem, const HuidigeSituatieFieldT *aHuidigeSituatie,
                        BlackboxHypotheekValidatieT *aValidatie, const QString &anArrangement, bool aMaximaal,
                        int aMaatschappijID)
{
    if (!aItem || !aHuidigeSituatie || !aValidatie)
        return;
    ValidatieInvoerVullerT(*aItem, *aHuidigeSituatie, *aValidatie, anArrangement, aMaximaal, aMaatschappijID).vul();
}
