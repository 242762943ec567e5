// The advice-fee page av.0 on its own: the total, loading and storing the
// fee lines, the new-calculation defaults, the gross/net choice, the rules
// before the page is left and the provider's precheck.

#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"

#include "tests/pages/mortgage/advicefee/ScriptedEDRHandler.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelRapportKeuzes.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace {

using namespace edr_test;

class AdviesVergoedingPagina : public ::testing::Test
{
protected:
    AdviesVergoedingPagina() : pagina(omgeving.diensten())
    {
        pagina.SetHost(&host);
    }

    HypotheekBerekeningItemDataT &berekening() { return dossier.getTijdelijkAdvies(); }
    AdviesVergoedingViewPlaneT &p() { return pagina.Plane(); }

    // The page as the process shows it.
    void open()
    {
        pagina.SetData(&berekening(), &dossier.HuidigeSituatie, &dossier);
        pagina.Activate();
        host.meldingen.clear();
        dialogs.clear();
    }
    void opslaan() { pagina.StoreData(); }

    static void typ(FloatControlAdapterT &anAdapter, double aWaarde)
    {
        anAdapter.SetValue(aWaarde);
        anAdapter.DoChange();
        anAdapter.DoExit();
    }
    static void typ(StringControlAdapterT &anAdapter, const QString &aTekst)
    {
        anAdapter.SetText(aTekst);
        anAdapter.DoChange();
    }
    static void vink(BooleanControlAdapterT &aVak, bool aWaarde)
    {
        aVak.SetValue(aWaarde);
        aVak.DoChange();
    }
    AdviesVergoedingDataT &item(int aVolgorde, double aBedrag = 0, const QString &aNaam = {})
    {
        AdviesVergoedingDataT &i = berekening().Adviesvergoedingen.addNew();
        i.Volgorde.setValue(aVolgorde);
        i.VastBedrag.setValue(aBedrag);
        i.Naam.setValue(aNaam);
        return i;
    }
    QList<int> volgordes()
    {
        QList<int> uit;
        for (int i = 0; i < berekening().Adviesvergoedingen.getCount(); ++i)
            uit << berekening().Adviesvergoedingen.getItems(i).Volgorde.getValue();
        return uit;
    }
    const AdviesVergoedingDataT &opgeslagen(int aVolgorde)
    {
        for (int i = 0; i < berekening().Adviesvergoedingen.getCount(); ++i)
            if (berekening().Adviesvergoedingen.getItems(i).Volgorde.getValue() == aVolgorde)
                return berekening().Adviesvergoedingen.getItems(i);
        throw ETarvoError(QStringLiteral("geen regel %1").arg(aVolgorde));
    }
    // A net calculation with an advice fee of 1000, credit option ticked,
    // client data complete.
    void metKrediet()
    {
        PersoonsGegevensFieldT &k = dossier.HuidigeSituatie.getHuidigeSituatie()
                                        .AlgemeneGegevens.getAnalyseAlgemeen()
                                        .ClientGegevens;
        k.IBAN.setValue(QStringLiteral("NL91ABNA0417164300"));
        k.Postcode.setValue(QStringLiteral("1071 XX"));
        k.HOEMailAdres.setValue(QStringLiteral("jansen@example.nl"));
        k.HOGeboortePlaats.setValue(QStringLiteral("Utrecht"));
        k.Straat.setValue(QStringLiteral("Museumstraat"));
        k.Huisnummer.setValue(QStringLiteral("1"));
        k.LegitimatieType.setValue(1);
        k.LegitimatieNummer.setValue(QStringLiteral("IX1234567"));
        item(1);
        item(2, 1000);
        open();
        vink(*p().EDR, true);
    }

    ScriptedDialogServiceT dialogs;
    OmgevingT omgeving;
    MeldingenHostT host;
    NewDossierDataT dossier;
    AdviesVergoedingPageControllerT pagina;
};

// --- the total ------------------------------------------------------------------------

struct TotaalGevalT
{
    double uren, tarief, vast, box3, verwacht;
};

class AdviesVergoedingTotaal : public AdviesVergoedingPagina, public ::testing::WithParamInterface<TotaalGevalT>
{
};

