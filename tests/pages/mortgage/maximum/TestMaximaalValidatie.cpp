// Leaving M.1 going forward: the lender acceptance checks of the chosen
// arrangement, with the arrangement and lender records given by the test.

#include "pages/mortgage/maximum/MaximaalPage.h"

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelRapportKeuzes.h"
#include "products/constants/Constanten.h"
#include "tests/pages/mortgage/maximum/MaximaalPageTestSupport.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>

using maximaal_test::MaximaalPageTest;
using maximaal_test::resultaat;

namespace {

const QString kNietStoppend = QStringLiteral(
    "Volgens de in TARVO ingeregelde validatieregels is deze hypotheek onmogelijk bij deze "
    "geldverstrekker.\rU kunt echter toch voor deze geldverstrekker kiezen omdat deze "
    "validatiemelding niet stoppend is.");
const QString kHypotrust =
    QStringLiteral("Bij De Hypotrust GoedeStart hypotheek is NHG verplicht.");
const QString kBespreekHint = QStringLiteral(
    "Wist u dat u de rente van de bespreekhypotheek die getoond wordt in dit maximaalscherm, kunt "
    "aanpassen? U doet dit op het tabblad \"randvoorwaarden\".");

// KL possible (row 1), OB just short (row 2), ZB refused by a validation
// that does not stop (row 3); each arrangement lends through its own lender.
class MaximaalValidatie : public MaximaalPageTest
{
protected:
    MaximaalValidatie()
    {
        voegToe(resultaat(QStringLiteral("ZB"), 15, 0, 4.9));
        voegToe(resultaat(QStringLiteral("OB"), 1, 247000, 4.2));
        voegToe(resultaat(QStringLiteral("KL"), 0, 300000, 4.6));
        zetArrangement(QStringLiteral("KL"), 40);
        zetArrangement(QStringLiteral("OB"), 41);
        zetArrangement(QStringLiteral("ZB"), 42);
        berekening.AankoopBestaandeBouw.getObject().NHG.setValue(true);
    }

    void zetArrangement(const QString &aCode, int aMaatschappij)
    {
        auto a = std::make_shared<ArrangementBlackboxT>();
        a->Naam = QStringLiteral("Arrangement ") + aCode;
        a->MaatschappijGUID = aMaatschappij;
        a->LeningMaatschappijID = aMaatschappij;
        arrangementen[aCode] = a;
        auto m = std::make_shared<BlackboxMaatschappijT>();
        m->Naam = QStringLiteral("Geldverstrekker %1").arg(aMaatschappij);
        maatschappijen[aMaatschappij] = m;
    }

    MaximaalPageControllerT &openValidatie()
    {
        MaximaalDienstenT d = diensten();
        d.arrangement = [this](const QString &aCode) {
            const auto it = arrangementen.find(aCode);
            return it == arrangementen.end() ? ArrangementBlackboxP() : it->second;
        };
        d.maatschappij = [this](int anId) {
            const auto it = maatschappijen.find(anId);
            return it == maatschappijen.end() ? BlackboxMaatschappijP() : it->second;
        };
        d.inGroep = [this](const QString &aHoofdCode, int anId) {
            return groepen[aHoofdCode].count(anId) > 0;
        };
        d.regel = [this](int anId, int aRegel) {
            const auto it = regels.find({anId, aRegel});
            return it == regels.end() ? std::optional<bool>() : std::optional<bool>(it->second);
        };
        d.waarde = [this](int anId, double aStandaard) {
            const auto it = waarden.find(anId);
            return it == waarden.end() ? aStandaard : it->second;
        };
        page = std::make_unique<MaximaalPageControllerT>(d);
        page->SetHost(&host);
        page->SetData(&berekening, &H);
        page->Activate();
        return *page;
    }

    std::map<QString, ArrangementBlackboxP> arrangementen;
    std::map<int, BlackboxMaatschappijP> maatschappijen;
    std::map<QString, std::set<int>> groepen;
    std::map<int, double> waarden;
    std::map<std::pair<int, int>, bool> regels;
    ScriptedDialogServiceT vragen;
};

} // namespace

