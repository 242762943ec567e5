// The investor-profile questionnaire: which of its four pages a definition
// shows, how the answers text is read and written, the three ways the
// answers score a profile, the checks of a page and the objects it may be
// bound to; the demonstration questionnaires of the product database.

#include "tests/products/ProductDbTestSupport.h"

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelRisicoVerzekering.h"
#include "pages/products/investment/BeleggingProfielGeneriek.h"
#include "pages/products/investment/BeleggingProfielScore.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLayout>

#include <gtest/gtest.h>

namespace {

// A definition of n questions "K1".."Kn", each with answers of 1, 2 and 3
// points, three profiles over the sum of three questions.
BeleggingsProfielDataT bpgProefDefinitie(int aVragen, int aMethode = 0)
{
    BeleggingsProfielDataT d;
    d.GUID = QStringLiteral("PROEF");
    d.MaatschappijNaam = QStringLiteral("Polder Leven");
    d.Titel = QStringLiteral("Beleggersprofiel Polder Leven");
    d.ScoreBerekening = aMethode;
    d.Profielen = {{QStringLiteral("Defensief"), 3, 4, 2},
                   {QStringLiteral("Neutraal"), 5, 7, 4},
                   {QStringLiteral("Offensief"), 8, 9, 6}};
    for (int i = 1; i <= aVragen; ++i) {
        BeleggingsProfielVraagDataT v;
        v.VraagGUID = QStringLiteral("K%1").arg(i);
        v.VraagNummer = QString::number(i);
        v.Vraag = QStringLiteral("Vraag over beleggen %1?").arg(i);
        v.AntwoordVerplicht = true;
        for (int a = 1; a <= 3; ++a)
            v.Antwoorden.push_back({QStringLiteral("Antwoord %1").arg(a), a, a, QString(QChar(u'a' + a - 1))});
        d.Vragen.push_back(v);
    }
    return d;
}

void bpgKies(BeleggingsProfielDataT &aDefinitie, std::initializer_list<int> someKeuzes)
{
    int i = 0;
    for (int k : someKeuzes)
        aDefinitie.Vragen[size_t(i++)].GekozenAntwoord = k;
}

class BpgHostT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return true; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList meldingen;
};

// The process with its skip rule in reach.
class BpgProefProcesT : public BeleggingProfielGeneriekProcessControllerT
{
public:
    explicit BpgProefProcesT(int aVragen)
        : BeleggingProfielGeneriekProcessControllerT(
              [aVragen](const QString &, BeleggingsProfielDataT &aDefinitie) {
                  aDefinitie = bpgProefDefinitie(aVragen);
                  return true;
              })
    {
    }
    std::vector<int> getoondePaginas() const
    {
        std::vector<int> r;
        for (int i = 0; i < ChildCount(); ++i)
            if (!SkipChild(getPages(i)))
                r.push_back(i + 1);
        return r;
    }
};

struct BpgPaginaGevalT
{
    int vragen;
    std::vector<int> paginas;
};

class ProfielPaginas : public ::testing::TestWithParam<BpgPaginaGevalT>
{
};

TEST_P(ProfielPaginas, APageIsShownForEachSevenQuestionsBegun)
{
    BpgProefProcesT proces(GetParam().vragen);
    GemengdeVerzekeringDataT polis;
    proces.SetData(QStringLiteral("PROEF"), &polis);
    EXPECT_EQ(proces.getoondePaginas(), GetParam().paginas);
    proces.ClearData(&polis);
    EXPECT_EQ(proces.Definitie(), nullptr);
    EXPECT_TRUE(proces.getoondePaginas().empty()) << "no definition, no pages";
}

INSTANTIATE_TEST_SUITE_P(Vragen, ProfielPaginas,
                         ::testing::Values(BpgPaginaGevalT{0, {}}, BpgPaginaGevalT{7, {1}}, BpgPaginaGevalT{8, {1, 2}},
                                           BpgPaginaGevalT{14, {1, 2}}, BpgPaginaGevalT{15, {1, 2, 3}},
                                           BpgPaginaGevalT{28, {1, 2, 3, 4}}));

