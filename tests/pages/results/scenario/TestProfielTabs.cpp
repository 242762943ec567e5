// The profile, motivation and checklist tabs beside the scenario result
// table: which show for which kind, the answer rules between the death
// questions, the check when the adviser leaves a tab, and the answers kept
// in the dossier.

#include "pages/results/scenario/ProfielTabs.h"
#include "pages/results/scenario/ResultaatScenarioPagina.h"

#include "core/base/Exceptions.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelRapportKeuzes.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/pages/results/scenario/RsbPaginaTestSupport.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using TabT = TfrmResultaatScenarioBase::TabT;

class ProfielTabsTest : public rsb_test::RsbPaginaTestT
{
protected:
    KlantProfielNewDataT &profiel()
    {
        return fDossier->HuidigeSituatie.getHuidigeSituatie()
            .AlgemeneGegevens.getAnalyseAlgemeen()
            .KlantProfielNew.getKlantProfielNew();
    }
    RapportageAdviesDataT &keuzes()
    {
        return referentie::referentieAdvies(*fDossier).RapportageAdvies.getRapportageAdvies();
    }
    void openMetProfiel(ResultaatScenarioBasePageControllerT &aPagina)
    {
        aPagina.setOmgeving(omgeving());
        aPagina.initPage(QStringLiteral("Hypotheekberekening"), *fDossier, &profiel(), 0, false,
                         &referentie::referentieAdvies(*fDossier), &fDossier->HuidigeSituatie,
                         &fDossier->RisicoEnLifeCycleScenario);
        aPagina.Activate();
    }
    void openMetProfiel() { openMetProfiel(fPagina); }
    void kies(const char *aScenario)
    {
        v().cmbScenarioKeuze->SetText(QString::fromUtf8(aScenario));
        fPagina.Changed(v().cmbScenarioKeuze);
    }
    QTabWidget &tabs() { return *v().getForm().pgCtrl; }
    QStringList zichtbareTabs(ResultaatScenarioBasePageControllerT &aPagina)
    {
        QTabWidget &t = *aPagina.Plane().getForm().pgCtrl;
        QStringList namen;
        for (int i = 1; i < t.count(); ++i)
            if (t.isTabVisible(i))
                namen << t.tabText(i);
        return namen;
    }
    ProfielTabsT &profielTabs() { return fPagina.ProfielTabs(); }
    EnumerationControlAdapterT &vraag(const char *aControl)
    {
        return *profielTabs().adapters().vragen.at(QLatin1String(aControl));
    }
    BooleanControlAdapterT &ol3(int aVakje) { return *profielTabs().adapters().ol3[std::size_t(aVakje - 1)]; }
    void antwoord(const char *aControl, int aWaarde)
    {
        vraag(aControl).SetValue(aWaarde);
        fPagina.Changed(&vraag(aControl));
    }
    void vink(int aVakje, bool aAan)
    {
        ol3(aVakje).SetValue(aAan);
        fPagina.Changed(&ol3(aVakje));
    }
    // The disability tab, shown with every question answered but those named.
    void opAOTab(std::initializer_list<const char *> someOpen = {})
    {
        profiel().Arbeidsongeschiktheid.setValue(true);
        openMetProfiel();
        kies("Arbeidsongeschiktheid");
        tabs().setCurrentIndex(TabT::tabKlantprofielAO);
        const std::pair<const char *, int> antwoorden[] = {{"rgpAOQ1", 1}, {"rgpAOQ2", 2}, {"rgpAOQ3", 5},
                                                           {"rgpAOQ4", 8}, {"rgpAOQ5", 11}, {"rgpAOQ6", 15},
                                                           {"rgpAOQ7", 18}};
        for (const auto &[control, waarde] : antwoorden)
            if (std::find_if(someOpen.begin(), someOpen.end(),
                             [&](const char *aOpen) { return QLatin1String(aOpen) == QLatin1String(control); })
                == someOpen.end())
                antwoord(control, waarde);
    }

    ScriptedDialogServiceT dialogen;
};