TEST_F(MaximaalValidatie, APossibleRowWithoutObjectionsMayBeTaken)
{
    openValidatie();
    ASSERT_EQ(ids(), (QStringList{"KL", "OB", "ZB"}));
    EXPECT_TRUE(page->Validate());
    EXPECT_EQ(gevalideerd, QStringList{QStringLiteral("KL")});
    EXPECT_TRUE(host.teksten.isEmpty()) << host.teksten.join('|').toStdString();
    EXPECT_EQ(vragen.count(), 0);
}

TEST_F(MaximaalValidatie, OnlyTheGridTabMayBeLeftAndOnlyWithAChoice)
{
    openValidatie();
    form().PageControl->setCurrentIndex(TfrmMaximaalPerMaatschappij::tabKolommen);
    EXPECT_FALSE(page->Validate());
    EXPECT_EQ(host.teksten,
              QStringList{QStringLiteral("Het tabblad \"Maximale hypotheek\" moet zichtbaar zijn, "
                                         "alvorens door te kunnen gaan.")});
    EXPECT_EQ(form().PageControl->currentIndex(), TfrmMaximaalPerMaatschappij::tabMaximaal);

    host.teksten.clear();
    plane().edtSelectedId->SetText(QString());
    EXPECT_FALSE(page->Validate());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral(
                                "Selecteer eerst een geldverstrekker voordat u verder gaat.")});
}

TEST_F(MaximaalValidatie, AStopThatDoesNotStopIsShownAndAccepted)
{
    openValidatie();
    page->SelecteerRegel(3);
    ASSERT_TRUE(page->ValidatieStop());
    EXPECT_TRUE(page->Validate());
    EXPECT_EQ(host.teksten, QStringList{kNietStoppend});
    EXPECT_EQ(vragen.count(), 0);
}

TEST_F(MaximaalValidatie, AnELQRowAsksAndANoStillShowsTheLaterNotes)
{
    maatschappijen.clear();
    zetArrangement(QStringLiteral("OB"), ConstantenT::MijId398);
    groepen[QStringLiteral("ELQ")] = {ConstantenT::MijId398};
    berekening.AankoopBestaandeBouw.getObject().NHG.setValue(false);
    openValidatie();
    page->SelecteerRegel(2);
    vragen.addAnswer(IDNO);
    EXPECT_FALSE(page->Validate());
    ASSERT_EQ(vragen.count(), 1);
    EXPECT_TRUE(vragen.texts().at(0).startsWith(
        QStringLiteral("Binnen het gekozen product en scenario zal deze hypotheekaanvraag mogelijk "
                       "worden afgewezen")));
    EXPECT_EQ(host.teksten, QStringList{kHypotrust});

    // Outside the group the question speaks of the lender.
    groepen.clear();
    berekening.AankoopBestaandeBouw.getObject().NHG.setValue(true);
    host.teksten.clear();
    vragen.clear();
    vragen.addAnswer(IDYES);
    EXPECT_TRUE(page->Validate());
    ASSERT_EQ(vragen.count(), 1);
    EXPECT_TRUE(vragen.texts().at(0).startsWith(QStringLiteral("Bij deze maatschappij zal")));
}

TEST_F(MaximaalValidatie, AnObsoleteLenderIsAskedAboutOnlyForNewApplications)
{
    openValidatie();
    maatschappijen[41]->VerouderdProduct = true;
    page->SelecteerRegel(2);
    berekening.SoortScenario.setValue(ssTweedeHypotheek);
    EXPECT_TRUE(page->Validate());
    EXPECT_EQ(vragen.count(), 0);

    berekening.SoortScenario.setValue(ssAankoopNieuwbouw);
    vragen.addAnswer(IDNO);
    EXPECT_FALSE(page->Validate());
    ASSERT_EQ(vragen.count(), 1);
    EXPECT_TRUE(vragen.texts().at(0).startsWith(
        QStringLiteral("Dit is een verouderd product en/of geldverstrekker.")));
}

TEST_F(MaximaalValidatie, ARowWithoutArrangementIsNoChoice)
{
    arrangementen.erase(QStringLiteral("OB"));
    arrangementen.erase(QStringLiteral("KL"));
    openValidatie();
    for (int rij : {1, 2}) {
        host.teksten.clear();
        page->SelecteerRegel(rij);
        EXPECT_FALSE(page->Validate()) << rij;
        EXPECT_EQ(host.teksten, QStringList{QStringLiteral(
                                    "De geselecteerde regel is geen kiesbare geldverstrekker.")});
    }
}