struct BpgAntwoordGevalT
{
    const char *tekst;
    const char *sleutel;
    int gekozen;
};

class ProfielAntwoordTekst : public ::testing::TestWithParam<BpgAntwoordGevalT>
{
};

TEST_P(ProfielAntwoordTekst, TheChosenAnswerOfAKey)
{
    const BpgAntwoordGevalT &g = GetParam();
    EXPECT_EQ(GekozenAntwoordUitTekst(QString::fromLatin1(g.tekst), QString::fromLatin1(g.sleutel)), g.gekozen)
        << g.tekst << " / " << g.sleutel;
}

INSTANTIATE_TEST_SUITE_P(
    Teksten, ProfielAntwoordTekst,
    ::testing::Values(BpgAntwoordGevalT{"", "K1", 0}, BpgAntwoordGevalT{"K2=1#", "K1", 0}, BpgAntwoordGevalT{"K1=x#", "K1", -1},
                      BpgAntwoordGevalT{"K1=3#K2=1#", "K1", 3}, BpgAntwoordGevalT{"K1=3#K2=1#", "K2", 1},
                      BpgAntwoordGevalT{"K1=#K2=1#", "K1", 0}, BpgAntwoordGevalT{"K0=1#K1=2", "K1", 2},
                      BpgAntwoordGevalT{"AK1=2#", "K1", 0}, BpgAntwoordGevalT{"AK1=2#K1=1#", "K1", 1},
                      BpgAntwoordGevalT{"K1=12345678901#", "K1", 1234567890}));

TEST(ProfielScore, TheAnswersTextWritesEveryQuestionInOrder)
{
    BeleggingsProfielDataT d = bpgProefDefinitie(3);
    LeesGekozenAntwoorden(d, QStringLiteral("K3=3#K1=2#"));
    EXPECT_EQ(d.Vragen[0].GekozenAntwoord, 2);
    EXPECT_EQ(d.Vragen[1].GekozenAntwoord, 0);
    EXPECT_EQ(d.Vragen[2].GekozenAntwoord, 3);
    EXPECT_EQ(AntwoordenTekst(d), QStringLiteral("K1=2#K2=0#K3=3#"));
}

struct BpgScoreGevalT
{
    const char *naam;
    int methode;
    const char *code;
    std::vector<int> keuzes;
    int profiel;
};

class ProfielScore : public ::testing::TestWithParam<BpgScoreGevalT>
{
};

TEST_P(ProfielScore, TheProfileTheAnswersScore)
{
    const BpgScoreGevalT &g = GetParam();
    BeleggingsProfielDataT d = bpgProefDefinitie(int(g.keuzes.size()), g.methode);
    // Method 1 scores the lowest answer: ranges of single answers.
    if (g.methode == 1)
        d.Profielen = {{QStringLiteral("Defensief"), 1, 1, 2},
                       {QStringLiteral("Neutraal"), 2, 2, 4},
                       {QStringLiteral("Offensief"), 3, 3, 6}};
    for (size_t i = 0; i < g.keuzes.size(); ++i)
        d.Vragen[i].GekozenAntwoord = g.keuzes[i];
    const BeleggingProfielUitslagT u = BepaalBeleggingProfiel(d, QString::fromLatin1(g.code));
    EXPECT_EQ(u.nummer, g.profiel) << g.naam;
}