TEST_F(ProfielTabsTest, WhichTabsShowFollowsTheKindTheProfileAndTheReportChoices)
{
    profiel().Arbeidsongeschiktheid.setValue(true);
    profiel().Werkloosheid.setValue(true);
    keuzes().AFMAdviesInPFAVerwerken.setValue(1);
    keuzes().AFMArbeidsongeschiktheidsverzekering.setValue(true);
    openMetProfiel();
    struct GevalT
    {
        const char *scenario;
        QStringList tabs;
    };
    const GevalT gevallen[] = {
        {"Arbeidsongeschiktheid",
         {QStringLiteral("Klantprofiel Arbeidsongeschiktheid"), QStringLiteral("Motivering Arbeidsongeschiktheid"),
          QStringLiteral("Checklist Arbeidsongeschiktheid")}},
        {"Werkloosheid", {QStringLiteral("Klantprofiel Werkloosheid  "), QStringLiteral("Motivering Werkloosheid")}},
        // The death section of the profile is off; no checklist chosen.
        {"Overlijden", {QStringLiteral("Motivering Overlijden")}},
        {"Pensioen (lang leven)", {QStringLiteral("Motivatie Lang Leven")}},
        // A purchase has no break-even point.
        {"Lasten overzicht", {}},
    };
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.scenario);
        kies(geval.scenario);
        EXPECT_EQ(zichtbareTabs(fPagina), geval.tabs);
    }
    // The motivation of the kind is highlighted as a field to fill in.
    EXPECT_TRUE(v().memoOnderbouwingLangLeven->IsHighlighted());
    // The waiver is never asked.
    EXPECT_FALSE(tabs().isTabVisible(TabT::tabAfstandsverklaring));
    EXPECT_FALSE(v().memoMotivatieAfstandAOV->GetEnabled());
}

TEST_F(ProfielTabsTest, HidingTheWaiverTabKeepsTheWaiverTheAdviserWrote)
{
    keuzes().TekstAfstandAOV.setValue(QStringLiteral("Eerder vastgelegde afstandsverklaring"));
    openMetProfiel();
    ASSERT_FALSE(tabs().isTabVisible(TabT::tabAfstandsverklaring));
    profielTabs().bewaar(TabT::tabAfstandsverklaring);
    EXPECT_EQ(keuzes().TekstAfstandAOV.getValue(), QStringLiteral("Eerder vastgelegde afstandsverklaring"))
        << "opening the page hid the tab and changed nothing";

    // Shown and written, then hidden and stored again.
    tabs().setTabVisible(TabT::tabAfstandsverklaring, true);
    v().memoMotivatieAfstandAOV->SetEnabled(true);
    profielTabs().laad(TabT::tabAfstandsverklaring);
    EXPECT_EQ(v().memoMotivatieAfstandAOV->GetText(), QStringLiteral("Eerder vastgelegde afstandsverklaring"));
    v().memoMotivatieAfstandAOV->SetText(QStringLiteral("Klant ziet af van een woonlastenverzekering."));
    profielTabs().bewaar(TabT::tabAfstandsverklaring);
    EXPECT_EQ(keuzes().TekstAfstandAOV.getValue(), QStringLiteral("Klant ziet af van een woonlastenverzekering."));
    profielTabs().verbergAfstandsverklaring();
    profielTabs().bewaar(TabT::tabAfstandsverklaring);
    EXPECT_EQ(keuzes().TekstAfstandAOV.getValue(), QStringLiteral("Klant ziet af van een woonlastenverzekering."));
    // Opened again, the page hides the tab once more and the text stays.
    openMetProfiel();
    profielTabs().bewaar(TabT::tabAfstandsverklaring);
    EXPECT_EQ(keuzes().TekstAfstandAOV.getValue(), QStringLiteral("Klant ziet af van een woonlastenverzekering."));
}