TEST_F(MaximaalValidatie, AChangedArrangementIsConfirmed)
{
    berekening.ArrangementId.setValue(QStringLiteral("OB"));
    openValidatie();
    page->SelecteerRegel(1);
    vragen.addAnswer(IDNO);
    EXPECT_FALSE(page->Validate());
    ASSERT_EQ(vragen.count(), 1);
    EXPECT_EQ(vragen.texts().at(0), QStringLiteral("Uw vorige arrangementkeuze (Arrangement OB) "
                                                   "wijkt af van uw huidige keuze.\rDit betekent "
                                                   "dat wanneer u doorgaat de eerder gemaakte "
                                                   "hypotheekconstructie op basis van Arrangement "
                                                   "OB verloren gaat.\rDoorgaan?"));
}

TEST_F(MaximaalValidatie, AboveTheNHGCollateralNormIsAsked)
{
    info = nieuweInfo();
    auto kl = resultaat(QStringLiteral("KL"), 0, 300000, 4.6);
    kl->MaxHypotheekMarktwaarde = 100000;
    voegToe(std::move(kl));
    openValidatie();
    ASSERT_TRUE(page->Mogelijk());
    vragen.addAnswer(IDNO);
    EXPECT_FALSE(page->Validate());
    ASSERT_EQ(vragen.count(), 1);
    EXPECT_TRUE(vragen.texts().at(0).startsWith(
        QStringLiteral("De gewenste hypotheek is hoger dan de onderpandsnorm van GHF (104% "
                       "marktwaarde = € 100.000).")))
        << vragen.texts().at(0).toStdString();
}

TEST_F(MaximaalValidatie, TheLendersValidationWarnsAtOneAndRefusesAbove)
{
    openValidatie();
    validatie = {QStringLiteral("Let op de leeftijd."), 1};
    EXPECT_TRUE(page->Validate());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("Let op de leeftijd.")});
    host.teksten.clear();
    validatie = {QStringLiteral("Leeftijd te hoog."), 2};
    EXPECT_FALSE(page->Validate());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("Leeftijd te hoog.")});
}

TEST_F(MaximaalValidatie, EveryViolatedLenderRuleIsShownBeforeTheRefusal)
{
    zetArrangement(QStringLiteral("KL"), ConstantenT::MijId398);
    maatschappijen[ConstantenT::MijId398]->Provisieloos = true;
    berekening.AankoopBestaandeBouw.getObject().NHG.setValue(false);
    berekening.Adviesvergoedingen.addNew().AfsluitPercentage.setValue(1.0);
    openValidatie();
    EXPECT_FALSE(page->Validate());
    EXPECT_EQ(
        host.teksten,
        (QStringList{kHypotrust,
                     QStringLiteral("Bij Geldverstrekker 398 kan alléén nog provisieloos worden "
                                    "afgesloten. Kies voor Nettohypotheek om verder te kunnen gaan "
                                    "met de aanvraag.")}));

    // A net mortgage may be closed with a fee.
    host.teksten.clear();
    berekening.getScenariosVervolg().IsNettoHypotheek.setValue(true);
    berekening.AankoopBestaandeBouw.getObject().NHG.setValue(true);
    EXPECT_TRUE(page->Validate());
    EXPECT_TRUE(host.teksten.isEmpty()) << host.teksten.join('|').toStdString();
}

TEST_F(MaximaalValidatie, AnABNAMROArrangementWithFeeNeedsAPercentage)
{
    zetArrangement(QStringLiteral("KL"), 169);
    openValidatie();
    EXPECT_FALSE(page->Validate());
    ASSERT_EQ(host.teksten.size(), 1);
    EXPECT_TRUE(host.teksten.at(0).startsWith(
        QStringLiteral("U heeft gekozen voor een ABN AMRO arrangement")));
    zetArrangement(QStringLiteral("KL"), 347);
    host.teksten.clear();
    EXPECT_TRUE(page->Validate());
}

