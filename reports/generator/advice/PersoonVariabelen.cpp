#include "reports/generator/advice/PersoonVariabelen.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelVerplichtingen.h"
#include "model/ModelVermogen.h"
#include "model/ModelZelfstandigInkomen.h"
#include "model/VerplichtingMaandtermijn.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"

#include <algorithm>
#include <array>
#include <exception>

namespace {

// Everything of one person the set is filled from.
struct PersoonBronT
{
    bool IsClient;
    const PersoonsGegevensFieldT &Gegevens;
    const PersoonsGegevensFieldT &Adres; // the client's when the partner lives there
    const SpecificatieInkomenFieldT &Spec;
    const BijAfVerItemDataT &BijAf;
    const InkomenArrayFieldT &Loon;
    int AantalLoon;
    const ZelfstandigInkomenGegevensFieldT &Zelfstandig;
    const UPOArrayFieldT &UPO;
    const VermogenItemDataT &Vermogen;
};

PersoonBronT persoonBron(HuidigeSituatieFieldT &aSituatie, bool isClient, bool anAdresClient)
{
    const AnalyseAlgemeenFieldT &algemeen = aSituatie.getAlgemeneGegevens();
    const AnalyseInkomenFieldT &inkomen = aSituatie.getInkomenGegevens();
    const AnalyseVermogenFieldT &vermogen = aSituatie.getVermogenGegevens();
    const InkomenArrayFieldT &loon = isClient ? inkomen.getLoonInkomensClient() : inkomen.getLoonInkomensPartner();
    return {isClient,
            isClient ? algemeen.getClientGegevens() : algemeen.getPartnerGegevens(),
            isClient || anAdresClient ? algemeen.getClientGegevens() : algemeen.getPartnerGegevens(),
            isClient ? inkomen.getSpecInkomenClient() : inkomen.getSpecInkomenPartner(),
            (isClient ? inkomen.getBijAfVersClient() : inkomen.getBijAfVersPartner()).getObject(),
            loon,
            std::min(inkomen.getAantalLoonInkomens(isClient), loon.getCount()),
            isClient ? inkomen.getZelfstandigInkomenGegevens().getClientGegevens()
                     : inkomen.getZelfstandigInkomenGegevens().getPartnerGegevens(),
            isClient ? inkomen.getUPOCL() : inkomen.getUPOPA(),
            (isClient ? vermogen.getVermogenClientItem() : vermogen.getVermogenPartnerItem()).getVermogenItem()};
}

QString persoonTekst(const char *aSleutel, std::initializer_list<std::pair<const char *, QString>> someWaarden = {})
{
    return GeneratorTekst(QLatin1String(aSleutel), someWaarden);
}

double persoonDatum(TDateTime aDatum)
{
    return aDatum > 0 ? aDatum : -999.0;
}

// ---- Name and identity.

void vulNaam(ReportGeneratorT &aGenerator, DocVarPersoonT &s, const PersoonBronT &b)
{
    const PersoonsGegevensFieldT &p = b.Gegevens;
    s.Naam = p.getVolledigeNaam();
    s.Geboortenaam = p.Geboortenaam.getValue();
    s.Voornaam = p.vnmVoluit.getValue();
    s.VoornamenVoluit = s.Voornaam;
    s.Geboortejaar = p.GeboorteDatum.getValue() > 0 ? YearOfDate(p.GeboorteDatum.getValue()) : -999;
    s.Tussenvoegsel = p.Voorvoegsel.getValue();
    s.Voorletters = p.Voornaam.getValue();
    s.AlleenAchternaam = p.Achternaam.getValue();
    s.Achternaam = (p.Voorvoegsel.getValue() + QLatin1Char(' ') + p.Achternaam.getValue()).trimmed();
    const bool man = p.Geslacht.getValue() == 0;
    s.Aanhef = persoonTekst(man ? "PsAanhefMan" : "PsAanhefVrouw");
    s.Geslacht = persoonTekst(man ? "PsGeslachtMan" : "PsGeslachtVrouw");
    s.Geslachtman = man;
    s.VolledigeNaam = persoonTekst(man ? "PsVolledigeNaamMan" : "PsVolledigeNaamVrouw") + s.Voorletters +
                      QLatin1Char(' ') + s.Achternaam + p.getGeboortenaamAchtervoegsel();
    s.Adres = b.Adres.getAdresregel();
    s.Postcode = b.Adres.Postcode.getValue();
    s.Woonplaats = b.Adres.Plaats.getValue();
    s.PostcodeWoonplaats = s.Postcode + QLatin1Char(' ') + s.Woonplaats;
    if (!aGenerator.PdfMode()) {
        const QString wie = b.IsClient ? QStringLiteral("Client") : QStringLiteral("Partner");
        const std::array<std::pair<QString, bool>, 2> vlaggen{
            {{wie + QStringLiteral("Man"), p.Geslacht.getValue() == 0},
             {wie + QStringLiteral("Vrouw"), p.Geslacht.getValue() == 1}}};
        for (const auto &[naam, waarde] : vlaggen)
            if (aGenerator.Heeft(naam))
                aGenerator.Report().SetVariable(naam, waarde);
    }
    s.d_Geboortedatum = persoonDatum(p.GeboorteDatum.getValue());
    s.Leeftijd = p.GeboorteDatum.getValue() > 0 ? WholeYearsBetween(Today(), p.GeboorteDatum.getValue()) : 0;
}

void vulIdentiteit(DocVarPersoonT &s, const PersoonBronT &b)
{
    const PersoonsGegevensFieldT &p = b.Gegevens;
    s.b_InkomenZonderSpecificatie = b.Spec.Inkomen.getValue();
    if (b.Spec.Inkomen.getValue() > 0.0) {
        s.Beroep = persoonTekst("PsBeroepOnbekend");
    } else {
        QStringList beroepen;
        for (int i = 0; i < b.AantalLoon; ++i)
            if (const QString beroep = b.Loon.getObjects(i).Beroep.getValue(); !beroep.trimmed().isEmpty())
                beroepen << beroep;
        s.Beroep = beroepen.join(QStringLiteral(" / "));
    }
    s.Sofinummer = p.Sofinummer.getValue();
    s.Nationaliteit = p.HONationaliteit.getDisplayName().replace(persoonTekst("PsNederlander"),
                                                                  persoonTekst("PsNederlandse"));
    s.Roker = p.Roker.getValue();
    s.GetrouwdGeweest = p.HOHuwelijkOntbondenscheiding.getValue();
    s.GetrouwdGeweestJN = persoonTekst(s.GetrouwdGeweest ? "PsJa" : "PsNee");
    s.TelefoonnummerPrive = p.HOTelefoonNrPrive.getValue();
    s.TelefoonnummerWerk = p.HOTelefoonNrWerk.getValue();
    s.EmailAdres = p.HOEMailAdres.getValue();
    s.LegitimatieType = p.LegitimatieType.getDisplayName();
    s.LegitimatieNummer = p.LegitimatieNummer.getValue();
    s.LegitimatieAfgiftePlaats = p.LegitimatiePlaats.getValue();
    s.d_LegitimatieAfgifteDatum = persoonDatum(p.LegitimatieDatum.getValue());
    s.BankGironummer = p.getRekeningnummer().getValue();
    s.BankGironummerTNV = p.BankgiroNummerTnv.getValue();
    s.BankGironummerPlaats = p.BankgiroNummerPlaats.getValue();
    s.VerblijfsvergunningSoort = p.HOVerblijfsVergunning.getDisplayName();
    s.VerblijfsvergunningNummer = p.HOVerblijfsvergunningNummer.getValue();
    s.d_VerblijfsvergunningEindDatum = persoonDatum(p.HOVerblijfsVergunningEindDatum.getValue());
    // 26 is the Dutch nationality.
    s.VerblijfsvergunningNodig = p.HONationaliteit.getValue() != 26;
    s.Opleiding = p.HOOpleiding.getDisplayName();
    s.Branche = p.HOBranche.getDisplayName();
    s.LengteCm = p.Lengte.getValue();
    s.GewichtKg = p.Gewicht.getValue();
    s.Levensstijl = p.Levensstijl.getValue();
}

// ---- Pension statements.

// The state pension of the person in the year after the first of the couple
// reaches the pension age; 0 when the run that gives it is not available.
double aowInAOWJaar(int aPersoon, const HuidigeSituatieFieldT &aSituatie)
{
    try {
        return AOWCalculationObjectT::getMaandbedragInAOWJaar(aPersoon, aSituatie);
    } catch (const std::exception &) {
        return 0.0;
    }
}

void vulUPO(DocVarPersoonT &s, const PersoonBronT &b, const HuidigeSituatieFieldT &aSituatie)
{
    for (double *bedrag : {&s.b_UpoNPVoorPD, &s.b_UpoNPNaPD, &s.b_UpoHalfWezen18VoorPD, &s.b_UpoHalfWezen18NaPD,
                           &s.b_UpoHalfWezen21VoorPD, &s.b_UpoHalfWezen21NaPD, &s.b_UpoAO, &s.b_UpoANWBedrag,
                           &s.b_UpoOpgebouwdANWBedrag, &s.b_UPOInkomen, &s.b_UPOOpgebouwdInkomen,
                           &s.b_UPOInkomenTotaal, &s.b_UPOVPOpgebouwdBedrag, &s.b_UPOVPTotaalBedrag})
        *bedrag = 0.0;
    s.UpoANWCompensatie = false;
    for (const UPOSlotT &vak : UPOSlots()) {
        (s.*vak.Werkgever).clear();
        (s.*vak.VanTot).clear();
        s.*vak.Bedrag = 0.0;
        s.*vak.VP = false;
    }
    s.UPODienstverband.clear();
    s.b_UpoAOW = 12.0 * AOWCalculationObjectT::getAOWPerMaand(b.Gegevens.KortingsjarenAOW.getValue(),
                                                              aSituatie.heeftPartner());
    s.b_AOWTotaal = 12.0 * aowInAOWJaar(b.IsClient ? 0 : 1, aSituatie);
    s.b_UPOAOWTotaal = s.b_AOWTotaal + s.b_UpoAOW;

    int huidig = 0;
    for (int i = 0; i < b.UPO.getCount(); ++i) {
        const UPODataT &u = b.UPO.getObjects(i);
        s.b_UPOVPTotaalBedrag += u.UpoVroegPensioen.getValue();
        s.b_UPOInkomenTotaal += u.UpoOP.getValue();
        const double anw = u.UpoANWCompensatieBedrag.getValue();
        if (u.UpoDienstVerband.getValue() == 1) {
            if (huidig < 9) {
                const UPOSlotT &vak = UPOSlots()[huidig];
                s.*vak.Werkgever = u.UpoWerkgever.getValue();
                const int van = u.UpoStartLeeftijdVroegPensioen.getValue();
                const int tot = u.UpoEindLeeftijdVroegPensioen.getValue();
                if (van > 0 && tot > 0) {
                    s.*vak.VP = true;
                    s.*vak.VanTot =
                        persoonTekst("PsUPOVanTot", {{"van", QString::number(van)}, {"tot", QString::number(tot)}});
                    s.*vak.Bedrag = u.UpoVroegPensioen.getValue();
                }
            }
            ++huidig;
            s.UPODienstverband = persoonTekst("PsUPOHuidig");
            s.b_UPOInkomen += u.UpoOP.getValue();
            if (anw > 0.0) {
                s.UpoANWCompensatie = true;
                s.b_UpoANWBedrag += anw;
                s.UpoANWDuur = persoonTekst("PsUPOANWDuur", {{"duur", QString::number(u.UpoANWCompensatieDuur.getValue())}});
            }
        } else {
            s.b_UPOOpgebouwdInkomen += u.UpoOP.getValue();
            s.b_UPOVPOpgebouwdBedrag += u.UpoVroegPensioen.getValue();
            if (anw > 0.0) {
                s.UpoANWCompensatie = true;
                s.b_UpoOpgebouwdANWBedrag += anw;
            }
        }
        s.b_UpoNPVoorPD += u.UpoNPvoorPD.getValue();
        s.b_UpoNPNaPD += u.UpoNPnaPD.getValue();
        s.b_UpoHalfWezen18VoorPD += u.upoWP18voorPD.getValue();
        s.b_UpoHalfWezen18NaPD += u.upoWP18NaPD.getValue();
        s.b_UpoHalfWezen21VoorPD += u.upoWPvoorPD.getValue();
        s.b_UpoHalfWezen21NaPD += u.upoWPNaPD.getValue();
        s.b_UpoAO += u.UpoAO.getValue();
    }
}

// ---- Income.

double &inkomenTotaal(ReportGeneratorT &aGenerator, bool isClient)
{
    return isClient ? aGenerator.InkomenClient : aGenerator.InkomenPartner;
}

void vulInkomen(ReportGeneratorT &aGenerator, DocVarPersoonT &s, const PersoonBronT &b)
{
    const SpecificatieInkomenFieldT &spec = b.Spec;
    const bool loon = spec.InkomenLoon.getValue();
    const bool zelfstandig = spec.InkomenZelfstandige.getValue();
    const bool nietGespecificeerd = !loon && !zelfstandig && !spec.InkomenOverig.getValue();
    s.HeeftInkomenZonderSpecificatie = !loon;
    s.DienstverbandenString.clear();
    if (!aGenerator.PdfMode()) {
        const QString wie = b.IsClient ? QStringLiteral("DocVarInkomenClient") : QStringLiteral("DocVarInkomenPartner");
        if (aGenerator.Heeft(wie + QStringLiteral("Letters")))
            InsertIncomeParagraphs(aGenerator, b.IsClient, true);
        if (aGenerator.Heeft(wie))
            InsertIncomeParagraphs(aGenerator, b.IsClient, false);
    }
    if (nietGespecificeerd) {
        s.b_InkomenZonderSpecificatie = spec.Inkomen.getValue();
        s.DienstverbandenString = persoonTekst("PsNietGespecificeerd");
        inkomenTotaal(aGenerator, b.IsClient) = spec.Inkomen.getValue();
        s.Heeft1Dienstverband = !spec.InkomenLoon1.getValue();
    } else {
        s.Heeft1Dienstverband = loon && !spec.InkomenLoon1.getValue();
        for (int i = 0; i < std::min(b.AantalLoon, 3); ++i) {
            FillIncomeVariables(aGenerator, b.IsClient, b.Loon.getObjects(i), i);
            DocVarT &v = aGenerator.DocVar();
            const DocVarInkomenT *set = b.IsClient ? v.PrepareInkomenClient(i) : v.PrepareInkomenPartner(i);
            s.DienstverbandenString = set->DienstverbandSoort;
        }
    }
    const bool geenBescheiden = spec.GeenInkomensbescheiden.getValue();
    if (zelfstandig && geenBescheiden)
        s.DienstverbandenString += persoonTekst("PsZelfstandigZonderBescheiden");
    else if (zelfstandig)
        s.DienstverbandenString += persoonTekst("PsZelfstandig");
    else if (geenBescheiden)
        s.DienstverbandenString += persoonTekst("PsZonderBescheiden");

    s.IsZelfstandige = zelfstandig;
    if (zelfstandig) {
        const ZelfstandigInkomenGegevensFieldT &z = b.Zelfstandig;
        s.b_Zelfstandigejaar2003 = z.Bedrag1.getValue();
        s.b_Zelfstandigejaar2004 = z.Bedrag2.getValue();
        s.b_Zelfstandigejaar2005 = z.Bedrag3.getValue();
        s.b_Zelfstandigejaarprognose = z.PrognoseBedrag.getValue();
        s.ZelfstandigInkomen = z.getOmschrijving();
        s.d_ZelfstandigStartdatum = persoonDatum(z.StartDatumOnderneming.getValue());
        s.b_ZelfstandigePensioenInkomen = z.PensioenInkomen.getValue() + s.b_UPOInkomenTotaal + s.b_UPOAOWTotaal;
        s.ZelfstandigePensioenleeftijd = z.PensioenLeeftijd.getValue();
        const QString soort = z.SoortOnderneming.getDisplayName();
        s.SoortOnderneming = soort == persoonTekst("PsZZP") ? persoonTekst("PsZZPer") : soort;
    }
}

void vulOverigInkomen(ReportGeneratorT &aGenerator, DocVarPersoonT &s, const PersoonBronT &b)
{
    if (b.Spec.BijtellingAlimentatie.getValue()) {
        aGenerator.DocVar().HeeftAlimentatie = true;
        const DuurBedragFieldT &a = b.BijAf.AlimentatieOntvangsten;
        s.b_AlimentatieOntvangst = a.Bedrag.getValue();
        const TDateTime tot = a.Einde() >= 1.0 ? a.Einde() : Today();
        s.d_AlimentatieOntvangstTot = tot;
        s.AlimentatieOntvangstTotTekst = persoonTekst("PsTot", {{"datum", DateToText(tot)}});
    }
    s.HeeftOverigInkomen = s.HeeftOverigInkomen || b.Spec.InkomenOverig.getValue();
    s.b_OverigInkomen = s.b_Buitenlandsinkomen = s.b_OverigInkomenHuur = s.b_OverigInkomenVermogen = 0.0;
    if (s.HeeftOverigInkomen) {
        for (const OverigInkomenFieldT *o : {&b.BijAf.OverigInkomen1, &b.BijAf.OverigInkomen2, &b.BijAf.OverigInkomen3}) {
            const double bedrag = o->Bedrag.getValue();
            s.b_OverigInkomen += bedrag;
            switch (o->Soort.getValue()) {
            case 10:
                s.b_Buitenlandsinkomen += bedrag;
                break;
            case 15:
                s.b_OverigInkomenHuur += bedrag;
                break;
            case 17:
                s.b_OverigInkomenVermogen += bedrag;
                break;
            default:
                break;
            }
        }
    }
    s.OverigInkomenZonderEuroteken = s.b_OverigInkomen;
    s.HeeftInkomen = true;
}

// ---- Credits and obligations.

QString inlossen(const HypotheekBerekeningItemDataT *anItem, bool isClient, int aKrediet)
{
    int waarde = 0;
    if (anItem) {
        if (aKrediet == 1)
            waarde = (isClient ? anItem->AflVerplClient1 : anItem->AflVerplPartner1).getValue();
        else
            waarde = (isClient ? anItem->AflVerplClient2 : anItem->AflVerplPartner2).getValue();
    }
    return persoonTekst(waarde == 2 ? "PsJa" : "PsNee");
}

struct BKRVakT
{
    QString PersoonVariabelenT::*Soort;
    double PersoonVariabelenT::*Bedrag;
    double PersoonVariabelenT::*Limiet;
    QString PersoonVariabelenT::*Verstrekker;
    QString PersoonVariabelenT::*Contractnr;
    bool PersoonVariabelenT::*Aanwezig;
    QString PersoonVariabelenT::*Aflossen;
    QString PersoonVariabelenT::*Contractant;
    double PersoonVariabelenT::*Saldo;
};

const std::array<BKRVakT, 4> &bkrVakken()
{
    using PsB = PersoonVariabelenT;
    static const std::array<BKRVakT, 4> vakken{{
        {&PsB::VerplichtingBKR1Soort, &PsB::b_VerplichtingBKR1bedrag, &PsB::b_VerplichtingBKR1Limiet,
         &PsB::VerplichtingBKR1NaamVerstrekker, &PsB::VerplichtingBKR1Contractnr, &PsB::VerplichtingBKR1Aanwezig,
         &PsB::VerplichtingBKR1Aflossen, &PsB::VerplichtingBKR1Contractant, &PsB::b_VerplichtingBKR1UitstaandSaldo},
        {&PsB::VerplichtingBKR2Soort, &PsB::b_VerplichtingBKR2bedrag, &PsB::b_VerplichtingBKR2Limiet,
         &PsB::VerplichtingBKR2NaamVerstrekker, &PsB::VerplichtingBKR2Contractnr, &PsB::VerplichtingBKR2Aanwezig,
         &PsB::VerplichtingBKR2Aflossen, &PsB::VerplichtingBKR2Contractant, &PsB::b_VerplichtingBKR2UitstaandSaldo},
        {&PsB::VerplichtingBKR3Soort, &PsB::b_VerplichtingBKR3bedrag, &PsB::b_VerplichtingBKR3Limiet,
         &PsB::VerplichtingBKR3NaamVerstrekker, &PsB::VerplichtingBKR3Contractnr, &PsB::VerplichtingBKR3Aanwezig,
         &PsB::VerplichtingBKR3Aflossen, &PsB::VerplichtingBKR3Contractant, &PsB::b_VerplichtingBKR3UitstaandSaldo},
        {&PsB::VerplichtingBKR4Soort, &PsB::b_VerplichtingBKR4bedrag, &PsB::b_VerplichtingBKR4Limiet,
         &PsB::VerplichtingBKR4NaamVerstrekker, &PsB::VerplichtingBKR4Contractnr, &PsB::VerplichtingBKR4Aanwezig,
         &PsB::VerplichtingBKR4Aflossen, &PsB::VerplichtingBKR4Contractant, &PsB::b_VerplichtingBKR4UitstaandSaldo},
    }};
    return vakken;
}

void vulKredieten(ReportGeneratorT &aGenerator, DocVarPersoonT &s, const PersoonBronT &b)
{
    const HypotheekBerekeningItemDataT *item = aGenerator.Item();
    s.HeeftAlimentatieVerplichting = false;
    s.b_TotaalVerplichtingenKrediet = 0.0;
    s.b_TotaalSchuldVerplichtingen = 0.0;
    s.Aantalverplichtingen = 0;
    s.AantalBKRverplichtingen = 0;
    if (b.Spec.VerplichtingDK.getValue()) {
        const VerplichtingFieldT &k = b.BijAf.ConsumptiefKrediet1;
        s.Verplichting1Soort = persoonTekst("PsDoorlopendKrediet");
        ++s.Aantalverplichtingen;
        s.b_TotaalVerplichtingenKrediet += k.Bedrag.getValue();
        s.b_TotaalSchuldVerplichtingen += k.Opgenomen.getValue();
        s.b_Verplichting1bedrag = k.Bedrag.getValue();
        s.b_Verplichting1Limiet = k.Limiet.getValue();
        s.b_Verplichting1Som = k.Opgenomen.getValue();
        s.Verplichting1Rente = k.Rente.getValue();
        s.Verplichting1Aanwezig = true;
        // What is still owed is the drawn amount, not the unused room.
        s.b_Verplichting1Restschuld = std::max(k.Opgenomen.getValue(), 0.0);
        s.Verplichting1InlossendoorHypotheek = inlossen(item, b.IsClient, 1);
    }
    if (b.Spec.VerplichtingPL.getValue()) {
        const VerplichtingFieldT &k = b.BijAf.ConsumptiefKrediet2;
        s.Verplichting2Soort = persoonTekst("PsPersoonlijkeLening");
        ++s.Aantalverplichtingen;
        s.b_TotaalSchuldVerplichtingen += k.Opgenomen.getValue();
        s.b_TotaalVerplichtingenKrediet += k.Bedrag.getValue();
        s.b_Verplichting2bedrag = k.Bedrag.getValue();
        s.b_Verplichting2Som = k.Opgenomen.getValue();
        s.Verplichting2Duur = k.Duur.getValue();
        s.Verplichting2Aanwezig = true;
        s.b_Verplichting2Restschuld =
            k.Duur.getValue() > 0 ? k.Duur.getValue() * k.Bedrag.getValue() : k.Opgenomen.getValue();
        s.Verplichting2InlossendoorHypotheek = inlossen(item, b.IsClient, 2);
    }
    const VerplichtingenBKRFieldT &lijst = aGenerator.Situatie().getInkomenGegevens().getVerplichtingen();
    if (!b.Spec.VerplichtingenOverig.getValue() || lijst.getCount() == 0)
        return;
    s.AantalBKRverplichtingen = lijst.getCount();
    for (const BKRVakT &vak : bkrVakken())
        s.*vak.Aanwezig = false;
    // The monthly charge the obligations overview and the run name, on the
    // advice's start: a student loan without a typed instalment at DUO's.
    const TDateTime peildatum = item != nullptr && item->getIngangsdatum() > 0 ? item->getIngangsdatum() : Today();
    for (int p = 0; p < lijst.getCount(); ++p) {
        const VerplichtingBKRDataT &o = lijst.getVerplichtingenBKR(p);
        const int contractant = o.Contractant.getValue();
        if (b.IsClient ? (contractant != 0 && contractant != 2) : contractant != 1)
            continue;
        ++s.Aantalverplichtingen;
        // Every obligation of the person counts in the totals; the four
        // slots follow the position in the household's list.
        if (o.Soort.getValue() < 6)
            s.b_TotaalSchuldVerplichtingen += o.UitstaandSaldo.getValue();
        const double maandlast = VerplichtingMaandtermijn(o, peildatum);
        s.b_TotaalVerplichtingenKrediet += maandlast;
        if (p > 3)
            continue;
        const BKRVakT &vak = bkrVakken()[p];
        s.*vak.Soort = o.Soort.getDisplayName() + (o.Box1Box3.getValue() == 2 ? persoonTekst("PsBox1") : QString());
        s.*vak.Bedrag = maandlast;
        s.*vak.Limiet = o.Limiet.getValue();
        s.*vak.Verstrekker = o.NaamVerstrekker.getValue();
        s.*vak.Contractnr = o.Contractnummer.getValue();
        s.*vak.Aanwezig = true;
        s.*vak.Aflossen = persoonTekst(o.Aflossen.getValue() != 0 ? "PsJa" : "PsNee");
        s.*vak.Contractant = o.Contractant.getDisplayName();
        s.*vak.Saldo = o.UitstaandSaldo.getValue();
    }
}

// ---- Alimony to pay.

void vulAlimentatie(ReportGeneratorT &aGenerator, DocVarPersoonT &s, const PersoonBronT &b)
{
    s.AlimentatieVerplichtingTekst.clear();
    if (b.Spec.AftrekpostAlimentatie.getValue()) {
        aGenerator.DocVar().HeeftAlimentatie = true;
        s.HeeftAlimentatieVerplichting = true;
        s.HeeftAlimentatieExPartnerVerplichting = true;
        const DuurBedragFieldT &a = b.BijAf.AlimentatieVerplichtingen;
        s.b_AlimentatieVerplichting = a.Bedrag.getValue();
        const TDateTime tot = a.Einde() >= 1.0 ? a.Einde() : Today();
        s.d_AlimentatieVerplichtingTot = tot;
        s.AlimentatieVerplichtingTotTekst = persoonTekst("PsTot", {{"datum", DateToText(tot)}});
        s.AlimentatieVerplichtingTekst += persoonTekst(
            "PsAlimentatieExPartner", {{"bedrag", FormatBedragAlsNodigCenten(a.Bedrag.getValue(), true)},
                                       {"datum", FormatDateTimeText(QStringLiteral("d mmmm yyyy"), tot)}});
    }
    if (!b.Spec.VerplichtingAliKind.getValue())
        return;
    s.HeeftAlimentatieVerplichting = true;
    s.HeeftAlimentatieKindVerplichting = true;
    s.AlimentatieVerplichtingAantalKinderen = 0;
    s.b_AlimentatieVerplichtingKinderen = 0.0;
    const KinderenArrayFieldT &kinderen = aGenerator.Situatie().getAlgemeneGegevens().getKinderenGegevens();
    for (int i = 0; i < kinderen.getCount(); ++i) {
        const KindDataT &k = kinderen.getKind(i);
        if (k.AlimentatieBedrag.getValue() <= 0.0 || k.AlimentatieBetaler.getValue() != (b.IsClient ? 0 : 1))
            continue;
        // The children's amounts together (each child keeps its own text).
        s.b_AlimentatieVerplichtingKinderen += k.AlimentatieBedrag.getValue();
        ++s.AlimentatieVerplichtingAantalKinderen;
        const QString naam = k.Voorletters.getValue() +
                             (QLatin1Char(' ') + k.Voorvoegsels.getValue() + QLatin1Char(' ') + k.Achternaam.getValue())
                                 .trimmed()
                                 .prepend(QLatin1Char(' '));
        s.AlimentatieVerplichtingTekst += persoonTekst(
            "PsAlimentatieKind", {{"naam", naam},
                                  {"bedrag", FormatBedragAlsNodigCenten(k.AlimentatieBedrag.getValue(), true)},
                                  {"datum", DateToText(k.AlimentatieEinddatum.getValue())}});
    }
}

void vulVermogen(DocVarPersoonT &s, const VermogenItemDataT &v)
{
    s.b_Spaargelden = v.BankGiro.getValue() + v.Giro.getValue() + v.Spaar.getValue();
    s.b_aandelenObligaties = v.AandelenObligaties.getValue() + v.Obligaties.getValue();
    s.b_overigVermogen = v.Overig.getValue() + v.Contant.getValue() + v.OnroerendGoed.getValue();
    s.b_beschikbaarVermogen = v.Beschikbaar.getValue();
    s.b_TotaalVermogen = s.b_Spaargelden + s.b_aandelenObligaties + s.b_overigVermogen + v.DurfKapitaal.getValue();
}

void laatPartnerWeg(DocVarPersoonT &s)
{
    s.Absent = true;
    for (QString *t : {&s.Naam, &s.Voorletters, &s.Achternaam, &s.Geboortenaam, &s.VolledigeNaam, &s.Adres, &s.Postcode,
                       &s.Woonplaats, &s.Geslacht, &s.Beroep, &s.Sofinummer, &s.Nationaliteit,
                       &s.AlimentatieOntvangstTotTekst, &s.AlimentatieVerplichtingTotTekst, &s.Verplichting1Soort,
                       &s.Verplichting2Soort, &s.VerblijfsvergunningSoort, &s.VerblijfsvergunningNummer, &s.Opleiding,
                       &s.Branche})
        t->clear();
    for (double *d : {&s.d_Geboortedatum, &s.b_AlimentatieOntvangst, &s.d_AlimentatieOntvangstTot,
                      &s.b_AlimentatieVerplichting, &s.d_AlimentatieVerplichtingTot, &s.b_Verplichting1bedrag,
                      &s.b_Verplichting2bedrag, &s.d_VerblijfsvergunningEindDatum})
        *d = 0.0;
    for (int *n : {&s.Leeftijd, &s.Aantalverplichtingen, &s.AantalBKRverplichtingen, &s.LengteCm, &s.GewichtKg})
        *n = 0;
    s.Roker = false;
    s.VerblijfsvergunningNodig = false;
    s.Levensstijl = false;
    s.HeeftInkomen = true;
    s.Filled = true;
}

// The totals of a generator that found the set filled come from the cache.
void neemTotalenOver(ReportGeneratorT &aGenerator, bool isClient)
{
    const HuishoudenStandT &stand = aGenerator.Cache().Huishouden;
    if (!stand.InkomenBekend)
        return;
    if (isClient) {
        aGenerator.InkomenClient = stand.InkomenClient;
        aGenerator.ClientHeeftPensioen = stand.ClientHeeftPensioen;
    } else {
        aGenerator.InkomenPartner = stand.InkomenPartner;
        aGenerator.PartnerHeeftPensioen = stand.PartnerHeeftPensioen;
    }
}

void bewaarTotalen(ReportGeneratorT &aGenerator)
{
    HuishoudenStandT &stand = aGenerator.Cache().Huishouden;
    stand.InkomenClient = aGenerator.InkomenClient;
    stand.InkomenPartner = aGenerator.InkomenPartner;
    stand.ClientHeeftPensioen = aGenerator.ClientHeeftPensioen;
    stand.PartnerHeeftPensioen = aGenerator.PartnerHeeftPensioen;
    stand.InkomenBekend = true;
}

} // namespace