INSTANTIATE_TEST_SUITE_P(
    Methoden, ProfielScore,
    ::testing::Values(BpgScoreGevalT{"sum 3+3+3", 0, "PROEF", {3, 3, 3}, 6},
                      BpgScoreGevalT{"sum 2+2+1", 0, "PROEF", {2, 2, 1}, 4},
                      BpgScoreGevalT{"sum below every range", 0, "PROEF", {1, 1, 0}, 0},
                      BpgScoreGevalT{"an answer the question lacks adds nothing", 0, "PROEF", {3, 3, 7}, 4},
                      BpgScoreGevalT{"lowest follows the most defensive answer", 1, "PROEF", {3, 3, 1}, 2},
                      BpgScoreGevalT{"lowest of offensive answers", 1, "PROEF", {3, 3, 3}, 6},
                      BpgScoreGevalT{"AXA last answer 1 gives the first profile", 2, "AXA", {3, 3, 2, 1}, 2},
                      BpgScoreGevalT{"AXA last answer 2 caps at the second", 2, "AXA", {3, 3, 1, 2}, 4},
                      BpgScoreGevalT{"AXA last answer 3 leaves a lower profile", 2, "AXA", {1, 1, 1, 3}, 4},
                      BpgScoreGevalT{"another code sums", 2, "PROEF", {3, 3, 2, 1}, 6},
                      BpgScoreGevalT{"an unknown method names none", 3, "PROEF", {3, 3, 3}, 0}));

TEST(ProfielScoreNietMeetellen, AnswersOfMinus999PointsDoNotCount)
{
    BeleggingsProfielDataT d = bpgProefDefinitie(3, 1);
    d.Profielen = {{QStringLiteral("Defensief"), 1, 1, 2}, {QStringLiteral("Offensief"), 3, 3, 6}};
    d.Vragen[2].Antwoorden[0].Punten = -999;
    bpgKies(d, {3, 3, 1});
    EXPECT_EQ(BepaalBeleggingProfiel(d, QStringLiteral("PROEF")).nummer, 6);
    // Nothing counted: the lowest is 10000, outside every range.
    bpgKies(d, {0, 0, 1});
    EXPECT_EQ(BepaalBeleggingProfiel(d, QStringLiteral("PROEF")).nummer, 0);
}

// One page bound outside a wizard.
class ProfielPagina : public ::testing::Test
{
protected:
    BeleggingProfielGeneriekPageControllerT &open(int aPagina, DataObjectT *anObject, const QString &aCode = QStringLiteral("PROEF"))
    {
        page = std::make_unique<BeleggingProfielGeneriekPageControllerT>(aPagina);
        page->SetHost(&host);
        // As the wizard does it: the process displays, then the page is
        // activated.
        page->display(aCode, &definitie, anObject);
        page->Activate();
        return *page;
    }
    BeleggingProfielGeneriekViewPlaneT &p() { return page->Plane(); }
    QComboBox *combo(int aSlot) { return p().getForm().vak(aSlot).combo; }
    void antwoord(int aSlot, int aKeuze)
    {
        p().getComboVoorBoxVraag(aSlot)->SetItemIndex(aKeuze);
    }

    BpgHostT host;
    ScriptedDialogServiceT dialogs;
    BeleggingsProfielDataT definitie = bpgProefDefinitie(8);
    GemengdeVerzekeringDataT polis;
    std::unique_ptr<BeleggingProfielGeneriekPageControllerT> page;
};