TEST_F(MaximaalValidatie, TheDiscussedRateHintIsShownOncePerPageAndOnlyBeforeApril2013)
{
    zetArrangement(QStringLiteral("KL"), ConstantenT::MijId135);
    {
        ScopedClockOverrideT klok(MakeDate(31, 3, 2013));
        openValidatie();
        EXPECT_TRUE(page->Validate());
        EXPECT_TRUE(page->Validate());
        EXPECT_EQ(host.teksten, QStringList{kBespreekHint});
        host.teksten.clear();
        openValidatie();
        EXPECT_TRUE(page->Validate());
        EXPECT_EQ(host.teksten, QStringList{kBespreekHint}) << "a new page shows it again";
    }
    host.teksten.clear();
    ScopedClockOverrideT klok(MakeDate(1, 4, 2013));
    openValidatie();
    EXPECT_TRUE(page->Validate());
    EXPECT_TRUE(host.teksten.isEmpty());
}

TEST_F(MaximaalValidatie, INGsBasisVoordeelIsRefusedWithNHGWhateverElse)
{
    zetArrangement(QStringLiteral("KL"), ConstantenT::MijId265);
    openValidatie();
    EXPECT_FALSE(page->Validate());
    ASSERT_EQ(host.teksten.size(), 1);
    EXPECT_TRUE(host.teksten.at(0).startsWith(
        QStringLiteral("U heeft gekozen voor de BasisVoordeel hypotheek bij ING Bank, echter "
                       "gezien de aanvraag is dit "
                       "niet mogelijk.\rEr wordt niet voldaan aan een van de volgende criteria:")));

    host.teksten.clear();
    berekening.AankoopBestaandeBouw.getObject().NHG.setValue(false);
    EXPECT_TRUE(page->Validate()) << host.teksten.join('|').toStdString();
}

TEST_F(MaximaalValidatie, INGsDiscountRateNeedsEmployedApplicants)
{
    zetArrangement(QStringLiteral("KL"), 150);
    groepen[QStringLiteral("ING")] = {150};
    berekening.AankoopBestaandeBouw.getObject().NHG.setValue(false);
    openValidatie();
    berekening.INGActieRente.setValue(true);
    EXPECT_TRUE(page->Validate()) << "without the switch of the product database no check";
    waarden[189] = 1;
    EXPECT_TRUE(page->Validate()) << host.teksten.join('|').toStdString();
    H.getHuidigeSituatie()
        .InkomenGegevens.getAnalyseInkomen()
        .SpecInkomenClient.InkomenZelfstandige.setValue(true);
    EXPECT_FALSE(page->Validate());
    ASSERT_EQ(host.teksten.size(), 1);
    EXPECT_TRUE(host.teksten.at(0).startsWith(
        QStringLiteral("U heeft gekozen voor de optie \"kortingsrente van 0,4%\"")));
}

