// Page CV.1: the verdict of the maximum test and the lender's checks, the
// list with its caption lines, the tax-exemption and client-profile
// findings, ticking past the findings, and its place at the end of the
// construction.

#include "tests/pages/construction/ConstructieTestSupport.h"

#include "analysis/lenderrules/HypotheekValidatie.h"
#include "analysis/maximum/MaximaalCalculationResult.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelVermogen.h"
#include "pages/construction/ConstructieProcess.h"
#include "pages/construction/ConstructieSpecifiekPage.h"
#include "pages/construction/ConstructieValidatiePage.h"
#include "pages/construction/ValidatieWatNu.h"
#include "ui/adapters/ControlAdapters.h"

#include <QApplication>
#include <QDate>
#include <QTreeWidget>

namespace {

using namespace page_test;
using namespace constructie_test;

// The maximum test and the lender's verdict as a test sets them.
struct ProefOordeelT
{
    int status = 0;
    int toetsStatus = 0;
    QString reden;
    double maximum = 400000;
    double maximumInkomen = 0;
    bool metResultaat = true;
    // What the lender's checks answer, with their messages.
    int resultaat = 0;
    QStringList meldingen;
    QList<int> codes; // the messages' catalogue codes
    int nivo = 0;
    std::vector<int> varianten;
};

class ConstructieValidatie : public ::testing::Test
{
protected:
    ConstructieValidatie() : fEngine(productDb().db())
    {
        fEngine.setMaatschappij(86);
        berekening().SoortScenario.setValue(1);
        berekening().ArrangementId.setValue(QStringLiteral("KL"));
        LeningdeelArrayFieldT &delen = berekening().HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
    }
    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    HuidigeSituatieFieldT &situatie() { return t.dossier().HuidigeSituatie; }
    LeningdeelDataT &deel(int aNummer)
    {
        return berekening().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(aNummer - 1);
    }

    ConstructieValidatieServicesT services()
    {
        ConstructieValidatieServicesT s;
        s.maatschappij = [this](HypotheekBerekeningItemDataT &) { return fMaatschappij; };
        s.validatie = [this](int) { return fMetEngine ? &fEngine : nullptr; };
        // The engine's input is the lender's business, not this page's.
        s.vulInvoer = [this](HypotheekBerekeningItemDataT &, const HuidigeSituatieFieldT &,
                             BlackboxHypotheekValidatieT &v, int) {
            if (!fVulFout.isEmpty())
                throw ETarvoError(fVulFout);
            v.resetInvoer();
        };
        s.valideer = [this](BlackboxHypotheekValidatieT &v) {
            v.wisResultaat();
            v.Meldingen = oordeel.meldingen;
            v.MeldingCodes = oordeel.codes;
            v.ErgsteNivo = oordeel.nivo;
            v.ErgsteTekst = oordeel.meldingen.value(0);
            return oordeel.resultaat;
        };
        s.maximum = [this](const HuidigeSituatieFieldT &, HypotheekBerekeningItemDataT &, int aVariant, int,
                           const QString &) {
            oordeel.varianten.push_back(aVariant);
            if (!oordeel.metResultaat)
                return std::unique_ptr<MaximaalCalculationResultT>();
            auto r = std::make_unique<MaximaalCalculationResultT>();
            r->Status = std::uint8_t(oordeel.status);
            r->ToetsStatus = std::uint8_t(oordeel.toetsStatus);
            r->StatusTekst = oordeel.reden;
            r->MaxHypotheek = oordeel.maximum;
            r->MaxHypotheekInkomen = oordeel.maximumInkomen;
            return r;
        };
        s.rvpMaanden = [](const QString &, const QString &aNaam) {
            return aNaam == QLatin1String("10 jaar vast") ? 120 : 60;
        };
        s.klantProfiel = [this](const HuidigeSituatieFieldT &) { return antwoorden; };
        return s;
    }