TEST_F(ProfielPagina, TheFirstPageShowsSevenQuestionsWithTheirAnswers)
{
    polis.AntwoordenRisicoProfiel.setValue(QStringLiteral("K2=3#K1=x#"));
    definitie.Vragen[1].RestVraag = QStringLiteral("(meer dan een antwoord kan)");
    definitie.Vragen[2].AntwoordVerplicht = false;
    open(1, &polis);
    EXPECT_EQ(p().getPageCode(), QStringLiteral("BPG.1"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("Beleggersprofiel Polder Leven"));
    EXPECT_EQ(p().DescriptionCaption->GetCaption(), QStringLiteral("Invullen van het beleggersprofiel van Polder Leven"));
    EXPECT_EQ(p().AlgemeneTekst->GetCaption(),
              QStringLiteral("Beantwoord a.u.b. onderstaande 7 vragen om uw beleggersprofiel te bepalen."));
    for (int slot = 0; slot < 7; ++slot)
        EXPECT_TRUE(p().getPanelVoorVraag(slot)->GetVisible()) << slot;
    EXPECT_EQ(p().getForm().vak(0).groep->title(), QStringLiteral("  1  Vraag over beleggen 1?  "));
    EXPECT_EQ(combo(0)->count(), 4);
    EXPECT_EQ(combo(0)->itemText(0), QString());
    EXPECT_EQ(combo(0)->itemText(2), QStringLiteral("b) Antwoord 2"));
    EXPECT_EQ(combo(0)->currentIndex(), 0) << "not a number: not answered";
    EXPECT_EQ(combo(1)->currentIndex(), 3);
    EXPECT_TRUE(p().getLabelVoorVraag(1)->GetVisible());
    EXPECT_EQ(p().getLabelVoorVraag(1)->GetCaption(), QStringLiteral("(meer dan een antwoord kan)"));
    EXPECT_FALSE(p().getLabelVoorVraag(0)->GetVisible());
    EXPECT_TRUE(p().getComboVoorBoxVraag(0)->IsHighlighted()) << "required";
    EXPECT_FALSE(p().getComboVoorBoxVraag(2)->IsHighlighted());
    EXPECT_FALSE(p().btnInfo->GetVisible());
    EXPECT_FALSE(p().FondsPanel->GetVisible());
}

TEST_F(ProfielPagina, TheSecondPageOfEightQuestionsHoldsOne)
{
    open(2, &polis);
    EXPECT_EQ(p().AlgemeneTekst->GetCaption(),
              QStringLiteral("Beantwoord a.u.b. onderstaande 1 vragen om uw beleggersprofiel te bepalen."));
    EXPECT_TRUE(p().getPanelVoorVraag(0)->GetVisible());
    EXPECT_EQ(p().getForm().vak(0).groep->title(), QStringLiteral("  8  Vraag over beleggen 8?  "));
    for (int slot = 1; slot < 7; ++slot) {
        EXPECT_FALSE(p().getPanelVoorVraag(slot)->GetVisible()) << slot;
        EXPECT_FALSE(p().getPanelVoorVraag(slot)->GetEnabled()) << slot;
    }
    // Its check names the question by its place in the whole questionnaire.
    EXPECT_FALSE(page->Validate());
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("Vraag 8 moet nog beantwoord worden.")});
}

TEST_F(ProfielPagina, AnAnswerThatIsNoNumberLeavesARequiredQuestionOpen)
{
    definitie = bpgProefDefinitie(2);
    polis.AntwoordenRisicoProfiel.setValue(QStringLiteral("K1=x#K2=1#"));
    open(1, &polis);
    EXPECT_FALSE(page->Validate());
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("Vraag 1 moet nog beantwoord worden.")});
    host.meldingen.clear();
    antwoord(0, 2);
    EXPECT_TRUE(page->Validate());
    EXPECT_TRUE(host.meldingen.isEmpty());
}

TEST_F(ProfielPagina, ARequiredQuestionWithoutAnAnswerListDoesNotHoldThePage)
{
    definitie = bpgProefDefinitie(2);
    definitie.Vragen[0].AntwoordType = 2;
    polis.AntwoordenRisicoProfiel.setValue(QStringLiteral("K2=1#"));
    open(1, &polis);
    EXPECT_FALSE(p().getComboVoorBoxVraag(0)->GetVisible());
    EXPECT_TRUE(page->Validate()) << host.meldingen.join('|').toStdString();
}

TEST_F(ProfielPagina, StoringWritesTheAnswersTheCodeAndTheProfile)
{
    definitie = bpgProefDefinitie(2);
    definitie.Profielen = {{QStringLiteral("Defensief"), 2, 2, 2}, {QStringLiteral("Neutraal"), 3, 4, 4}};
    open(1, &polis);
    antwoord(0, 2);
    antwoord(1, 1);
    page->store(&polis);
    EXPECT_EQ(polis.AntwoordenRisicoProfiel.getValue(), QStringLiteral("K1=2#K2=1#"));
    EXPECT_EQ(polis.BeleggingsProfielID.getValue(), QStringLiteral("PROEF"));
    EXPECT_EQ(polis.BeleggingProfiel.getValue(), 4);

    BeleggingsrekeningDataT rekening;
    open(1, &rekening);
    antwoord(0, 1);
    antwoord(1, 1);
    page->store(&rekening);
    EXPECT_EQ(rekening.AntwoordenRisicoProfiel.getValue(), QStringLiteral("K1=1#K2=1#"));
    EXPECT_EQ(rekening.BeleggingsProfielID.getValue(), QStringLiteral("PROEF"));
    EXPECT_EQ(rekening.BeleggingProfiel.getValue(), 2);

    HypotheekBerekeningItemDataT berekening;
    open(1, &berekening);
    antwoord(0, 3);
    antwoord(1, 1);
    page->store(&berekening);
    EXPECT_EQ(berekening.AntwoordenRisicoProfiel.getValue(), QStringLiteral("K1=3#K2=1#"));
    EXPECT_EQ(berekening.BeleggingProfiel.getValue(), 4);
}