TEST_P(AdviesVergoedingTotaal, AddsTheFeesAndRoundsHalfToEven)
{
    const TotaalGevalT g = GetParam();
    item(1);
    open();
    typ(*p().VastBedrag1, g.vast);
    typ(*p().VasteRegels[1].box3, g.box3);
    typ(*p().UurRegels[0].uren, g.uren);
    typ(*p().UurRegels[0].tarief, g.tarief);
    EXPECT_EQ(p().Totaal->GetValue(), g.verwacht);
}

INSTANTIATE_TEST_SUITE_P(AdviesVergoeding, AdviesVergoedingTotaal,
                         ::testing::Values(TotaalGevalT{2, 75.25, 1000, 0, 1150}, // 1150.5 to the even euro
                                           TotaalGevalT{2, 75.75, 1000, 0, 1152}, // 1151.5 up to the even euro
                                           TotaalGevalT{3, 100.40, 0, 250, 551}, // 551.2
                                           TotaalGevalT{0, 0, 1234.49, 0, 1234}));

TEST_F(AdviesVergoedingPagina, TheCommissionDoesNotCountAndTheNoFeeBoxMakesItZero)
{
    item(1).AfsluitPercentage.setValue(0);
    item(2, 800);
    item(8, 0, QStringLiteral("Taxatie")).AantalUur.setValue(3);
    berekening().Adviesvergoedingen.getItems(2).Uurtarief.setValue(50);
    open();
    EXPECT_EQ(p().Totaal->GetValue(), 950);
    vink(*p().GeenProvisie, true);
    EXPECT_EQ(p().Totaal->GetValue(), 0);
    EXPECT_FALSE(p().GroupboxVastTarief->GetVisible());
    EXPECT_FALSE(p().GroupboxUurtarief->GetVisible());
}

// --- a new calculation ----------------------------------------------------------------

TEST_F(AdviesVergoedingPagina, ANewCalculationShowsTheSavedNamesAndANetFee)
{
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    const QStringList namen{"Bemiddeling", "Taxatie", "Bankgarantie", "Extra", "Nazorg", "Reistijd"};
    for (int i = 0; i < 6; ++i)
        instellingen.setProvisieNaam(i + 1, namen.at(i));
    open();
    const auto velden = p().Namen();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(velden[size_t(i)]->GetText(), namen.at(i)) << i;
    // The commission of 1.0 a new calculation starts with is reset by the
    // net variant and hidden.
    EXPECT_TRUE(p().Netto->GetValue());
    EXPECT_FALSE(p().Bruto->GetValue());
    EXPECT_FALSE(p().Bruto->GetEnabled());
    EXPECT_EQ(p().Percentage->GetValue(), 0.0);
    EXPECT_FALSE(p().GroupboxPercentage->GetVisible());
    EXPECT_TRUE(p().GroupboxVastTarief->GetVisible());
    for (int i = 0; i < 6; ++i)
        instellingen.setProvisieNaam(i + 1, QString());
}

TEST_F(AdviesVergoedingPagina, SavingTheNamesMakesThemTheDefaultsOfTheNextCalculation)
{
    item(1);
    open();
    typ(*p().VasteRegels[0].naam, QStringLiteral("  Bemiddeling  "));
    typ(*p().UurRegels[2].naam, QStringLiteral("Reistijd"));
    p().SaveNamen->Click();
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral(
                                  "De namen zijn opgeslagen. In elke nieuwe berekening zullen deze namen als default "
                                  "worden gebruikt.")});
    EXPECT_EQ(EnvironmentInstellingenObjectT::getInstance().getProvisieNaam(1), QStringLiteral("Bemiddeling"));
    EXPECT_EQ(EnvironmentInstellingenObjectT::getInstance().getProvisieNaam(6), QStringLiteral("Reistijd"));

    NewDossierDataT ander;
    AdviesVergoedingPageControllerT nieuw(omgeving.diensten());
    nieuw.SetData(&ander.getTijdelijkAdvies(), &ander.HuidigeSituatie);
    nieuw.Activate();
    EXPECT_EQ(nieuw.Plane().Namen()[0]->GetText(), QStringLiteral("Bemiddeling"));
    EXPECT_EQ(nieuw.Plane().Namen()[5]->GetText(), QStringLiteral("Reistijd"));
    for (int i = 1; i <= 6; ++i)
        EnvironmentInstellingenObjectT::getInstance().setProvisieNaam(i, QString());
}