TEST_F(ProfielTabsTest, ARefinancingShowsTheBreakEvenMotivationAndTheSavingPageNoTab)
{
    referentie::referentieAdvies(*fDossier).SoortScenario.setValue(4);
    profiel().Arbeidsongeschiktheid.setValue(true);
    openMetProfiel();
    kies("Lasten overzicht");
    EXPECT_EQ(zichtbareTabs(fPagina), QStringList{QStringLiteral("Motivatie terugverdienpunt")});
    EXPECT_TRUE(v().memoOnderbouwingBreakEven->IsHighlighted());

    ResultaatScenarioBaseSpaarOntspaarPageControllerT na;
    openMetProfiel(na);
    for (const char *scenario : {"Arbeidsongeschiktheid", "Pensioen (lang leven)", "Lasten overzicht"}) {
        na.Plane().cmbScenarioKeuze->SetText(QString::fromUtf8(scenario));
        na.Changed(na.Plane().cmbScenarioKeuze);
        EXPECT_TRUE(zichtbareTabs(na).isEmpty()) << scenario;
    }
}

TEST_F(ProfielTabsTest, UnansweredQuestionsAreNamedOnceAndNoKeepsTheTab)
{
    opAOTab({"rgpAOQ4"});
    dialogen.addAnswer(IDNO);
    tabs().setCurrentIndex(TabT::tabTabel);
    ASSERT_EQ(dialogen.count(), 1);
    EXPECT_EQ(dialogen.texts().front(), QStringLiteral("Vraag ao.4 is nog niet beantwoord. Doorgaan?"));
    EXPECT_EQ(tabs().currentIndex(), TabT::tabKlantprofielAO);

    vraag("rgpAOQ6").Clear();
    dialogen.clear();
    dialogen.addAnswer(IDYES);
    tabs().setCurrentIndex(TabT::tabTabel);
    EXPECT_EQ(dialogen.texts(),
              QStringList{QStringLiteral("Vragen ao.4, ao.6 zijn nog niet beantwoord. Doorgaan?")});
    EXPECT_EQ(tabs().currentIndex(), TabT::tabTabel);
}

TEST_F(ProfielTabsTest, AnswersAreStoredWhenTheTabIsLeftAndComeBackOnAnotherPage)
{
    opAOTab();
    profielTabs().adapters().teksten.at(QStringLiteral("edtAOWaaruitBlijkDat8"))->SetText(QStringLiteral("Ruim"));
    tabs().setCurrentIndex(TabT::tabMotivatieAO);
    EXPECT_EQ(dialogen.count(), 0);
    EXPECT_EQ(int(profiel().ArbeidsongeschiktheidVraag4.getValue()), 8);
    EXPECT_EQ(profiel().ArbeidsongeschiktheidVraag8.getValue(), QStringLiteral("Ruim"));
    v().memoOnderbouwingAflossingsvrijdeel->SetText(QStringLiteral("Lasten blijven betaalbaar"));
    tabs().setCurrentIndex(TabT::tabTabel);
    const KlantProfielMemoDataT &memo = fDossier->HuidigeSituatie.getHuidigeSituatie()
                                            .AlgemeneGegevens.getAnalyseAlgemeen()
                                            .KlantProfiel.getKlantProfiel()
                                            .KlantProfielMemo.getKlantProfielMemo();
    EXPECT_EQ(memo.KHBAflossingsvrijdeel.getValue(), QStringLiteral("Lasten blijven betaalbaar"));

    ResultaatScenarioBasePageControllerT tweede;
    openMetProfiel(tweede);
    tweede.Plane().cmbScenarioKeuze->SetText(QStringLiteral("Arbeidsongeschiktheid"));
    tweede.Changed(tweede.Plane().cmbScenarioKeuze);
    tweede.Plane().getForm().pgCtrl->setCurrentIndex(TabT::tabKlantprofielAO);
    EXPECT_EQ(tweede.ProfielTabs().adapters().vragen.at(QStringLiteral("rgpAOQ6"))->GetValue(), 15);
}