struct BpgWeigeringGevalT
{
    const char *sleutel;
    int antwoord;
    const char *begin; // the message starts so; empty: the page passes
};

class ProfielWeigering : public ProfielPagina, public ::testing::WithParamInterface<BpgWeigeringGevalT>
{
};

TEST_P(ProfielWeigering, SomeAnswersRefuseTheProduct)
{
    const BpgWeigeringGevalT &g = GetParam();
    definitie = bpgProefDefinitie(2);
    definitie.Vragen[0].VraagGUID = QString::fromLatin1(g.sleutel);
    polis.AntwoordenRisicoProfiel.setValue(QStringLiteral("%1=%2#K2=1#").arg(QString::fromLatin1(g.sleutel)).arg(g.antwoord));
    open(1, &polis);
    const bool verwacht = *g.begin == 0;
    EXPECT_EQ(page->Validate(), verwacht);
    if (verwacht) {
        EXPECT_TRUE(host.meldingen.isEmpty());
    } else {
        ASSERT_EQ(host.meldingen.size(), 1);
        EXPECT_TRUE(host.meldingen[0].startsWith(QString::fromUtf8(g.begin))) << host.meldingen[0].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Regels, ProfielWeigering,
    ::testing::Values(BpgWeigeringGevalT{"ING1A", 1, "U heeft op vraag 1 een dusdanig antwoord gegeven dat ING Bank"},
                      BpgWeigeringGevalT{"ing1a", 3, "U heeft op vraag 1"}, BpgWeigeringGevalT{"ING1A", 2, ""},
                      BpgWeigeringGevalT{"AEGVBW1", 1,
                                      "Door de relatief korte looptijd die u voor ogen heeft, ligt in uw geval sparen "
                                      "meer voor de hand dan beleggen.\rDe AEGON Verzekeren&Beleggen"},
                      BpgWeigeringGevalT{"AEGVBW1", 2, ""},
                      BpgWeigeringGevalT{"AEGLEV1", 1, "Door de relatief korte looptijd die u voor ogen heeft, ligt in "
                                                    "uw geval sparen meer voor de hand.\rDe AEGON LevenHypotheek"},
                      BpgWeigeringGevalT{"K1", 1, ""}));

TEST_F(ProfielPagina, AnAbnGrowthAccountWithANeutralProfileIsRefused)
{
    definitie = bpgProefDefinitie(3);
    BeleggingsrekeningDataT rekening;
    rekening.Product.setValue(QStringLiteral("AAKG"));
    rekening.AntwoordenRisicoProfiel.setValue(QStringLiteral("K1=2#K2=2#K3=2#"));
    open(1, &rekening, QStringLiteral("AAKG"));
    EXPECT_FALSE(page->Validate());
    ASSERT_EQ(host.meldingen.size(), 1);
    EXPECT_TRUE(host.meldingen[0].startsWith(QStringLiteral("Volgens het Beleggersprofiel Hypotheken")));
    // Another profile passes.
    host.meldingen.clear();
    antwoord(0, 3);
    antwoord(1, 3);
    EXPECT_TRUE(page->Validate());
}

TEST_F(ProfielPagina, AnObjectOfAnotherClassIsRefused)
{
    RisicoVerzekeringDataT risico;
    try {
        open(1, &risico);
        FAIL() << "no exception";
    } catch (const BeleggingProfielGeneriekE &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Data van onjuist type (") + risico.className()
                                   + QStringLiteral(") in BeleggingProfielGeneriekPageControllerT.display"));
        EXPECT_FALSE(risico.className().isEmpty());
    }
    open(1, &polis);
    try {
        page->store(&risico);
        FAIL() << "no exception";
    } catch (const BeleggingProfielGeneriekE &e) {
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("in BeleggingProfielGeneriekPageControllerT.store")));
    }
}