namespace {

const QString kBLGKredieten = QStringLiteral(
    "LET OP! BLG bekijkt een aanvraag zeer kritisch als er kredieten worden overgesloten in de "
    "hypotheek !\r\rHypotheekaanvragen waarvan een gedeelte nodig is voor het saneren van "
    "kredieten "
    "worden zeer kritisch bekeken en zullen altijd lopen via de Bespreekdesk. Wanneer de "
    "Bespreekdesk "
    "komt tot een positief advies, dan geldt altijd de voorwaarde dat het deel van de hypotheek "
    "dat "
    "gebruikt wordt voor kredietsanering op annuïtaire basis binnen 10 jaar moet worden afgelost."
    "\r\rBinnen TARVO wordt hierop op geen enkele manier gecontroleerd.");
QString woonschip(const char *aGeldverstrekker)
{
    return QStringLiteral("U heeft bij de huidige woonsituatie gekozen voor soort woning "
                          "woonschip.\rDit woningtype "
                          "wordt niet door ") +
           QLatin1String(aGeldverstrekker) + QStringLiteral(" ondersteund.");
}
const QString kASRBasis = QStringLiteral("U heeft gekozen voor ASR Basisrente. U heeft op het "
                                         "productgerelateerde kenmerken scherm beide "
                                         "opties Dalrente en Boetevrij aangevinkt.\rDit is bij de "
                                         "ASR Basisrente niet toegestaan. Kies voor "
                                         "de ASR regulier hypotheek.");
const QString kInschrijving = QStringLiteral(
    "Bij deze geldverstrekker is het NIET mogelijk om een verhoogde inschrijving te nemen.\rMaak "
    "de "
    "verhoogde inschrijving gelijk aan het benodigde financieringsbedrag of kies een andere "
    "geldverstrekker.");
const QString kBuitenlands = QStringLiteral("Let op!\rBij Geldverstrekker 40 moeten aanvragers met "
                                            "buitenlandse nationaliteit tenminste 3 jaar "
                                            "in nederland wonen en bij hetzelfde bedrijf werken.");
const QString kNietAnnuitair = QStringLiteral(
    "Let op\rBij Geldverstrekker 174 wordt gerekend met een niet-annuitaïre-toets. \rU heeft "
    "echter "
    "geen verzekeringspremie ingevoerd onder aan het venster waardoor de gedane toets mogelijk te "
    "positief uitvalt.\rNa het opvoeren van de hypotheekconstructie kan het mogelijk zijn dat de "
    "maximaaltoets alsnog de aanvraag afwijst.");
const QString kBovenGHF = QStringLiteral(
    "Geldverstrekker 40 verstrekt geen hypotheken boven de GHF-norm, ook niet als deze wel voldoet "
    "aan "
    "de NHG-normen.\r\rIn de meeste gevallen zal deze aanvraag daarom worden AFGEWEZEN!\r\rWilt u "
    "toch doorgaan?");
const QString kHypotheeknummer = QStringLiteral("Let op: u dient voor een correcte hdn-aanvraag "
                                                "het hypotheeknummer bij de huidige geldgever op "
                                                "te geven, wilt u toch doorgaan?");
const QString kFlexwerker = QStringLiteral("Let op: Deze geldverstrekker ondersteund voor HDN geen "
                                           "flexwerker als dienstverband. wilt u toch "
                                           "doorgaan?");

class MaximaalAcceptatie;

// One situation of the lender acceptance checks: what the test sets before
// the page opens, the answer to a question, the verdict, what is shown and
// what is asked.
struct AcceptatieGevalT
{
    const char *naam;
    std::function<void(MaximaalAcceptatie &)> zet;
    bool oordeel;
    QStringList meldingen;
    QStringList vragenVerwacht = {};
    int antwoord = IDYES;
};

class MaximaalAcceptatie : public MaximaalValidatie,
                           public ::testing::WithParamInterface<AcceptatieGevalT>
{
public:
    using MaximaalValidatie::berekening;
    using MaximaalValidatie::groepen;
    using MaximaalValidatie::H;
    using MaximaalValidatie::host;
    using MaximaalValidatie::info;
    using MaximaalValidatie::maatschappijen;
    using MaximaalValidatie::regels;
    using MaximaalValidatie::zetArrangement;

    HuidigeSituatieDataT &huidig() { return H.getHuidigeSituatie(); }
    HSKoopFieldT &koop() { return huidig().getHuidigeWoonsituatie().Koop; }
    void zetWoning(int aSoort)
    {
        koop().SoortWoning.setValue(decltype(koop().SoortWoning.getValue())(aSoort));
    }
    void zetNHG(bool anNHG) { berekening.AankoopBestaandeBouw.getObject().NHG.setValue(anNHG); }
    // KL's maximum under the code of conduct below the mortgage of 250,000.
    void bovenGHF()
    {
        info = nieuweInfo();
        auto kl = resultaat(QStringLiteral("KL"), 0, 300000, 4.6);
        kl->MaxHypotheekScenario = 200000;
        voegToe(std::move(kl));
    }
    void zetDienstverband(int aSoort)
    {
        AnalyseInkomenDataT &ink = huidig().InkomenGegevens.getAnalyseInkomen();
        ink.maakStandaardLoonInkomens();
        ink.SpecInkomenClient.InkomenLoon.setValue(true);
        ink.LoonInkomensClient.getItems(0).SoortDienstverband.setValue(
            decltype(ink.LoonInkomensClient.getItems(0).SoortDienstverband.getValue())(aSoort));
    }
};

std::string naamVan(const ::testing::TestParamInfo<AcceptatieGevalT> &anInfo)
{
    return anInfo.param.naam;
}

} // namespace