const std::array<UPOSlotT, 9> &UPOSlots()
{
    using PsP = PersoonVariabelenT;
    static const std::array<UPOSlotT, 9> vakken{{
        {&PsP::UPOWerkgever1, &PsP::UPOVP1, &PsP::UPOVP1VanTot, &PsP::b_UPOVP1Bedrag, &PsP::UPOWerkgever1CLPA, &PsP::UPOVP1CLPA},
        {&PsP::UPOWerkgever2, &PsP::UPOVP2, &PsP::UPOVP2VanTot, &PsP::b_UPOVP2Bedrag, &PsP::UPOWerkgever2CLPA, &PsP::UPOVP2CLPA},
        {&PsP::UPOWerkgever3, &PsP::UPOVP3, &PsP::UPOVP3VanTot, &PsP::b_UPOVP3Bedrag, &PsP::UPOWerkgever3CLPA, &PsP::UPOVP3CLPA},
        {&PsP::UPOWerkgever4, &PsP::UPOVP4, &PsP::UPOVP4VanTot, &PsP::b_UPOVP4Bedrag, &PsP::UPOWerkgever4CLPA, &PsP::UPOVP4CLPA},
        {&PsP::UPOWerkgever5, &PsP::UPOVP5, &PsP::UPOVP5VanTot, &PsP::b_UPOVP5Bedrag, &PsP::UPOWerkgever5CLPA, &PsP::UPOVP5CLPA},
        {&PsP::UPOWerkgever6, &PsP::UPOVP6, &PsP::UPOVP6VanTot, &PsP::b_UPOVP6Bedrag, &PsP::UPOWerkgever6CLPA, &PsP::UPOVP6CLPA},
        {&PsP::UPOWerkgever7, &PsP::UPOVP7, &PsP::UPOVP7VanTot, &PsP::b_UPOVP7Bedrag, &PsP::UPOWerkgever7CLPA, &PsP::UPOVP7CLPA},
        {&PsP::UPOWerkgever8, &PsP::UPOVP8, &PsP::UPOVP8VanTot, &PsP::b_UPOVP8Bedrag, &PsP::UPOWerkgever8CLPA, &PsP::UPOVP8CLPA},
        {&PsP::UPOWerkgever9, &PsP::UPOVP9, &PsP::UPOVP9VanTot, &PsP::b_UPOVP9Bedrag, &PsP::UPOWerkgever9CLPA, &PsP::UPOVP9CLPA},
    }};
    return vakken;
}