TEST_F(ProfielTabsTest, ReasonSixLeavesOl4AndOl5UnaskedAndOtherExcludesTheSixReasons)
{
    profiel().Nabestaanden.setValue(true);
    openMetProfiel();
    kies("Overlijden");
    tabs().setCurrentIndex(TabT::tabKlantprofielOL);
    antwoord("rgpOLQ1", 8);
    antwoord("rgpOLQ2", 1);
    vink(6, true);
    EXPECT_FALSE(vraag("rgpOLQ4").GetEnabled());
    EXPECT_FALSE(vraag("rgpOLQ5").GetEnabled());
    EXPECT_FALSE(ol3(7).GetEnabled());
    tabs().setCurrentIndex(TabT::tabTabel);
    EXPECT_EQ(dialogen.count(), 0) << dialogen.texts().join(QLatin1Char('|')).toStdString();

    tabs().setCurrentIndex(TabT::tabKlantprofielOL);
    vink(6, false);
    vink(2, true);
    vink(7, true);
    for (int vakje = 1; vakje <= 6; ++vakje) {
        EXPECT_FALSE(ol3(vakje).GetValue()) << vakje;
        EXPECT_FALSE(ol3(vakje).GetEnabled()) << vakje;
    }
    vink(7, false);
    for (int vakje = 1; vakje <= 7; ++vakje)
        EXPECT_TRUE(ol3(vakje).GetEnabled()) << vakje;
    // Without a pension provision ll.7 and ll.8 are not asked.
    antwoord("rgpLLQ3", 23);
    EXPECT_FALSE(vraag("rgpLLQ6").GetEnabled());
    EXPECT_FALSE(vraag("rgpLLQ7").GetEnabled());
}

TEST_F(ProfielTabsTest, ContradictionsAreAskedTogetherAndNoKeepsTheAdviserOnTheTab)
{
    EXPECT_EQ(ProfielTabsT::contradictieTekst({{QStringLiteral("ao.4"), QStringLiteral("ao.6")}}),
              QStringLiteral("Het antwoord van vraag ao.4 is (mogelijk) tegenstrijdig met het antwoord van vraag "
                             "ao.6\r\rWilt u dit negeren?"));
    opAOTab();
    antwoord("rgpAOQ4", 7);
    antwoord("rgpAOQ6", 20);
    antwoord("rgpAOQ7", 19);
    dialogen.addAnswer(IDNO);
    tabs().setCurrentIndex(TabT::tabTabel);
    ASSERT_EQ(dialogen.count(), 1);
    EXPECT_EQ(dialogen.texts().front(),
              QStringLiteral("Het antwoord van vraag ao.4 is (mogelijk) tegenstrijdig met het antwoord van vraag ao.6\r"
                             "Het antwoord van vraag ao.6 is (mogelijk) tegenstrijdig met het antwoord van vraag ao.7"
                             "\r\rWilt u dit negeren?"));
    EXPECT_EQ(tabs().currentIndex(), TabT::tabKlantprofielAO);
    // Not stored while refused.
    EXPECT_NE(int(profiel().ArbeidsongeschiktheidVraag4.getValue()), 7);
}

TEST_F(ProfielTabsTest, UnemploymentAndDeathContradictions)
{
    profiel().Werkloosheid.setValue(true);
    profiel().Nabestaanden.setValue(true);
    openMetProfiel();
    kies("Werkloosheid");
    tabs().setCurrentIndex(TabT::tabKlantprofielWW);
    const std::pair<const char *, int> ww[] = {{"rgpWWQ1", 8}, {"rgpWWQ2", 1}, {"rgpWWQ3", 5},
                                               {"rgpWWQ4", 8}, {"rgpWWQ5", 14}, {"rgpWWQ6", 17}};
    for (const auto &[control, waarde] : ww)
        antwoord(control, waarde);
    dialogen.addAnswer(IDYES);
    tabs().setCurrentIndex(TabT::tabTabel);
    EXPECT_EQ(dialogen.texts(), QStringList{ProfielTabsT::contradictieTekst(
                                    {{QStringLiteral("ww.5"), QStringLiteral("ww.6")}})});
    EXPECT_EQ(tabs().currentIndex(), TabT::tabTabel);

    dialogen.clear();
    kies("Overlijden");
    tabs().setCurrentIndex(TabT::tabKlantprofielOL);
    antwoord("rgpOLQ1", 8);
    antwoord("rgpOLQ2", 1);
    vink(1, true);
    antwoord("rgpOLQ4", 10);
    antwoord("rgpOLQ5", 15);
    dialogen.addAnswer(IDNO);
    tabs().setCurrentIndex(TabT::tabTabel);
    EXPECT_EQ(dialogen.texts(), QStringList{ProfielTabsT::contradictieTekst(
                                    {{QStringLiteral("ol.3"), QStringLiteral("ol.5")}})});
    EXPECT_EQ(tabs().currentIndex(), TabT::tabKlantprofielOL);
}