TEST_P(MaximaalAcceptatie, ShowsAsksAndDecides)
{
    const AcceptatieGevalT &geval = GetParam();
    geval.zet(*this);
    openValidatie();
    ASSERT_EQ(page->GekozenId(), QStringLiteral("KL"));
    vragen.addAnswer(geval.antwoord);
    EXPECT_EQ(page->Validate(), geval.oordeel);
    EXPECT_EQ(host.teksten, geval.meldingen) << host.teksten.join('|').toStdString();
    EXPECT_EQ(vragen.texts(), geval.vragenVerwacht) << vragen.texts().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Geldverstrekkers, MaximaalAcceptatie,
    ::testing::Values(
        AcceptatieGevalT{"BLGNoteOnRefinancedCredits",
                         [](MaximaalAcceptatie &t) {
                             t.zetArrangement(QStringLiteral("KL"), ConstantenT::MijBLG);
                             t.berekening.AflVerplClient2.setValue(
                                 decltype(t.berekening.AflVerplClient2.getValue())(2));
                         },
                         true,
                         {kBLGKredieten}},
        AcceptatieGevalT{"BLGPartnersCreditsCountOnlyWithAPartner",
                         [](MaximaalAcceptatie &t) {
                             t.zetArrangement(QStringLiteral("KL"), ConstantenT::MijBLG);
                             t.berekening.AflVerplPartner1.setValue(
                                 decltype(t.berekening.AflVerplPartner1.getValue())(2));
                         },
                         true,
                         {}},
        AcceptatieGevalT{"BLGRefusesAHouseboat",
                         [](MaximaalAcceptatie &t) {
                             t.zetArrangement(QStringLiteral("KL"), ConstantenT::MijBLG);
                             t.host.verplicht = true;
                             t.zetWoning(15);
                         },
                         false,
                         {woonschip("BLG")}},
        AcceptatieGevalT{"AHouseboatPassesWithoutTheRequiredFieldCheck",
                         [](MaximaalAcceptatie &t) {
                             t.zetArrangement(QStringLiteral("KL"), ConstantenT::MijBLG);
                             t.zetWoning(16);
                         },
                         true,
                         {}},
        AcceptatieGevalT{"AnSNSGroupLenderRefusesAHouseboat",
                         [](MaximaalAcceptatie &t) {
                             t.groepen[QStringLiteral("SNS")] = {40};
                             t.host.verplicht = true;
                             t.zetWoning(17);
                         },
                         false,
                         {woonschip("SNS")}},
        AcceptatieGevalT{"Lender283IsAnSNSLender",
                         [](MaximaalAcceptatie &t) {
                             t.zetArrangement(QStringLiteral("KL"), 283);
                             t.host.verplicht = true;
                             t.zetWoning(17);
                         },
                         false,
                         {woonschip("SNS")}},
        AcceptatieGevalT{"AboveTheCodeOfConductTheLenderWhoDoesNotLendThereIsAskedNo",
                         [](MaximaalAcceptatie &t) {
                             t.bovenGHF();
                             t.regels[{40, 163}] = true;
                         },
                         false,
                         {},
                         {kBovenGHF},
                         IDNO},
        AcceptatieGevalT{"AboveTheCodeOfConductAYesGoesOn",
                         [](MaximaalAcceptatie &t) {
                             t.bovenGHF();
                             t.regels[{40, 163}] = true;
                         },
                         true,
                         {},
                         {kBovenGHF},
                         IDYES},
        AcceptatieGevalT{"AboveTheCodeOfConductOnlyTheRuleAsks",
                         [](MaximaalAcceptatie &t) {
                             t.bovenGHF();
                             t.regels[{40, 163}] = false;
                         },
                         true,
                         {}},
        AcceptatieGevalT{"ASRBasisRefusesBothOptions",
                         [](MaximaalAcceptatie &t) {
                             t.zetArrangement(QStringLiteral("KL"), 255);
                             t.berekening.FortisBoetevrij.setValue(true);
                             t.berekening.FortisDalrente.setValue(true);
                         },
                         false,
                         {kASRBasis}},
        AcceptatieGevalT{"ASRBasisTakesOneOption",
                         [](MaximaalAcceptatie &t) {
                             t.zetArrangement(QStringLiteral("KL"), 255);
                             t.berekening.FortisDalrente.setValue(true);
                         },
                         true,
                         {}},
        AcceptatieGevalT{"AHigherRegistrationIsRefusedWhereTheRuleSaysNo",
                         [](MaximaalAcceptatie &t) {
                             t.regels[{40, 124}] = false;
                             t.berekening.AankoopBestaandeBouw.getObject()
                                 .HypothecaireInschrijving.setValue(300000.0);
                         },
                         false,
                         {kInschrijving}},
        AcceptatieGevalT{"AHigherRegistrationIsTakenWhereTheRuleAllowsIt",
                         [](MaximaalAcceptatie &t) {
                             t.regels[{40, 124}] = true;
                             t.berekening.AankoopBestaandeBouw.getObject()
                                 .HypothecaireInschrijving.setValue(300000.0);
                         },
                         true,
                         {}},
        AcceptatieGevalT{"ARegistrationOfTheMortgageIsNoHigherRegistration",
                         [](MaximaalAcceptatie &t) {
                             t.regels[{40, 124}] = false;
                         },
                         true,
                         {}},
        AcceptatieGevalT{"ForeignApplicantsGetANoteWithoutNHG",
                         [](MaximaalAcceptatie &t) {
                             t.groepen[QStringLiteral("UCB")] = {40};
                             t.zetNHG(false);
                         },
                         true,
                         {kBuitenlands}},
        AcceptatieGevalT{
            "DutchApplicantsGetNoNote",
            [](MaximaalAcceptatie &t) {
                t.groepen[QStringLiteral("UCB")] = {40};
                t.zetNHG(false);
                auto &n =
                    t.huidig().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.HONationaliteit;
                n.setValue(decltype(n.getValue())(26));
            },
            true,
            {}},
        AcceptatieGevalT{"WithNHGForeignApplicantsGetNoNote",
                         [](MaximaalAcceptatie &t) { t.groepen[QStringLiteral("UCB")] = {40}; },
                         true,
                         {}},
        AcceptatieGevalT{"ANonAnnuityTestWithoutPremiumAboveTheCodeOfConductIsNoted",
                         [](MaximaalAcceptatie &t) {
                             t.zetArrangement(QStringLiteral("KL"), ConstantenT::MijId174);
                             t.bovenGHF();
                             t.zetNHG(false);
                         },
                         true,
                         {kNietAnnuitair}},
        AcceptatieGevalT{"ANonAnnuityTestWithinTheCodeOfConductIsNotNoted",
                         [](MaximaalAcceptatie &t) {
                             t.zetArrangement(QStringLiteral("KL"), ConstantenT::MijId174);
                             t.zetNHG(false);
                         },
                         true,
                         {}},
        AcceptatieGevalT{"AnIncreaseAsksForTheCurrentMortgagesNumber",
                         [](MaximaalAcceptatie &t) {
                             t.host.verplicht = true;
                             t.berekening.SoortScenario.setValue(ssVerhogen);
                             t.koop().Deel1.BedragBox1->setValue(100000.0);
                         },
                         false,
                         {},
                         {kHypotheeknummer},
                         IDNO},
        AcceptatieGevalT{"AnIncreaseWithTheNumberAsksNothing",
                         [](MaximaalAcceptatie &t) {
                             t.host.verplicht = true;
                             t.berekening.SoortScenario.setValue(ssVerhogen);
                             t.koop().Deel1.BedragBox1->setValue(100000.0);
                             t.koop().HypotheekNummer.setValue(QStringLiteral("123456"));
                         },
                         true,
                         {}},
        AcceptatieGevalT{"AFlexworkerIsAskedAboutAtHDNVersion61",
                         [](MaximaalAcceptatie &t) {
                             t.host.verplicht = true;
                             t.maatschappijen[40]->HDNversie = 61;
                             t.zetDienstverband(15);
                         },
                         false,
                         {},
                         {kFlexwerker},
                         IDNO},
        AcceptatieGevalT{"AFlexworkerBeforeVersion61IsNotAskedAbout",
                         [](MaximaalAcceptatie &t) {
                             t.host.verplicht = true;
                             t.maatschappijen[40]->HDNversie = 60;
                             t.zetDienstverband(15);
                         },
                         true,
                         {}}),
    naamVan);

