#include "tests/analysis/scenarios/ReferentieDossier.h"

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRapportKeuzes.h"
#include "model/ModelVerplichtingen.h"
#include "model/ModelVermogen.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"

#include <tuple>
#include <utility>

namespace referentie {

namespace {

void zetReferentiePersoon(PersoonsGegevensFieldT &aPersoon, const char *aNaam, TDateTime aGeboren,
                          int aGeslacht)
{
    aPersoon.Voornaam.setValue(QString::fromLatin1(aNaam));
    aPersoon.Achternaam.setValue(QStringLiteral("Referentie"));
    aPersoon.GeboorteDatum.setValue(aGeboren);
    aPersoon.Geslacht.setValue(aGeslacht);
}

// A labour income given as one yearly amount, with the work history.
void zetReferentieLoon(SpecificatieInkomenFieldT &aSpec, double aJaarbedrag, int anArbeidsverleden)
{
    aSpec.InkomenLoon.setValue(false);
    aSpec.Inkomen.setValue(aJaarbedrag);
    aSpec.Arbeidsverleden.setValue(anArbeidsverleden);
}

void bouwReferentieHuishouden(HuidigeSituatieDataT &aHuidig)
{
    AnalyseAlgemeenDataT &alg = aHuidig.AlgemeneGegevens.getAnalyseAlgemeen();
    alg.BurgerlijkeStaat.setValue(0);
    alg.PartnerAanwezig.setValue(true);
    zetReferentiePersoon(alg.ClientGegevens, "Kees", MakeDate(1, 6, 1986), 0);
    zetReferentiePersoon(alg.PartnerGegevens, "Anna", MakeDate(1, 3, 1988), 1);
    alg.ClientGegevens.HOKinderAantal.setValue(2);
    for (const TDateTime geboren : {MakeDate(1, 5, 2018), MakeDate(1, 3, 2021)}) {
        KindDataT &kind = alg.KinderenGegevens.addNew();
        kind.Roepnaam.setValue(QStringLiteral("Kind"));
        kind.GeboorteDatum.setValue(geboren);
        kind.KindVan.setValue(10);
    }

    AnalyseInkomenDataT &inkomen = aHuidig.InkomenGegevens.getAnalyseInkomen();
    zetReferentieLoon(inkomen.SpecInkomenClient, 60000.0, 10);
    zetReferentieLoon(inkomen.SpecInkomenPartner, 30000.0, 8);

    aHuidig.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Huur.Huur.setValue(900.0);

    AnalyseBestaandeVoorzieningenDataT &bv =
        aHuidig.BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    LijfrenteDataT &lijfrente = bv.BestaandeLijfrentesNew.getItems(0);
    bv.AantalBestaandeLijfrentesNew.setValue(1);
    lijfrente.isOpbouw.setValue(true);
    lijfrente.isBancair.setValue(false);
    lijfrente.OpbouwProductID.setValue(QStringLiteral("REFLIJF"));
    lijfrente.OpbouwProductNaam.setValue(QStringLiteral("Lijfrente Referentie"));
    lijfrente.OpbouwVerzekerden.setValue(0);
    lijfrente.OpbouwDekkingBijOverlijden.setValue(1);
    lijfrente.OpbouwTermijn.setValue(4);
    lijfrente.OpbouwAankoopPremie.setValue(150.0);
    lijfrente.OpbouwAankoopDatum.setValue(MakeDate(1, 1, 2020));
    lijfrente.OpbouwEindDatum.setValue(MakeDate(1, 6, 2053));
    lijfrente.OpbouwEindkapitaal.setValue(80000.0);
}

LeningdeelDataT &voegReferentieLeningdeelToe(HypConstructieItemDataT &aConstructie,
                                             SoortHypotheekT aSoort, double aBedrag, double aRente)
{
    LeningdeelDataT &deel = aConstructie.LeningDelen.addNew();
    deel.Arrangement.setValue(QStringLiteral("REF"));
    deel.Soort.setValue(aSoort);
    deel.Looptijd.setValue(30);
    deel.LooptijdInMnd.setValue(0);
    deel.BedragBox1.setValue(aBedrag);
    deel.Rente.setValue(aRente);
    deel.DuurRVPMaanden.setValue(120);
    return deel;
}

void bouwReferentieAdvies(NewDossierDataT &aDossier)
{
    aDossier.HuidigeSituatie.getHuidigeSituatie()
        .OnderpandGegevens.getAnalyseOnderpand()
        .Onderpand.getOnderpandItem()
        .VVW.setValue(350000.0);
    HypotheekBerekeningItemDataT &advies = aDossier.Scenarios.addNew();
    advies.Omschrijving.setValue(QStringLiteral("Referentieadvies"));
    advies.SoortScenario.setValue(ssAankoopBestaandeBouw);
    advies.Ingangsdatum.setValue(MakeDate(1, 1, 2026));
    advies.ArrangementId.setValue(QString::fromLatin1(kArrangement));
    HypConstructieItemDataT &c = advies.HypotheekConstructie.getHypConstructie();
    voegReferentieLeningdeelToe(c, shAnnuiteitenHypotheek, 250000.0, 4.0);
    voegReferentieLeningdeelToe(c, shAflossingsvrijeHypotheek, 50000.0, 4.2);

    RisicoVerzekeringDataT &orv = c.RisicoVerzekering.getObject();
    orv.Product.setValue(QStringLiteral("VIRV"));
    orv.Verzekerden.setValue(0);
    orv.BedragClient.setValue(150000.0);
    orv.DekkingClient.setValue(QStringLiteral("Gelijkblijvend"));
    orv.Premie.setValue(15.0);
    orv.Termijn.setValue(termijnMaand);
    orv.Looptijd.setValue(30);

    AOVDataT &aov = c.WoonAOV.getObject();
    aov.Product.setValue(8);
    aov.Dekking.setValue(1);
    aov.VerzekerdBedrag.setValue(1000.0);
    aov.Looptijd.setValue(10);
    aov.Premie.setValue(40.0);
    aov.PremieTermijn.setValue(termijnMaand);

    advies.getScenariosVervolg().DuurNabestaandeLijfrenteUitkering.setValue(10);
}

void zetReferentieScenario(ScenarioInstellingenFieldT &aVeld, int aJaar)
{
    ScenarioInstellingenDataT &s = *aVeld.getScenarioInstellingen();
    if (aJaar > 0)
        s.ScenarioJaar.setValue(aJaar);
    s.ScenarioDuur.setValue(kScenarioDuur);
    for (ScenarioInstellingenPersoonFieldT *p : {&s.client, &s.partner})
        p->getScenarioInstellingenPersoon()->GewenstNettoinkomen.setValue(kGewenstNettoInkomen);
}

void bouwReferentieInstellingen(RisicoEnLifeCycleScenarioDataT &aInstellingen)
{
    zetReferentieScenario(aInstellingen.InstScenarioOverlijden, kOverlijdenJaar);
    zetReferentieScenario(aInstellingen.InstScenarioArbeidsongeschiktheid, kAOJaar);
    zetReferentieScenario(aInstellingen.InstScenarioWerkloosheid, kWWJaar);
    zetReferentieScenario(aInstellingen.InstScenarioEerderStoppen, kEerderStoppenJaar);
    zetReferentieScenario(aInstellingen.InstScenarioLangLeven, 0);
    zetReferentieScenario(aInstellingen.InstGeenScenario, 0);
    aInstellingen.InstScenarioArbeidsongeschiktheid.getScenarioInstellingen()
        ->client.getScenarioInstellingenPersoon()
        ->AOPercentage.setValue(kAOPercentage);
    aInstellingen.InstScenarioEerderStoppen.getScenarioInstellingen()
        ->partner.getScenarioInstellingenPersoon()
        ->PercentageMinderWerken.setValue(kMinderWerkenPercentage);
    for (DataBooleanFieldT *heeft :
         {&aInstellingen.HeeftScenarioOoverlijden, &aInstellingen.HeeftScenarioAO,
          &aInstellingen.HeeftScenarioWW, &aInstellingen.HeeftScenarioEerderStoppen,
          &aInstellingen.HeeftScenarioLangleven})
        heeft->setValue(true);
}

std::unique_ptr<NewDossierDataT> bouwReferentie()
{
    registerDossierModelClasses();
    auto dossier = std::make_unique<NewDossierDataT>();
    dossier->HypotheekId.setValue(QStringLiteral("REFERENTIE"));
    bouwReferentieHuishouden(dossier->HuidigeSituatie.getHuidigeSituatie());
    bouwReferentieAdvies(*dossier);
    bouwReferentieInstellingen(dossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario());
    return dossier;
}

// ---- The extensions of the reference advice dossier.

void breidInkomenUit(AnalyseInkomenDataT &anInkomen)
{
    // The client's income as one employment with a 13th month.
    SpecificatieInkomenFieldT &spec = anInkomen.SpecInkomenClient;
    spec.InkomenLoon.setValue(true);
    spec.Inkomen.setValue(0.0);
    InkomenItemDataT &loon = anInkomen.LoonInkomensClient.addNew();
    loon.SoortDienstverband.setValue(0);
    loon.InkomenTermijn.setValue(1); // per month
    loon.Inkomen.setValue(4300.0);
    loon.Maand13.setValue(true);
    loon.Vakantiegeld.setValue(8.0);
    loon.UrenPerWeek.setValue(40);
    loon.DatumInDienst.setValue(MakeDate(1, 9, 2016));
    loon.NaamWerkgever.setValue(QStringLiteral("Werkgever Referentie"));

    // The revolving credit of the obligations page.
    spec.VerplichtingDK.setValue(true);
    VerplichtingFieldT &doorlopend = anInkomen.BijAfVersClient.getObject().ConsumptiefKrediet1;
    doorlopend.Limiet.setValue(5000.0);
    doorlopend.Opgenomen.setValue(1500.0);
    doorlopend.Bedrag.setValue(100.0);
    doorlopend.Rente.setValue(9.0);

    // The registered instalment loan.
    spec.VerplichtingenOverig.setValue(true);
    VerplichtingBKRDataT &bkr = anInkomen.Verplichtingen.addNew();
    bkr.Soort.setValue(1); // AK
    bkr.Contractant.setValue(0);
    bkr.Contractnummer.setValue(QStringLiteral("AK-REF-001"));
    bkr.NaamVerstrekker.setValue(QStringLiteral("Autokrediet Referentie"));
    bkr.Limiet.setValue(12000.0);
    bkr.UitstaandSaldo.setValue(8000.0);
    bkr.Maandtermijn.setValue(180.0);
    bkr.Rente.setValue(6.5);
    bkr.Ingangsdatum.setValue(MakeDate(1, 4, 2023));
    bkr.Einddatum.setValue(MakeDate(1, 4, 2030));
}

void zetGelijkblijvendeDekking(GemengdeVerzekeringDataT &aPolis, double aBedrag)
{
    aPolis.Product.setValue(QString::fromLatin1(kKapitaalPolisProduct));
    aPolis.Verzekerden.setValue(0);
    aPolis.DekkingsmethodeClient.setValue(QStringLiteral("Verzekerd gelijkblijvend Kapitaal"));
    aPolis.BedragClient.setValue(aBedrag);
    aPolis.Termijn.setValue(termijnMaand);
}

void breidVoorzieningenUit(AnalyseBestaandeVoorzieningenDataT &aVoorzieningen)
{
    GemengdeVerzekeringDataT &polis = aVoorzieningen.BestaandeLevenPolissen.addNew();
    zetGelijkblijvendeDekking(polis, 30000.0);
    polis.Verzekeringnemers.setValue(0);
    polis.UitgangsSituatie.setValue(0); // the capital from the premium
    polis.Premie.setValue(75.0);
    polis.Looptijd.setValue(20);
    polis.LooptijdPremie.setValue(20);
    polis.KapitaalBijLeven.setValue(30000.0);
    polis.Rendement.setValue(3.0);
    polis.HypotheekRente.setValue(3.0);
    polis.BestaandePolisNummer.setValue(QStringLiteral("KAP-REF-2015"));
    polis.BestaandePolisDatum.setValue(MakeDate(1, 1, 2015));
    polis.BestaandePolisWaarde.setValue(14000.0);
    aVoorzieningen.AantalBestaandeLevenPolissen.setValue(1);

    AnalyseHuidigVermogenDataT &spaar = aVoorzieningen.BestaandeSpaartegoeden.addNew();
    spaar.Omschrijving.setValue(QStringLiteral("Spaarrekening"));
    spaar.Eigenaar.setValue(2);
    spaar.HuidigeWaarde.setValue(25000.0);
    spaar.Rendement.setValue(1.5);
    aVoorzieningen.AantalBestaandeSpaartegoeden.setValue(1);
}

void voegDerdeLeningdeelToe(HypConstructieItemDataT &aConstructie)
{
    LeningdeelDataT &deel = voegReferentieLeningdeelToe(aConstructie, shLevenHypotheek, 40000.0, 4.1);

    GemengdeVerzekeringDataT &polis = deel.GemengdeVerzekeringen.addNew();
    zetGelijkblijvendeDekking(polis, 40000.0);
    polis.Verzekeringnemers.setValue(2);
    polis.UitgangsSituatie.setValue(7); // the premium for the target capital
    polis.KapitaalBijLeven.setValue(40000.0);
    polis.DoelKapitaal.setValue(40000.0);
    polis.Looptijd.setValue(30);
    polis.LooptijdPremie.setValue(30);
    polis.Rendement.setValue(4.1);
    polis.HypotheekRente.setValue(4.1);
    polis.HypotheekBedragBox1.setValue(40000.0);

    BeleggingsrekeningDataT &rekening = deel.BelegingsRekening.getObject();
    rekening.Product.setValue(QString::fromLatin1(kBeleggingsrekeningProduct));
    rekening.Eigenaar.setValue(2);
    rekening.UitgangsSituatie.setValue(16); // the end capital of the deposits
    rekening.Looptijd.setValue(30);
    rekening.StortingTermijn.setValue(termijnMaand);
    rekening.Koerswinst.setValue(4.0);
    // The deposits as the account page keeps them: one at the start, then
    // monthly.
    for (const auto &[termijn, bedrag] : {std::pair{termijnEenmalig, 2000.0}, std::pair{termijnMaand, 75.0}}) {
        ExtraStortingDataT &storting = rekening.ExtraStortingen.addNew();
        storting.OpnameStorting.setValue(0);
        storting.Termijn.setValue(termijn);
        storting.Bedrag.setValue(bedrag);
    }
    FondsDataT &fonds = rekening.Fondsenkeuze.addNew();
    fonds.FondsId.setValue(QString::fromLatin1(kBeleggingsFonds));
    fonds.Verdeling.setValue(100);
}

void breidAdvieskostenUit(HypotheekBerekeningItemDataT &anAdvies)
{
    AdviesVergoedingDataT &vast = anAdvies.Adviesvergoedingen.addNew();
    vast.Naam.setValue(QStringLiteral("Hypotheekadvies"));
    vast.VastBedrag.setValue(2500.0);
    vast.Volgorde.setValue(1);
    AdviesVergoedingDataT &uren = anAdvies.Adviesvergoedingen.addNew();
    uren.Naam.setValue(QStringLiteral("Advies verzekeringen"));
    uren.AantalUur.setValue(6.0);
    uren.Uurtarief.setValue(125.0);
    uren.Volgorde.setValue(2);

    HypotheekBerekeningVervolgItemDataT &vervolg = anAdvies.getScenariosVervolg();
    vervolg.EDRfinanciering.setValue(true);
    vervolg.EDRHeleBedrag.setValue(false);
    vervolg.EDRBedrag.setValue(2500.0);
    vervolg.EDRtermijn.setValue(24);
    vervolg.EDRtermijnbetaling.setValue(110.50);
}

// The purchase's financing as its page stores it, with the household's own
// money making the mortgage equal to the loan parts.
void breidFinancieringUit(HypotheekBerekeningItemDataT &anAdvies)
{
    double lening = 0.0;
    const LeningdeelArrayFieldT &delen = anAdvies.HypotheekConstructie.getHypConstructie().LeningDelen;
    for (int i = 0; i < delen.getCount(); ++i)
        lening += delen.getItems(i).getBedrag();

    BestaandeBouwDataT &f = anAdvies.AankoopBestaandeBouw.getBestaandeBouw();
    f.Koopsom.setValue(350000.0);
    f.Koopvoorwaarde.setValue(0); // "K.K."
    f.Overdrachtsbelasting.setValue(7000.0);
    f.NotariskostenLevering.setValue(1000.0);
    f.NotariskostenHypotheek.setValue(1200.0);
    f.Taxatiekosten.setValue(750.0);
    f.NHG.setValue(true);
    f.BorgtochtprovisieNHG.setValue(RoundHalfEven(lening * HypInstellingenT::kBorgtochtprovisieNHG2026));
    f.AdviesvergoedingBox3.setValue(anAdvies.Adviesvergoedingen.getTotaalVast(true));
    f.AfsluitprovisieBedrag.setValue(anAdvies.Adviesvergoedingen.getTotaalUren(true, 0.0));
    f.EDRgefinancieerdBox1.setValue(anAdvies.getEDRBedragBox1());
    f.EDRgefinancieerdBox3.setValue(anAdvies.getEDRBedragBox3());
    f.HypothecaireInschrijving.setValue(lening);
    f.EigenGeld.setValue(f.getBenodigdBedrag() + f.AfsluitprovisieBedrag.getValue() - lening);
}

std::unique_ptr<NewDossierDataT> bouwReferentieAdvies()
{
    auto dossier = std::make_unique<NewDossierDataT>();
    dossier->assign(referentieDossier());
    HuidigeSituatieDataT &huidig = dossier->HuidigeSituatie.getHuidigeSituatie();
    breidInkomenUit(huidig.InkomenGegevens.getAnalyseInkomen());
    breidVoorzieningenUit(huidig.BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen());
    HypotheekBerekeningItemDataT &advies = referentieAdvies(*dossier);
    voegDerdeLeningdeelToe(advies.HypotheekConstructie.getHypConstructie());
    breidAdvieskostenUit(advies);
    breidFinancieringUit(advies);
    return dossier;
}

// ---- The purchase household.

std::unique_ptr<NewDossierDataT> bouwAankoopHuishouden()
{
    registerDossierModelClasses();
    auto dossier = std::make_unique<NewDossierDataT>();
    dossier->HypotheekId.setValue(QStringLiteral("AANKOOP"));
    HuidigeSituatieDataT &huidig = dossier->HuidigeSituatie.getHuidigeSituatie();
    AnalyseAlgemeenDataT &alg = huidig.AlgemeneGegevens.getAnalyseAlgemeen();
    alg.BurgerlijkeStaat.setValue(2); // "Alleenstaand"
    alg.PartnerAanwezig.setValue(false);
    zetReferentiePersoon(alg.ClientGegevens, "Sanne", MakeDate(1, 2, 1985), 1);

    AnalyseInkomenDataT &inkomen = huidig.InkomenGegevens.getAnalyseInkomen();
    SpecificatieInkomenFieldT &spec = inkomen.SpecInkomenClient;
    spec.InkomenLoon.setValue(true);
    spec.Inkomen.setValue(0.0);
    spec.Arbeidsverleden.setValue(18);
    InkomenItemDataT &loon = inkomen.LoonInkomensClient.addNew();
    loon.SoortDienstverband.setValue(0);
    loon.InkomenTermijn.setValue(1); // per month
    loon.Inkomen.setValue(4500.0);
    loon.Vakantiegeld.setValue(8.0);
    loon.UrenPerWeek.setValue(38);
    loon.DatumInDienst.setValue(MakeDate(1, 4, 2012));
    loon.NaamWerkgever.setValue(QStringLiteral("Werkgever Aankoop"));

    huidig.OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(1);
    HSKoopFieldT &woning = huidig.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    woning.VVW.setValue(350000.0);
    woning.HypothecaireInschrijving.setValue(200000.0);
    woning.Deel1.OorsprBedrag->setValue(240000.0);
    woning.Deel1.BedragBox1->setValue(200000.0);
    woning.Deel1.Rente->setValue(3.5);
    woning.Deel1.SoortHypotheek->setValue(shAnnuiteitenHypotheek);
    woning.Deel1.IngangsDatum->setValue(MakeDate(1, 5, 2015));
    woning.Deel1.Looptijd->setValue(360); // months

    // The home bought as tab "Onderpand" records it: the lenders' maximum
    // needs its forced-sale value and its kind.
    OnderpandItemDataT &gekocht = huidig.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
    gekocht.Straat.setValue(QStringLiteral("Kerkstraat"));
    gekocht.Huisnummer.setValue(QStringLiteral("3"));
    gekocht.Plaats.setValue(QStringLiteral("Utrecht"));
    gekocht.VVW.setValue(400000.0);
    gekocht.WOZwaarde.setValue(400000.0);
    gekocht.Executiewaarde.setValue(360000.0);
    gekocht.SoortWoning.setValue(decltype(gekocht.SoortWoning.getValue())(1));
    gekocht.Eigendomspercentage.setValue(100);
    HypotheekBerekeningItemDataT &advies = dossier->Scenarios.addNew();
    advies.Omschrijving.setValue(QStringLiteral("Aankoop"));
    advies.SoortScenario.setValue(ssAankoopBestaandeBouw);
    advies.Ingangsdatum.setValue(MakeDate(1, 6, 2026));
    advies.ArrangementId.setValue(QString::fromLatin1(kArrangement));
    HypConstructieItemDataT &c = advies.HypotheekConstructie.getHypConstructie();
    // The loan products of the arrangement in the shipped product database.
    // Each part with the product's ten-year period, as the loan-part page
    // names it for the adviser.
    for (const auto &[soort, bedrag, rente, product] :
         {std::tuple{shAnnuiteitenHypotheek, 220000.0, 4.0, "KLANN"},
          std::tuple{shAflossingsvrijeHypotheek, 60000.0, 4.2, "KLAF"}}) {
        LeningdeelDataT &deel = voegReferentieLeningdeelToe(c, soort, bedrag, rente);
        deel.Arrangement.setValue(QString::fromLatin1(product));
        deel.RentevastPeriode.setValue(QStringLiteral("10 jaar vast"));
    }

    BestaandeBouwDataT &f = advies.AankoopBestaandeBouw.getBestaandeBouw();
    f.Koopsom.setValue(400000.0);
    f.Koopvoorwaarde.setValue(0); // "K.K."
    f.Overdrachtsbelasting.setValue(8000.0);
    f.NotariskostenLevering.setValue(1000.0);
    f.NotariskostenHypotheek.setValue(1200.0);
    f.Taxatiekosten.setValue(750.0);
    f.HypothecaireInschrijving.setValue(280000.0);
    // The values after renovation as the purchase page takes them from the
    // home bought (no renovation).
    f.VOVWaardeNaVerbouwing.setValue(gekocht.VVW.getValue());
    f.WOZWaardeNaVerbouwing.setValue(gekocht.WOZwaarde.getValue());
    f.EWWaardeNaVerbouwing.setValue(gekocht.Executiewaarde.getValue());
    f.EigenGeld.setValue(f.getBenodigdBedrag() - 280000.0);

    bouwReferentieInstellingen(dossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario());
    return dossier;
}

} // namespace

TDateTime referentieVandaag()
{
    return MakeDate(15, 3, 2026);
}

const NewDossierDataT &referentieDossier()
{
    static const std::unique_ptr<NewDossierDataT> dossier = bouwReferentie();
    return *dossier;
}

std::unique_ptr<NewDossierDataT> kopieReferentieDossier()
{
    auto kopie = std::make_unique<NewDossierDataT>();
    kopie->assign(referentieDossier());
    return kopie;
}

const NewDossierDataT &referentieAdviesDossier()
{
    static const std::unique_ptr<NewDossierDataT> dossier = bouwReferentieAdvies();
    return *dossier;
}

std::unique_ptr<NewDossierDataT> kopieReferentieAdviesDossier()
{
    auto kopie = std::make_unique<NewDossierDataT>();
    kopie->assign(referentieAdviesDossier());
    return kopie;
}

const NewDossierDataT &aankoopHuishouden()
{
    static const std::unique_ptr<NewDossierDataT> dossier = bouwAankoopHuishouden();
    return *dossier;
}

HypotheekBerekeningItemDataT &referentieAdvies(NewDossierDataT &aDossier)
{
    return aDossier.Scenarios.getHypotheekBerekening(0);
}

const HypotheekBerekeningItemDataT &referentieAdvies(const NewDossierDataT &aDossier)
{
    return aDossier.Scenarios.getHypotheekBerekening(0);
}

} // namespace referentie