// --- gross or net ---------------------------------------------------------------------

TEST_F(AdviesVergoedingPagina, AStoredGrossMortgageStaysGrossAndClickingMakesItNet)
{
    berekening().getScenariosVervolg().IsNettoHypotheek.setValue(false);
    item(1).AfsluitPercentage.setValue(1.25);
    open();
    EXPECT_TRUE(p().Bruto->GetValue());
    EXPECT_TRUE(p().Bruto->GetEnabled());
    EXPECT_FALSE(p().Netto->GetValue());
    EXPECT_TRUE(p().GroupboxPercentage->GetVisible());
    EXPECT_EQ(p().Percentage->GetValue(), 1.25);

    vink(*p().Bruto, false);
    EXPECT_TRUE(p().Netto->GetValue()) << "either box leaves the net choice";
    EXPECT_FALSE(p().GroupboxPercentage->GetVisible());
    EXPECT_EQ(p().Percentage->GetValue(), 0.0);
    EXPECT_TRUE(p().GroupboxVastTarief->GetVisible());
}

TEST_F(AdviesVergoedingPagina, WithoutAStoredChoiceTheCommissionDecides)
{
    item(1).AfsluitPercentage.setValue(0.5);
    open();
    EXPECT_TRUE(p().Bruto->GetValue()) << "a percentage above 0 loads as gross";
}

// --- storing --------------------------------------------------------------------------

TEST_F(AdviesVergoedingPagina, StoringWritesOneItemPerUsedLineAndAlwaysTheCommission)
{
    item(1);
    open();
    typ(*p().VastBedrag1, 1000);
    typ(*p().VasteRegels[1].box3, 250); // line 4: box 3 only
    typ(*p().VasteRegels[1].naam, QStringLiteral("Tweede offerte"));
    typ(*p().UurRegels[0].uren, 2);
    typ(*p().UurRegels[0].tarief, 75);
    typ(*p().UurRegels[2].uren, 1);
    typ(*p().UurRegels[2].tarief, 60);
    typ(*p().UurRegels[2].naam, QStringLiteral("Reistijd"));
    typ(*p().Abonnement, 12.5);
    p().AbonnementTermijn->SetValue(1);
    ASSERT_TRUE(pagina.Validate()) << host.meldingen.join('|').toStdString();
    opslaan();
    EXPECT_EQ(volgordes(), (QList<int>{1, 2, 4, 7, 9}));
    EXPECT_EQ(opgeslagen(1).AfsluitPercentage.getValue(), 0.0) << "the percentage group is hidden";
    EXPECT_EQ(opgeslagen(2).VastBedrag.getValue(), 1000);
    EXPECT_EQ(opgeslagen(4).VastBedrag.getValue(), 0);
    EXPECT_EQ(opgeslagen(4).VastBedragBox3.getValue(), 250);
    EXPECT_EQ(opgeslagen(4).Naam.getValue(), QStringLiteral("Tweede offerte"));
    EXPECT_EQ(opgeslagen(7).AantalUur.getValue(), 2);
    EXPECT_EQ(opgeslagen(7).Naam.getValue(), QString());
    EXPECT_EQ(opgeslagen(9).Uurtarief.getValue(), 60);
    EXPECT_EQ(opgeslagen(9).Naam.getValue(), QStringLiteral("Reistijd"));
    const HypotheekBerekeningVervolgItemDataT &v = berekening().getScenariosVervolg();
    EXPECT_TRUE(v.IsNettoHypotheek.getValue());
    EXPECT_EQ(v.AbonnementBedrag.getValue(), 12.5);
    EXPECT_FALSE(pagina.Modified());

    // Read back into a fresh page: the same lines.
    AdviesVergoedingPageControllerT weer(omgeving.diensten());
    weer.SetData(&berekening(), &dossier.HuidigeSituatie);
    weer.Activate();
    EXPECT_EQ(weer.Plane().VastBedrag1->GetValue(), 1000);
    EXPECT_EQ(weer.Plane().VasteRegels[1].box3->GetValue(), 250);
    EXPECT_EQ(weer.Plane().UurRegels[2].naam->GetText(), QStringLiteral("Reistijd"));
    EXPECT_EQ(weer.Plane().Totaal->GetValue(), 1000 + 250 + 150 + 60);
    EXPECT_EQ(weer.Plane().AbonnementTermijn->GetValue(), 1);
}