// Extra work on a new build counts at some lenders only when it enlarges the
// home: a note once the mortgage reaches the contract sum times the lender's
// factor times 1.25, and only while nothing refused before.
TEST_F(MaximaalValidatie, ExtraWorkNeededForTheFinancingIsNoted)
{
    const auto nieuwbouw = [this](double anAanneemsom, double aMeerwerk, double anEigenGeld) {
        berekening.SoortScenario.setValue(ssAankoopNieuwbouw);
        NieuwbouwDataT &n = berekening.AankoopNieuwbouw.getNieuwbouw();
        n.Aanneemsom.setValue(anAanneemsom);
        n.Meerwerk.setValue(aMeerwerk);
        n.EigenGeld.setValue(anEigenGeld);
    };
    const auto tekst = [](const char *aBij) {
        return QStringLiteral("Let op!\r") + QLatin1String(aBij) +
               QStringLiteral(
                   " wordt alleen VOLUMEVERGROTEND meerwerk meegerekend in de bepaling van de "
                   "executiewaarde.\rAangezien het nu opgegeven meerwerk benodigd is voor de "
                   "financering, "
                   "is het dus nodig dat dit meerwerk volumevergrotend is.\rMocht dit niet het "
                   "geval zijn, "
                   "geef dan alleen het volumevergrotende meerwerk op of kies een andere "
                   "geldverstrekker.");
    };
    berekening.AankoopBestaandeBouw.getObject().NHG.setValue(false);
    groepen[QStringLiteral("GMAC")] = {105};
    groepen[QStringLiteral("FL")] = {76};
    ScopedClockOverrideT klok(MakeDate(1, 2, 2007));
    struct GevalT
    {
        int maatschappij;
        double aanneemsom, meerwerk, eigenGeld;
        QStringList meldingen;
    };
    const std::vector<GevalT> gevallen = {
        {ConstantenT::MijId3, 100000, 100000, 0, {tekst("Bij de Postbank")}},
        {ConstantenT::MijId3, 100000, 10000, 60000, {}},
        {ConstantenT::MijId3, 100000, 0, 0, {}},
        {105, 100000, 100000, 0, {tekst("Bij GMAC")}},
        {76, 100000, 100000, 0, {tekst("Bij Falcon")}},
        {40, 100000, 100000, 0, {}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.maatschappij);
        zetArrangement(QStringLiteral("KL"), g.maatschappij);
        nieuwbouw(g.aanneemsom, g.meerwerk, g.eigenGeld);
        if (!g.meldingen.isEmpty()) {
            ASSERT_GE(berekening.getHypotheekbedrag(), g.aanneemsom * 1.1 * 1.25);
        } else if (g.meerwerk > 0 && g.maatschappij == ConstantenT::MijId3) {
            ASSERT_LT(berekening.getHypotheekbedrag(), g.aanneemsom * 1.1 * 1.25);
        }
        openValidatie();
        host.teksten.clear();
        EXPECT_TRUE(page->Validate());
        EXPECT_EQ(host.teksten, g.meldingen) << host.teksten.join('|').toStdString();
    }

    // GMAC's rule holds from 1 February 2007 on.
    zetArrangement(QStringLiteral("KL"), 105);
    nieuwbouw(100000, 100000, 0);
    {
        ScopedClockOverrideT ervoor(MakeDate(31, 1, 2007));
        openValidatie();
        host.teksten.clear();
        EXPECT_TRUE(page->Validate());
        EXPECT_TRUE(host.teksten.isEmpty()) << host.teksten.join('|').toStdString();
    }

    // After a refusal the note is left out.
    zetArrangement(QStringLiteral("KL"), ConstantenT::MijId3);
    openValidatie();
    host.teksten.clear();
    validatie = {QStringLiteral("Geweigerd."), 2};
    EXPECT_FALSE(page->Validate());
    EXPECT_EQ(host.teksten, QStringList{QStringLiteral("Geweigerd.")});
}