QString DienstverbandSoortTekst(int aSoort)
{
    const QString sleutel = QStringLiteral("PsDienstverband") + QString::number(aSoort);
    return GeneratorTekstenT::Instance().Bevat(sleutel) ? GeneratorTekst(sleutel) : QString();
}

QString MonthsText(int aMaanden)
{
    return aMaanden == 1 ? persoonTekst("PsMaand") : persoonTekst("PsMaanden", {{"aantal", QString::number(aMaanden)}});
}

void FillIncomeVariables(ReportGeneratorT &aGenerator, bool isClient, const InkomenItemDataT &anItem, int anIndex)
{
    DocVarT &v = aGenerator.DocVar();
    DocVarInkomenT *s = isClient ? v.PrepareInkomenClient(anIndex) : v.PrepareInkomenPartner(anIndex);
    if (!s)
        return;
    const int soort = anItem.SoortDienstverband.getValue();
    const QString tekst = DienstverbandSoortTekst(soort);
    if (!tekst.isEmpty()) {
        s->DienstverbandSoort = tekst;
        if (anItem.EindDatum.getValue() > 0)
            s->DienstverbandSoort += persoonTekst("PsEinddatum", {{"datum", DateToText(anItem.EindDatum.getValue())}});
    }
    s->MetIntentieVerklaring = soort == 1 || soort == 3;
    s->b_Jaarinkomen = anItem.getJaarInkomen();
    s->b_InkomenPerTermijn = anItem.Inkomen.getValue();
    s->TermijnInkomen = anItem.InkomenTermijn.getDisplayName();
    s->VakantiegeldPerc = anItem.Vakantiegeld.getValue();
    s->b_VakantiegeldBedrag = anItem.getVakantiegeld();
    s->maand13 = anItem.Maand13.getValue();
    s->b_maand13bedrag = anItem.getInkomenPerMaand();
    s->maand14 = anItem.Maand14.getValue();
    s->b_maand14bedrag = anItem.getInkomenPerMaand();
    s->GekeurdNaOkt04 = anItem.GekeurdNa.getValue();
    s->b_OverwerkPerTermijn = anItem.Overwerk.getValue();
    s->b_OverwerkPerJaar = anItem.getOverwerkPerJaar();
    s->b_OnrtslgPerTermijn = anItem.OnregelmatigheidsToeslag.getValue();
    s->b_OnrtslgPerJaar = anItem.OnregelmatigheidsToeslag.getValue();
    s->b_Eindejaarsuitk = anItem.VastEindeJaar.getValue();
    s->b_Provisie = anItem.Provisie.getValue();
    s->b_Tantieme = anItem.Tantiemes.getValue();
    s->b_Bonus = anItem.Bonus.getValue();
    s->b_VEBtoeslag = anItem.VEBtoeslag.getValue();
    s->b_TotaalJaarInkomen = anItem.getBrutoJaarinkomen();
    inkomenTotaal(aGenerator, isClient) += s->b_TotaalJaarInkomen;
    const double jaar = anItem.getJaarInkomen();
    s->b_TotaalVastjaarInkomen = jaar + (s->maand13 ? jaar / 12.0 : 0.0) + (s->maand14 ? jaar / 12.0 : 0.0) +
                                 anItem.getVakantiegeld();
    s->b_PensioenInkomen = anItem.Pensioen.getValue();
    s->PensioenInclAOW = anItem.PensioenIsInclAOW.getValue();
    s->d_DatumInDienst = persoonDatum(anItem.DatumInDienst.getValue());
    s->d_EinddatumContract = persoonDatum(anItem.ContractEindDatum.getValue());
    s->d_EinddatumWerken = persoonDatum(anItem.EindDatum.getValue());
    s->NaamWerkgever = anItem.NaamWerkgever.getValue();
    s->PlaatsWerkgever = anItem.PLaatsWerkgever.getValue();
    s->UrenPerWeek = anItem.UrenPerWeek.getValue();
    s->Beroep = anItem.Beroep.getValue();
    s->IsMetPensioen = soort == 7;
    if (s->IsMetPensioen)
        (isClient ? aGenerator.ClientHeeftPensioen : aGenerator.PartnerHeeftPensioen) = true;
    using PsI = InkomenVariabelenT;
    static const std::array<std::pair<int, double PsI::*>, 9> soortBedragen{{
        {16, &PsI::b_InkomenSeizoenswerk},
        {15, &PsI::b_InkomenUitzendwerk},
        {8, &PsI::b_InkomenWW},
        {5, &PsI::b_InkomenWAO},
        {19, &PsI::b_InkomenWAOgeenherkeuring},
        {17, &PsI::b_InkomenWIA_WGA},
        {18, &PsI::b_InkomenWIA_IVA},
        {20, &PsI::b_InkomenVUTprepensioen},
        {21, &PsI::b_InkomenANW},
    }};
    for (const auto &[k, bedrag] : soortBedragen)
        if (k == soort)
            s->*bedrag = s->b_TotaalVastjaarInkomen;
    s->Filled = true;
}