TEST_F(AdviesVergoedingPagina, TheNoFeeBoxStoresExactlyOneItem)
{
    item(1);
    item(2, 1000);
    open();
    vink(*p().EDR, true);
    vink(*p().GeenProvisie, true);
    EXPECT_FALSE(p().EDR->GetValue()) << "no fee, nothing to finance";
    EXPECT_FALSE(p().EDRgroup->GetVisible());
    opslaan();
    ASSERT_EQ(berekening().Adviesvergoedingen.getCount(), 1);
    const AdviesVergoedingDataT &geen = berekening().Adviesvergoedingen.getItems(0);
    EXPECT_EQ(geen.Volgorde.getValue(), 0);
    EXPECT_TRUE(geen.GeenProvisie.getValue());
    EXPECT_EQ(geen.VastBedrag.getValue(), 0);
    EXPECT_EQ(geen.Naam.getValue(), QString());
    EXPECT_TRUE(berekening().Adviesvergoedingen.heeftGeenProvisie());
}

// --- rules before leaving -------------------------------------------------------------

struct RegelGevalT
{
    const char *naam;
    std::function<void(AdviesVergoedingViewPlaneT &)> invoer;
    bool geldig;
    const char *melding; // the first message, "" for none
};

class AdviesVergoedingRegels : public AdviesVergoedingPagina, public ::testing::WithParamInterface<RegelGevalT>
{
};

TEST_P(AdviesVergoedingRegels, DecideWhetherThePageMayBeLeft)
{
    const RegelGevalT &g = GetParam();
    metKrediet();
    g.invoer(p());
    EXPECT_EQ(pagina.Validate(), g.geldig) << host.meldingen.join('|').toStdString();
    EXPECT_EQ(host.meldingen.value(0).toStdString(), g.melding) << host.meldingen.join('|').toStdString();
}

const QString kDeelbedrag = QStringLiteral("Er moet nog opgegeven worden welk bedrag door EDR Works moet worden verwerkt.");