TEST_F(ProfielPagina, WithoutAnObjectOnlyTheMessageIsShown)
{
    open(1, nullptr);
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("Zowel Beldata als GemVerzData als Scenario is nil in "
                                                         "BeleggingProfielGeneriekPageControllerT.DoDisplay")});
    EXPECT_TRUE(p().AlgemeneTekst->GetCaption().isEmpty());
    EXPECT_TRUE(p().TitleCaption->GetCaption().isEmpty());
}

TEST_F(ProfielPagina, TheInfoButtonOnlyForTheIngArrangementOfACalculation)
{
    HypotheekBerekeningItemDataT berekening;
    berekening.ArrangementId.setValue(QStringLiteral("INGVPH2"));
    open(1, &berekening);
    EXPECT_TRUE(p().btnInfo->GetVisible());
    p().btnInfo->Click();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_TRUE(dialogs.texts()[0].startsWith(QStringLiteral("Dit beleggingsprofiel moet worden opgesteld")));
    EXPECT_TRUE(dialogs.texts()[0].endsWith(QStringLiteral("(\"Extra lenen om te beleggen\" staat aan)")));
    berekening.ArrangementId.setValue(QStringLiteral("INGVPH"));
    open(1, &berekening);
    EXPECT_FALSE(p().btnInfo->GetVisible());
}

TEST_F(ProfielPagina, TheFundPanelFollowsTheLastQuestionForTheAegonCodes)
{
    definitie = bpgProefDefinitie(3);
    for (const char *code : {"AEGLEV", "AEGVBW"}) {
        open(1, &polis, QString::fromLatin1(code));
        EXPECT_TRUE(p().FondsPanel->GetVisible()) << code;
        auto *stapel = p().getForm().PanelAEGONfondsvraag->parentWidget()->layout();
        EXPECT_EQ(stapel->indexOf(p().getForm().PanelAEGONfondsvraag),
                  stapel->indexOf(p().getForm().vak(2).panel) + 1);
    }
    open(1, &polis, QStringLiteral("AEGLEVX"));
    EXPECT_FALSE(p().FondsPanel->GetVisible());
}

// The demonstration questionnaires of the product database.
class ProfielDemonstratie : public ::testing::TestWithParam<const char *>
{
};

TEST_P(ProfielDemonstratie, EachProfileCodeHasAQuestionnaire)
{
    BeleggingsProfielDataT d;
    ASSERT_TRUE(d.Load(QString::fromLatin1(GetParam()), sharedTestProductDb()));
    EXPECT_EQ(d.getAantalVragen(), 3);
    EXPECT_EQ(d.getAantalProfielen(), 3);
    EXPECT_TRUE(d.MaatschappijNaam.startsWith(QStringLiteral("Demonstratie")));
    for (const BeleggingsProfielVraagDataT &v : d.Vragen)
        EXPECT_EQ(v.getAantalAntwoorden(), 3);
    // The most offensive answers reach the last profile.
    bpgKies(d, {3, 3, 3});
    EXPECT_EQ(BepaalBeleggingProfiel(d, QString::fromLatin1(GetParam())).nummer, 6);
    bpgKies(d, {1, 2, 3});
    EXPECT_GT(BepaalBeleggingProfiel(d, QString::fromLatin1(GetParam())).nummer, 0);
}

INSTANTIATE_TEST_SUITE_P(Codes, ProfielDemonstratie,
                         ::testing::Values("FORTIS", "INGMWH", "FALCON", "INTL", "AEGLEV", "AEGVBW", "DLVPMF", "ABN"));

} // namespace