void FillPersonVariables(ReportGeneratorT &aGenerator, bool isClient, bool leavePartnerOut)
{
    DocVarT &v = aGenerator.DocVar();
    HuidigeSituatieFieldT &situatie = aGenerator.Situatie();
    DocVarPersoonT *s = isClient ? v.PreparePersoonClient() : v.PreparePersoonPartner();
    s->Absent = false;
    bool adresClient = false;
    if (!isClient) {
        if (leavePartnerOut) {
            laatPartnerWeg(*s);
            return;
        }
        adresClient = situatie.getAlgemeneGegevens().getAnalyseAlgemeen().PartnerHeeftAdresClient.getValue();
        v.PartnerHeeftAdresClient = adresClient;
    }
    v.HeeftAlimentatie = false;
    if (s->Filled) {
        neemTotalenOver(aGenerator, isClient);
        return;
    }
    const PersoonBronT bron = persoonBron(situatie, isClient, adresClient);
    vulNaam(aGenerator, *s, bron);
    vulIdentiteit(*s, bron);
    vulUPO(*s, bron, situatie);
    vulInkomen(aGenerator, *s, bron);
    vulOverigInkomen(aGenerator, *s, bron);
    vulKredieten(aGenerator, *s, bron);
    vulAlimentatie(aGenerator, *s, bron);
    vulVermogen(*s, bron.Vermogen);
    bewaarTotalen(aGenerator);
    s->Filled = true;
    s->FillAll();
}

void FillPersonenVariabelen(ReportGeneratorT &aGenerator)
{
    FillPersonVariables(aGenerator, true, false);
    FillPersonVariables(aGenerator, false, !aGenerator.Situatie().getAlgemeneGegevens().heeftPartner());
}