INSTANTIATE_TEST_SUITE_P(
    AdviesVergoeding, AdviesVergoedingRegels,
    ::testing::Values(
        RegelGevalT{"geheel", [](AdviesVergoedingViewPlaneT &) {}, true, ""},
        RegelGevalT{"boven de grens",
                    [](AdviesVergoedingViewPlaneT &p) { p.VastBedrag1->SetValue(5001); }, false,
                    "EDR Works financieert geen bedragen boven de € 5.000,-.\rHet is ook niet mogelijk om een gedeelde "
                    "van de advieskosten te laten financieren."},
        RegelGevalT{"op de grens", [](AdviesVergoedingViewPlaneT &p) { p.VastBedrag1->SetValue(5000); }, true, ""},
        RegelGevalT{"geen keuze",
                    [](AdviesVergoedingViewPlaneT &p) { p.EDRGeheleBedrag->SetValue(false); }, false,
                    "Er moet een keuze worden gemaakt of het gehele bedrag verwerkt moet worden via EDR, of slechts "
                    "een gedeelte van het bedrag."},
        RegelGevalT{"deel leeg",
                    [](AdviesVergoedingViewPlaneT &p) {
                        p.EDRGeheleBedrag->SetValue(false);
                        p.EDRDeelbedrag->SetValue(true);
                    },
                    false, "Er moet nog opgegeven worden welk bedrag door EDR Works moet worden verwerkt."},
        RegelGevalT{"deel nul",
                    [](AdviesVergoedingViewPlaneT &p) {
                        p.EDRGeheleBedrag->SetValue(false);
                        p.EDRDeelbedrag->SetValue(true);
                        p.EDRbedrag->SetValue(0);
                    },
                    false, "Er moet nog opgegeven worden welk bedrag door EDR Works moet worden verwerkt."},
        RegelGevalT{"deel gelijk aan totaal",
                    [](AdviesVergoedingViewPlaneT &p) {
                        p.EDRGeheleBedrag->SetValue(false);
                        p.EDRDeelbedrag->SetValue(true);
                        p.EDRbedrag->SetValue(1000);
                    },
                    false,
                    "Het bedrag dat door EDR Works verwerkt moet worden, moet kleiner zijn dan het totale bedrag aan "
                    "adviesvergoeding."},
        RegelGevalT{"deel eronder",
                    [](AdviesVergoedingViewPlaneT &p) {
                        p.EDRGeheleBedrag->SetValue(false);
                        p.EDRDeelbedrag->SetValue(true);
                        p.EDRbedrag->SetValue(999);
                    },
                    true, ""},
        RegelGevalT{"uren zonder tarief", [](AdviesVergoedingViewPlaneT &p) { p.UurRegels[1].uren->SetValue(3); },
                    false, "Het aantal uren EN het tarief moeten worden opgegeven (of maak beide velden leeg)"},
        RegelGevalT{"box 3 zonder naam",
                    [](AdviesVergoedingViewPlaneT &p) {
                        p.VasteRegels[2].box3->SetValue(100);
                        p.VasteRegels[2].naam->SetText(QStringLiteral("  "));
                    },
                    false, "De vrij in te vullen naam moet nog worden ingevuld."},
        RegelGevalT{"uurregel zonder naam",
                    [](AdviesVergoedingViewPlaneT &p) {
                        p.UurRegels[2].uren->SetValue(1);
                        p.UurRegels[2].tarief->SetValue(80);
                        p.UurRegels[2].naam->SetText(QString());
                    },
                    false, "De vrij in te vullen naam moet nog worden ingevuld."},
        RegelGevalT{"geen adviesvergoeding", [](AdviesVergoedingViewPlaneT &p) { p.VastBedrag1->Clear(); }, false,
                    "Adviesvergoeding mag niet leeg zijn."},
        RegelGevalT{"abonnement zonder termijn",
                    [](AdviesVergoedingViewPlaneT &p) { p.Abonnement->SetValue(10); }, false,
                    "Termijn voor \"Abonnement\" mag niet leeg zijn als er een bedrag in isgevoerd."}),
    [](const ::testing::TestParamInfo<RegelGevalT> &anInfo) {
        QString naam = QString::fromUtf8(anInfo.param.naam);
        naam.replace(QLatin1Char(' '), QLatin1Char('_'));
        return naam.toStdString();
    });

TEST_F(AdviesVergoedingPagina, IncompleteClientDataOnlyWarns)
{
    item(1);
    item(2, 1000);
    open();
    vink(*p().EDR, true);
    EXPECT_TRUE(pagina.Validate());
    ASSERT_EQ(host.meldingen.size(), 1);
    EXPECT_TRUE(host.meldingen.at(0).startsWith(QStringLiteral("Waarschuwing: een van de gegevens benodigd voor EDR")));
}

TEST_F(AdviesVergoedingPagina, BothSubscriptionTermsAreCheckedAndRestricted)
{
    item(1);
    item(2, 1000);
    open();
    EXPECT_EQ(p().AbonnementTermijn->GetAllowedValues(), (ValueSetT{1, 3, 4, 5}));
    p().Abonnement->SetValue(10);
    p().Beheerkosten->SetValue(20);
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.size(), 2) << "both messages are shown";
    host.meldingen.clear();
    p().AbonnementTermijn->SetValue(1);
    p().BeheerkostenTermijn->SetValue(5);
    EXPECT_TRUE(pagina.Validate()) << host.meldingen.join('|').toStdString();
}

// --- the provider ---------------------------------------------------------------------

