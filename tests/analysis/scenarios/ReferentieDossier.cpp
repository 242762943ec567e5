#include "tests/analysis/scenarios/ReferentieDossier.h"

#include "model/ModelDossier.h"

#include "core/base/Dates.h"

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

HypotheekBerekeningItemDataT &referentieAdvies(NewDossierDataT &aDossier)
{
    return aDossier.Scenarios.getHypotheekBerekening(0);
}

const HypotheekBerekeningItemDataT &referentieAdvies(const NewDossierDataT &aDossier)
{
    return aDossier.Scenarios.getHypotheekBerekening(0);
}

} // namespace referentie