    ProefOordeelT oordeel;
    std::optional<KlantProfielAntwoordenT> antwoorden;
    int fMaatschappij = 86;
    QString fVulFout;
    bool fMetEngine = true;
    BlackboxHypotheekValidatieT fEngine;
    PageWizardT t;
};

TEST_F(ConstructieValidatie, APassingConstructionSkipsThePage)
{
    ConstructieValidatiePageControllerT pagina(services());
    EXPECT_TRUE(pagina.isConstructieGeldig(&berekening(), &situatie()));
    EXPECT_EQ(pagina.Nivo(), -1);
    EXPECT_TRUE(pagina.Regels().isEmpty());
    // The maximum test for the household only: there is no partner.
    EXPECT_EQ(oordeel.varianten, std::vector<int>{0});
}

TEST_F(ConstructieValidatie, AFailedMaximumTestShowsItsReasonAndMaximumOverPassingChecks)
{
    oordeel.status = 1;
    oordeel.reden = QStringLiteral("Het inkomen is te laag");
    oordeel.maximum = 251234;
    ConstructieValidatiePageControllerT pagina(services());
    EXPECT_FALSE(pagina.isConstructieGeldig(&berekening(), &situatie()));
    EXPECT_EQ(pagina.Nivo(), 2);
    EXPECT_EQ(pagina.LijstTeksten(),
              (QStringList{QStringLiteral("De gekozen hypotheekconstructie wordt afgewezen op de maximaalberekening."),
                           QStringLiteral("Reden van afwijzing: Het inkomen is te laag. Het maximaal te lenen bedrag "
                                          "is: € 251.234"),
                           QStringLiteral("Pas de hypotheekconstructie aan tot de hypotheek binnen dit bedrag blijft."),
                           QStringLiteral("Wijkt u bewust af, vink dan \"Negeer deze validaties\" aan en leg de reden "
                                          "vast bij de gedragscode."),
                           QString()}));
    // The caption line carries the image, the line under it none.
    const QTreeWidget &lijst = *pagina.Plane().getForm().ListView1;
    EXPECT_FALSE(lijst.topLevelItem(0)->icon(0).isNull());
    EXPECT_TRUE(lijst.topLevelItem(1)->icon(0).isNull());
}

// A refusal says what to change: the income reasons point at the loan and the
// income, the value reasons at the loan and the home's market value.
TEST_F(ConstructieValidatie, ARefusalOnTheMaximumSaysWhatToChange)
{
    const struct
    {
        const char *reden, *raad;
    } gevallen[] = {{"Woonlast te hoog", "vul het inkomen bij de cliënt aan"},
                    {"Inkomen te laag", "vul het inkomen bij de cliënt aan"},
                    {"%EW te hoog",
                     "controleer \"Marktwaarde:\" bij het onderpand (tabblad \"Hypotheek\" of \"Onderpand\")"},
                    {"Max. verstrekking is 100% EW", "eigen middelen op het scherm van de financiering (tabblad "
                                                     "\"Hypotheek\")"},
                    {"Verhoging niet mogelijk", "Pas de hypotheekconstructie aan"}};
    for (const auto &g : gevallen) {
        oordeel.status = 1;
        oordeel.reden = QString::fromUtf8(g.reden);
        oordeel.maximum = 200000;
        ConstructieValidatiePageControllerT pagina(services());
        EXPECT_FALSE(pagina.isConstructieGeldig(&berekening(), &situatie()));
        const QStringList teksten = pagina.LijstTeksten();
        ASSERT_GE(teksten.size(), 4) << g.reden;
        EXPECT_TRUE(teksten[2].contains(QString::fromUtf8(g.raad))) << g.reden << ": " << teksten[2].toStdString();
        EXPECT_TRUE(teksten[3].contains(QStringLiteral("\"Negeer deze validaties\""))) << g.reden;
    }
}

// A refusal names the limit it is about. On the value: what the lender lends
// on the home's value, with the maximum on income beside it (a single's
// € 300.000 on the value, € 219.305 on income: the value's message must not
// name only the income's figure). On income: the maximum that binds, the
// lower of the two.
TEST_F(ConstructieValidatie, ARefusalNamesTheLimitItIsAbout)
{
    struct GevalT
    {
        const char *reden;
        double maximum;
        double inkomen;
        const char *regel;
    };
    const GevalT gevallen[] = {
        {"Marktwaarde te laag", 300000, 219305,
         "Marktwaarde te laag. Op de waarde van de woning is maximaal € 300.000 te lenen; op het inkomen maximaal "
         "€ 219.305."},
        {"Marktwaarde te laag", 342000, 0, "Marktwaarde te laag. Op de waarde van de woning is maximaal € 342.000 te "
                                           "lenen."},
        {"%EW te hoog", 251234, 300000,
         "%EW te hoog. Op de waarde van de woning is maximaal € 251.234 te lenen; op het inkomen maximaal € 300.000."},
        {"Inkomen te laag", 342000, 270977, "Inkomen te laag. Het maximaal te lenen bedrag is: € 270.977"},
        {"Woonlast te hoog", 251234, 300000, "Woonlast te hoog. Het maximaal te lenen bedrag is: € 251.234"},
    };
    for (const GevalT &g : gevallen) {
        oordeel.status = 3;
        oordeel.reden = QString::fromUtf8(g.reden);
        oordeel.maximum = g.maximum;
        oordeel.maximumInkomen = g.inkomen;
        ConstructieValidatiePageControllerT pagina(services());
        EXPECT_FALSE(pagina.isConstructieGeldig(&berekening(), &situatie()));
        EXPECT_EQ(pagina.LijstTeksten().value(1), QStringLiteral("Reden van afwijzing: ") + QString::fromUtf8(g.regel))
            << g.reden << " " << g.maximum << " " << g.inkomen;
    }
}

// The lender's loan-to-value finding carries the amounts it compares on its
// own line, and a long line wraps at the list's width instead of ending in
// "…": at a laptop's width every row is as high as its wrapped text.
TEST_F(ConstructieValidatie, AFindingShowsItsAmountsWrappedAtTheListsWidth)
{
    const QString melding = QStringLiteral("De hypotheek is hoger dan 100% van de executiewaarde.");
    const QString cijfers = QStringLiteral(
        "Hypotheek € 392.568 tegen een executiewaarde van € 378.000: maximaal € 378.000 (100%), € 14.568 te veel.");
    oordeel.resultaat = 2;
    oordeel.nivo = 2;
    oordeel.meldingen = {melding};
    oordeel.codes = {3};
    ConstructieValidatieServicesT s = services();
    const auto valideer = s.valideer;
    s.valideer = [valideer, cijfers](BlackboxHypotheekValidatieT &v) {
        const int uitkomst = valideer(v);
        v.MeldingCijfers = {cijfers};
        return uitkomst;
    };
    ConstructieValidatiePageControllerT pagina(s);
    EXPECT_FALSE(pagina.isConstructieGeldig(&berekening(), &situatie()));
    ASSERT_FALSE(pagina.LijstTeksten().isEmpty());
    EXPECT_EQ(pagina.LijstTeksten().first(), melding + QLatin1Char(' ') + cijfers);

    QTreeWidget &lijst = *pagina.Plane().getForm().ListView1;
    lijst.resize(420, 400);
    lijst.show();
    QApplication::processEvents();
    QApplication::processEvents();
    const QFontMetrics maat(lijst.font());
    for (int i = 0; i < lijst.topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = lijst.topLevelItem(i);
        if (item->text(0).isEmpty())
            continue;
        const QRect rij = lijst.visualItemRect(item);
        const int breedte = rij.width() - 2 * 8 - (item->icon(0).isNull() ? 0 : lijst.iconSize().width() + 8);
        const int nodig = maat.boundingRect(QRect(0, 0, std::max(1, breedte), 10000), Qt::TextWordWrap,
                                            item->text(0)).height();
        EXPECT_GT(nodig, maat.lineSpacing()) << "the row's text fits one line at this width: " << i;
        EXPECT_GE(rij.height(), nodig) << "row " << i << " is cut: " << item->text(0).toStdString();
    }
}

TEST_F(ConstructieValidatie, TheMaximumTestPassesOnItsCalculatedStatuses)
{
    struct GevalT
    {
        int status;
        int toets;
        bool voldoet;
    };
    for (const GevalT &g : {GevalT{0, 5, true}, GevalT{20, 0, true}, GevalT{23, 0, true}, GevalT{23, 20, true},
                            GevalT{23, 1, false}, GevalT{15, 0, false}}) {
        oordeel.status = g.status;
        oordeel.toetsStatus = g.toets;
        ConstructieValidatiePageControllerT pagina(services());
        EXPECT_EQ(pagina.isConstructieGeldig(&berekening(), &situatie()), g.voldoet) << g.status << "/" << g.toets;
    }
}

TEST_F(ConstructieValidatie, TheLendersMessagesAreListedWithTheirSecondLines)
{
    oordeel.resultaat = 2;
    oordeel.nivo = 6;
    oordeel.meldingen = {QStringLiteral("De lening is te hoog.|Verlaag het bedrag."),
                         QStringLiteral("De looptijd is te lang.")};
    oordeel.codes = {24, 1};
    ConstructieValidatiePageControllerT pagina(services());
    EXPECT_FALSE(pagina.isConstructieGeldig(&berekening(), &situatie()));
    EXPECT_EQ(pagina.Nivo(), 6);
    EXPECT_EQ(pagina.ErgsteTekst(), oordeel.meldingen[0]);
    const QStringList watNu24 = ValidatieWatNu(24).split(QLatin1Char('|'));
    const QStringList watNu1 = ValidatieWatNu(1).split(QLatin1Char('|'));
    const QStringList verwacht = QStringList{QStringLiteral("De lening is te hoog."),
                                             QStringLiteral("Verlaag het bedrag.")} +
                                 watNu24 + QStringList{QString(), QStringLiteral("De looptijd is te lang.")} + watNu1 +
                                 QStringList{QString()};
    EXPECT_EQ(pagina.LijstTeksten(), verwacht);
}

// Every lender finding says under it what to change and where, by what the
// finding is about, and how a deliberate deviation is recorded.
TEST_F(ConstructieValidatie, EachLenderFindingSaysWhatToChangeAndWhere)
{
    struct RijT
    {
        int code;
        const char *melding;
        QStringList noemt; // what the way out must name
    };
    const RijT rijen[] = {
        {62, "Er is een overlijdensrisicodekking van € 62.373 op beide levens nodig; de opgegeven dekking is te laag.",
         {QStringLiteral("\"Hypotheekconstructie\""), QStringLiteral("\"Risico\""),
          QStringLiteral("\"Risicoverzekering\""), QStringLiteral("\"Bedrag:\"")}},
        {61, "Er is een overlijdensrisicodekking van € 40.000 op het leven van de cliënt nodig.",
         {QStringLiteral("\"Risicoverzekering\""), QStringLiteral("tabblad \"Constructie\"")}},
        {3, "De hypotheek is hoger dan 100% van de executiewaarde.",
         {QStringLiteral("eigen middelen"), QStringLiteral("tabblad \"Hypotheek\""),
          QStringLiteral("executiewaarde bij het onderpand (tabblad \"Hypotheek\" of \"Onderpand\")")}},
        {69, "De totale hypotheek, bestaand en nieuw, is hoger dan 100% van de executiewaarde.",
         {QStringLiteral("tabblad \"Hypotheek\""), QStringLiteral("(tabblad \"Hypotheek\" of \"Onderpand\")")}},
        {118, "Met de verbouwing van € 15.000 is de hypotheek hoger dan de geldverstrekker toestaat.",
         {QStringLiteral("Verlaag de verbouwing"), QStringLiteral("waarde na verbouwing")}},
        {2, "De looptijd is korter dan de geldverstrekker toestaat: minimaal 60 maanden.",
         {QStringLiteral("\"Looptijd:\""), QStringLiteral("tabblad \"Constructie\"")}},
        {999, "Een regel zonder eigen uitweg.", {QStringLiteral("tabblad \"Constructie\"")}},
    };
    for (const RijT &r : rijen) {
        oordeel.resultaat = 2;
        oordeel.nivo = 2;
        oordeel.meldingen = {QString::fromUtf8(r.melding)};
        oordeel.codes = {r.code};
        ConstructieValidatiePageControllerT pagina(services());
        EXPECT_FALSE(pagina.isConstructieGeldig(&berekening(), &situatie())) << r.code;
        const QStringList lijst = pagina.LijstTeksten();
        ASSERT_GE(lijst.size(), 4) << r.code << ' ' << lijst.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(lijst.at(0), QString::fromUtf8(r.melding));
        for (const QString &naam : r.noemt)
            EXPECT_TRUE(lijst.at(1).contains(naam)) << r.code << ": " << naam.toStdString() << '\n'
                                                     << lijst.at(1).toStdString();
        EXPECT_EQ(lijst.at(2), kValidatieBewustAfwijken) << r.code;
    }
}

TEST_F(ConstructieValidatie, AConstructionThatCouldNotBeCheckedIsShownAndMayBePassed)
{
    fMetEngine = false;
    ConstructieValidatiePageControllerT pagina(services());
    EXPECT_FALSE(pagina.isConstructieGeldig(&berekening(), &situatie()));
    EXPECT_TRUE(pagina.NietGecontroleerd());
    EXPECT_EQ(pagina.Regels(), QStringList{QStringLiteral("Validatie kon niet worden uitgevoerd.")});
    EXPECT_TRUE(pagina.Validate());

    // A lender without rules says so.
    fMetEngine = true;
    oordeel.resultaat = 1;
    oordeel.nivo = 0;
    ConstructieValidatieServicesT s = services();
    s.valideer = [](BlackboxHypotheekValidatieT &v) {
        v.wisResultaat();
        v.ErgsteTekst = BlackboxHypotheekValidatieT::kGeenValidatiegegevens;
        return 1;
    };
    ConstructieValidatiePageControllerT zonderRegels(s);
    EXPECT_FALSE(zonderRegels.isConstructieGeldig(&berekening(), &situatie()));
    EXPECT_EQ(zonderRegels.Regels(),
              QStringList{QStringLiteral("Deze maatschappij heeft geen validatiegegevens.")});
    EXPECT_TRUE(zonderRegels.Validate());

    // A dossier the checks cannot read: the reason under the caption.
    fVulFout = QStringLiteral("De berekening is niet beschikbaar.");
    ConstructieValidatiePageControllerT onleesbaar(services());
    EXPECT_FALSE(onleesbaar.isConstructieGeldig(&berekening(), &situatie()));
    EXPECT_EQ(onleesbaar.LijstTeksten(), (QStringList{QStringLiteral("Validatie kon niet worden uitgevoerd."),
                                                      fVulFout, QString()}));
    EXPECT_TRUE(onleesbaar.Validate());
}

TEST_F(ConstructieValidatie, OldCapitalPoliciesAboveTheExemptionAreNamed)
{
    auto &voorzieningen = situatie().getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen();
    voorzieningen.AantalBestaandeLevenPolissen.setValue(1);
    GemengdeVerzekeringDataT &polis = voorzieningen.BestaandeLevenPolissen.getItems(0);
    polis.BestaandePolisDatum.setValue(DateFromQDate(QDate(1998, 3, 1)));
    polis.FiscaleBehandeling.setValue(1);
    polis.KapitaalBijLeven.setValue(150000.0);
    ConstructieValidatiePageControllerT pagina(services());
    pagina.bindValidatie(&berekening(), &situatie());
    EXPECT_EQ(pagina.ToetsVrijstellingKapitaalverzekeringen(),
              QStringList{QStringLiteral("Een deel van de opgebouwde waarde in de kapitaalverzekering(en) in box 3 "
                                         "die voor 14 september 1999 zijn afgesloten is niet vrijgesteld omdat het "
                                         "maximaal vrijgestelde bedrag is overschreden")});
    // The finding makes the page stay even over a passing construction.
    EXPECT_FALSE(pagina.isConstructieGeldig(&berekening(), &situatie()));
    EXPECT_EQ(pagina.Nivo(), 2);
    // Taken out after the date, the policy is no old capital.
    polis.BestaandePolisDatum.setValue(DateFromQDate(QDate(1999, 9, 14)));
    EXPECT_TRUE(pagina.ToetsVrijstellingKapitaalverzekeringen().isEmpty());
}

TEST_F(ConstructieValidatie, TheClientProfileAnswersAreComparedWithTheLoanParts)
{
    deel(1).Arrangement.setValue(QStringLiteral("KLAF"));
    deel(1).Soort.setValue(shAflossingsvrijeHypotheek);
    deel(1).Looptijd.setValue(30);
    deel(1).RentevastPeriode.setValue(QStringLiteral("10 jaar vast"));
    KlantProfielAntwoordenT a;
    a.vraag4 = 9;
    a.naam4 = QStringLiteral("Nee");
    a.vraag8 = 24;
    a.naam8 = QStringLiteral("Alles");
    a.vraag9 = 30;
    ConstructieValidatiePageControllerT pagina(services());
    pagina.bindValidatie(&berekening(), &situatie());
    const QStringList conflicten = pagina.KlantProfielConflicten(a);
    ASSERT_EQ(conflicten.size(), 3);
    EXPECT_EQ(conflicten[0],
              QStringLiteral("De constructie is mogelijk tegenstrijdig met de gegeven antwoorden op een of meerdere "
                             "vragen uit het klantprofiel.|Reden: Leningdeel(1) - aflossingsvrij komt niet overeen met "
                             "het antwoord op de vraag uit het klantprofiel: Bent u bereid dit risico (restschuld) te "
                             "lopen? antwoord: Nee"));
    // Every conflict opens with the same sentence and gives its reason on a line of its own.
    const QString begin = QStringLiteral("De constructie is mogelijk tegenstrijdig met de gegeven antwoorden op een of "
                                         "meerdere vragen uit het klantprofiel.|Reden: ");
    EXPECT_TRUE(conflicten[1].startsWith(begin + QStringLiteral("Leningdeel(1) - aflossingsvrij"))) << conflicten[1].toStdString();
    EXPECT_TRUE(conflicten[2].startsWith(begin + QStringLiteral("Looptijd hypotheek (360 maanden) en de rvp van "
                                                                "Leningdeel(1 - 120 maanden)|")))
        << conflicten[2].toStdString();

    // Only a dossier on the questionnaire is compared.
    antwoorden = a;
    EXPECT_TRUE(pagina.isConstructieGeldig(&berekening(), &situatie()));
    situatie().getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().KlantProfiel.getKlantProfiel()
        .KlantProfielOnNew.setValue(true);
    EXPECT_FALSE(pagina.isConstructieGeldig(&berekening(), &situatie()));
    EXPECT_EQ(pagina.Regels(), conflicten);
}

// Findings the adviser ignored stay ignored on every later visit (a page of
// a calculation opened again) while they are the same; other findings start
// in force again.
TEST_F(ConstructieValidatie, IgnoredFindingsStayIgnoredWhileTheyAreTheSame)
{
    oordeel.resultaat = 2;
    oordeel.nivo = 2;
    oordeel.meldingen = {QStringLiteral("De lening is te hoog.")};
    const auto bezoek = [this](ConstructieValidatiePageControllerT &aPagina) {
        EXPECT_FALSE(aPagina.isConstructieGeldig(&berekening(), &situatie()));
        aPagina.bindValidatie(&berekening(), &situatie());
        return aPagina.Plane().chkNegeerValidatie->GetValue();
    };
    {
        ConstructieValidatiePageControllerT eerste(services());
        EXPECT_FALSE(bezoek(eerste)) << "the first visit starts with the findings in force";
        eerste.Plane().chkNegeerValidatie->SetValue(true);
        EXPECT_TRUE(eerste.Validate());
    }
    {
        ConstructieValidatiePageControllerT heropend(services());
        EXPECT_TRUE(bezoek(heropend)) << "the same findings, ignored before";
        EXPECT_TRUE(heropend.Validate());
    }
    oordeel.meldingen = {QStringLiteral("De lening is te hoog."), QStringLiteral("De looptijd is te lang.")};
    {
        ConstructieValidatiePageControllerT anders(services());
        EXPECT_FALSE(bezoek(anders)) << "a finding more is not what she ignored";
        anders.Plane().chkNegeerValidatie->SetValue(true);
        EXPECT_TRUE(anders.Validate());
        EXPECT_TRUE(bezoek(anders)) << "what she ignored now";
    }
}

// In the construction: the page follows the last loan part when the
// construction does not fit, and stays until the findings are ignored.
class ConstructieValidatieInStap : public ConstructieValidatie
{
protected:
    void open()
    {
        berekening().MaximaalRenteVastPeriode.setValue(11);
        berekening().MaximaalhypLooptijd.setValue(30);
        zetHypotheek(berekening(), 200000);
        deel(1).Arrangement.setValue(QStringLiteral("KLANN"));
        t.extraStappen = [this](HuidigeSituatieProcessControllerT &aSituatie) {
            LeningdeelProcessServicesT leningdeel;
            leningdeel.producten = &producten();
            leningdeel.beleggingModule = [](const QString &, LeningdeelProcessServicesT::BeleggingModuleT &) {
                return false;
            };
            leningdeel.restschuldWoonlast = [](HuidigeSituatieFieldT &, HypotheekBerekeningItemDataT &, int) {
                return std::optional<RestschuldWoonlastT>();
            };
            aSituatie.AddTab(tabConstructie, std::make_unique<ConstructieProcessControllerT>(
                                                 leningdeel, LeningdeelKinderenT{}, ConstructieSpecifiekServicesT{},
                                                 services()));
        };
        t.openAndEnter(dmHypotheekberekening);
        t.forward(); // C.1 to C.2
    }
    std::string meldingen() const { return t.dialogs.texts().join('|').toStdString(); }
};

TEST_F(ConstructieValidatieInStap, AFailingConstructionStopsOnTheValidationPageAfterTheLastLoanPart)
{
    oordeel.resultaat = 2;
    oordeel.nivo = 2;
    oordeel.meldingen = {QStringLiteral("De lening is te hoog.")};
    open();
    ASSERT_NE(t.page<LeningdeelPageControllerT>(), nullptr) << meldingen();
    t.forward();
    voorbijNormtoets(t);
    auto *cv = t.page<ConstructieValidatiePageControllerT>();
    ASSERT_NE(cv, nullptr) << meldingen();
    EXPECT_EQ(cv->Plane().getPageCode(), QStringLiteral("CV.1"));
    EXPECT_EQ(cv->Plane().TitleCaption->GetCaption(), QStringLiteral("Validatie"));
    EXPECT_FALSE(cv->Plane().chkNegeerValidatie->GetValue());
    // A finding without a code of its own gets the construction's general way out.
    EXPECT_EQ(cv->LijstTeksten(), QStringList{QStringLiteral("De lening is te hoog.")} +
                                      ValidatieWatNu(0).split(QLatin1Char('|')) + QStringList{QString()});

    t.dialogs.clear();
    t.forward();
    EXPECT_EQ(t.page<ConstructieValidatiePageControllerT>(), cv);
    EXPECT_EQ(t.dialogs.texts().value(0), QStringLiteral("Klik op 'Negeer deze validaties' om verder te gaan"));

    cv->Plane().chkNegeerValidatie->SetValue(true);
    t.dialogs.clear();
    t.forward();
    EXPECT_TRUE(t.page<ConstructieValidatiePageControllerT>() == nullptr
                || t.dialogs.texts().value(0) == QStringLiteral("Weet u zeker dat u de analyse wilt afsluiten?"))
        << meldingen();
}

TEST_F(ConstructieValidatieInStap, APassingConstructionEndsAfterTheLastLoanPart)
{
    open();
    ASSERT_NE(t.page<LeningdeelPageControllerT>(), nullptr) << meldingen();
    t.dialogs.clear();
    t.forward();
    EXPECT_EQ(t.page<ConstructieValidatiePageControllerT>(), nullptr) << meldingen();
}

} // namespace