TEST_F(AdviesVergoedingPagina, WithoutTheProviderForTheOfficeTheOptionIsGone)
{
    berekening().getScenariosVervolg().EDRfinanciering.setValue(true);
    omgeving.kantoor.aan = false;
    item(1);
    item(2, 1000);
    open();
    EXPECT_FALSE(pagina.EDRactief());
    EXPECT_FALSE(p().EDRgroup->GetVisible());
    EXPECT_FALSE(p().EDR->GetValue());
    opslaan();
    EXPECT_FALSE(berekening().getScenariosVervolg().EDRfinanciering.getValue());
}

TEST_F(AdviesVergoedingPagina, TheCreditOptionShowsItsChoicesAndTheDemoFollowsTheOffice)
{
    omgeving.kantoor.testserver = true;
    item(1);
    item(2, 1000);
    open();
    EXPECT_TRUE(p().EDRgroup->GetVisible());
    EXPECT_FALSE(p().EDRprecheck->GetVisible());
    EXPECT_TRUE(p().Form().control(QStringLiteral("imgDemo"))->isVisibleTo(&p().Form()));
    vink(*p().EDR, true);
    EXPECT_TRUE(p().EDRprecheck->GetVisible());
    EXPECT_TRUE(p().EDRGeheleBedrag->GetValue()) << "ticked when created";
    EXPECT_FALSE(p().EDRbedrag->GetVisible());
    vink(*p().EDRDeelbedrag, true);
    EXPECT_FALSE(p().EDRGeheleBedrag->GetValue());
    EXPECT_TRUE(p().EDRbedrag->GetVisible());
    typ(*p().EDRbedrag, 400);
    vink(*p().EDRGeheleBedrag, true);
    EXPECT_FALSE(p().EDRDeelbedrag->GetValue());
    EXPECT_TRUE(p().EDRbedrag->IsEmpty());
    opslaan();
    EXPECT_TRUE(berekening().getScenariosVervolg().EDRfinanciering.getValue());
    EXPECT_TRUE(berekening().getScenariosVervolg().EDRHeleBedrag.getValue());
}

TEST_F(AdviesVergoedingPagina, TheInformationLinkTakesItsAddressFromTheSettings)
{
    open();
    EXPECT_EQ(p().EDRkennismaken->Address(), QStringLiteral("https://www.edr.test/kennismaken"));
    p().EDRkennismaken->Open();
    EXPECT_EQ(omgeving.geopend, QStringList{QStringLiteral("https://www.edr.test/kennismaken")});
}

TEST_F(AdviesVergoedingPagina, ThePrecheckAsksFirstAndReportsTheAnswer)
{
    metKrediet();
    dialogs.addAnswer(IDCANCEL);
    pagina.OnEDRprecheck();
    EXPECT_TRUE(omgeving.script.aanroepen.isEmpty()) << "cancelled before the provider was asked";

    const struct
    {
        bool mogelijk;
        QString fout;
        QString melding;
    } gevallen[] = {
        {true, {}, QStringLiteral("EDR Works geeft aan dat een financiering voor deze klant mogelijk is.")},
        {false, {}, QStringLiteral("Helaas meldt EDR Works dat deze klant niet in aanmerking komt voor financiering.")},
        {true, QStringLiteral("time-out"),
         QStringLiteral("De webserver van EDR Works is niet bereikbaar of geeft een foutmelding terug. Probeer het "
                        "later misschien nogmaals.time-out")},
    };
    for (const auto &g : gevallen) {
        dialogs.clear();
        omgeving.script.precheck = g.mogelijk;
        omgeving.script.fout = g.fout;
        dialogs.addAnswer(IDOK);
        pagina.OnEDRprecheck();
        ASSERT_EQ(dialogs.count(), 2);
        EXPECT_EQ(dialogs.texts().at(1), g.melding);
    }
    EXPECT_EQ(omgeving.script.aanroepen.count(QStringLiteral("PreCheck")), 3);
}

TEST_F(AdviesVergoedingPagina, WithoutAProviderClientThePrecheckIsNotAvailable)
{
    omgeving.zonderHandler = true;
    metKrediet();
    p().EDRprecheck->Click();
    EXPECT_EQ(dialogs.texts(), QStringList{kEDRNietBeschikbaar});
}

} // namespace