TEST_F(ProfielTabsTest, AChecklistNamesOnlyItsFirstOpenQuestion)
{
    keuzes().AFMAdviesInPFAVerwerken.setValue(1);
    keuzes().AFMArbeidsongeschiktheidsverzekering.setValue(true);
    openMetProfiel();
    kies("Arbeidsongeschiktheid");
    QStringList fouten;
    profielTabs().setFoutMelding([&](const QString &aTekst) { fouten << aTekst; });
    tabs().setCurrentIndex(TabT::tabChecklistAO);
    for (int vraagNr : {1, 3, 4, 6})
        v().GetChecklistAOAdapter(vraagNr)->SetValue(1);
    tabs().setCurrentIndex(TabT::tabTabel);
    EXPECT_EQ(fouten, QStringList{QStringLiteral("Vraag 2 moet nog beantwoord worden: \u201CIs bij het bepalen van het "
                                                 "inkomensverlies rekening gehouden met de wettelijke uitkeringen (WIA: "
                                                 "WGA en IVA) en met de aanvullingen van de werkgever?\u201D")})
        << "the tab shows the question by its words";
    EXPECT_EQ(tabs().currentIndex(), TabT::tabChecklistAO);

    v().GetChecklistAOAdapter(2)->SetValue(2);
    v().GetChecklistAOAdapter(5)->SetValue(3);
    EXPECT_TRUE(fPagina.Validate());
    EXPECT_EQ(int(keuzes().ChecklistArbeidsongeschiktheidsverzekering[4]->getValue()), 3);
}

TEST_F(ProfielTabsTest, TheSingleQuestionAsksOnlyWithItsFlagAndNoRefuses)
{
    EXPECT_TRUE(ProfielTabsT::confirmUnanswered(false, QStringLiteral("ao.4")));
    EXPECT_EQ(dialogen.count(), 0);
    dialogen.addAnswer(IDNO);
    EXPECT_FALSE(ProfielTabsT::confirmUnanswered(true, QStringLiteral("ao.4")));
    dialogen.addAnswer(IDYES);
    EXPECT_TRUE(ProfielTabsT::confirmUnanswered(true, QStringLiteral("ao.4")));
    EXPECT_EQ(dialogen.texts().value(0), QStringLiteral("Vraag ao.4 is nog niet beantwoord. Doorgaan?"));
}

// A failure inside the check is named and keeps the adviser on the tab,
// instead of leaving the answers unstored without a word.
TEST_F(ProfielTabsTest, AFailureInsideTheCheckIsShownAndRefusesTheChange)
{
    keuzes().AFMAdviesInPFAVerwerken.setValue(1);
    keuzes().AFMArbeidsongeschiktheidsverzekering.setValue(true);
    openMetProfiel();
    kies("Arbeidsongeschiktheid");
    profielTabs().setFoutMelding([](const QString &) { throw ETarvoError(QStringLiteral("schijf vol")); });
    tabs().setCurrentIndex(TabT::tabChecklistAO);
    tabs().setCurrentIndex(TabT::tabTabel);
    EXPECT_EQ(dialogen.texts(), QStringList{QStringLiteral("De antwoorden konden niet worden opgeslagen: schijf vol")});
    EXPECT_EQ(tabs().currentIndex(), TabT::tabChecklistAO);
}

} // namespace
