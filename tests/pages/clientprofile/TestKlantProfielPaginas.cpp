// The questionnaire on tab "Klantprofiel" of the advice wizard, on a real
// dossier: the choice page K.0 and what it lets through, the required
// answers and contradictions, and the question pages' own rules (these on
// the page alone, given a profile as the process gives it).

#include "tests/pages/PageTestSupport.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelRapportKeuzes.h"
#include "pages/clientprofile/KlantProfielKeuzePage.h"
#include "pages/clientprofile/KlantProfielPagina.h"
#include "pages/clientprofile/KlantProfielProces.h"
#include "ui/adapters/AdapterWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTemporaryDir>

using namespace page_test;

namespace {

constexpr int kK0 = kKeuzePagina;

class KlantProfielWizard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        w.extraStappen = [](HuidigeSituatieProcessControllerT &s) { AddKlantProfielStap(s); };
        w.dossier().KlantprofielActief.setValue(true);
        fGHF = EnvironmentInstellingenObjectT::getInstance().readBool(KlantProfielKeuzePageControllerT::kLidvanGHF,
                                                                      false);
    }
    void TearDown() override
    {
        w.close();
        EnvironmentInstellingenObjectT::getInstance().writeBool(KlantProfielKeuzePageControllerT::kLidvanGHF, fGHF);
    }

    KlantProfielNewDataT &profiel() { return w.hs().AlgemeneGegevens.getAnalyseAlgemeen().KlantProfielNew.getObject(); }
    KlantProfielDataT &oud() { return w.hs().AlgemeneGegevens.getAnalyseAlgemeen().KlantProfiel.getObject(); }

    void openK0()
    {
        w.openAndEnter(dmKlantprofiel);
        ASSERT_NE(keuze(), nullptr) << w.dialogs.texts().join('|').toStdString();
    }
    KlantProfielKeuzePageControllerT *keuze() { return w.page<KlantProfielKeuzePageControllerT>(); }
    KlantProfielPageNewControllerT *pagina() { return w.page<KlantProfielPageNewControllerT>(); }
    // The page shown: kK0, a page number, or -2 once the step was left.
    int huidige()
    {
        if (keuze())
            return kK0;
        return pagina() ? pagina()->Nummer() : -2;
    }
    // Forward until the page (at most through the whole questionnaire).
    void naar(int aPagina)
    {
        for (int i = 0; i < 40 && huidige() != aPagina && !w.leftTheStepOn(tabKlantProfiel); ++i)
            w.forward();
        ASSERT_EQ(huidige(), aPagina) << w.dialogs.texts().join('|').toStdString();
    }
    // The pages forward walks from here until the step is left (the wizard
    // asks to close the analysis, or shows another tab) or a page stays.
    QList<int> walk()
    {
        QList<int> paginas{huidige()};
        w.dialogs.clear();
        for (int i = 0; i < 40; ++i) {
            WizardPageControllerT *paginaVoor = w.wizard->CurrentPage();
            w.forward();
            if (w.leftTheStepOn(tabKlantProfiel) || w.wizard->CurrentPage() == paginaVoor)
                break;
            paginas << huidige();
        }
        return paginas;
    }
    static void kies(EnumerationControlAdapterT &aKeuze, int aWaarde)
    {
        aKeuze.SetValue(aWaarde);
        ASSERT_FALSE(aKeuze.IsEmpty()) << aWaarde << " is not offered";
        aKeuze.DoChange();
    }

    PageWizardT w;

private:
    bool fGHF = false;
};

TEST_F(KlantProfielWizard, BothBoxesUncheckedWalkOnlyK0)
{
    openK0();
    KlantKeuzeProfielViewPlaneT &p = keuze()->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("K.0"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Klantprofiel"));
    EXPECT_FALSE(p.Form().chkSkipKlantprofiel->isVisibleTo(&p.Form()));
    EXPECT_EQ(walk(), QList<int>{kK0});
}

TEST_F(KlantProfielWizard, TheStandardProfileShowsPage0AtOnceThenPage1ThenTheTickedThemes)
{
    openK0();
    KlantKeuzeProfielViewPlaneT &p = keuze()->Plane();
    w.tick(*p.KlantprofielNew, true);
    // Stored at once: the process lets page 0 through before the page is left.
    EXPECT_TRUE(oud().KlantProfielOnNew.getValue());
    w.forward();
    ASSERT_EQ(huidige(), 0);
    EXPECT_EQ(pagina()->Plane().getPageCode(), QStringLiteral("KN.1.0"));
    EXPECT_TRUE(profiel().Algemeen.getValue()) << "page 0 shown";
    w.tick(*pagina()->Plane().Vinkje(QStringLiteral("chkRisicobereidheid")), true);
    EXPECT_TRUE(profiel().Risicobereidheid.getValue()) << "stored at once";
    profiel().Algemeen1Vraag1.setValue(0);
    profiel().Algemeen1Vraag2.setValue(7);
    profiel().RisicoVraag1.setValue(1);
    profiel().RisicoVraag2.setValue(5);
    profiel().RisicoVraag3.setValue(9);
    profiel().RisicoVraag4.setValue(14);
    EXPECT_EQ(walk(), (QList<int>{0, 1, 7, 8}));
    EXPECT_GT(w.saves, 0) << "each page left is saved in the advice wizard";
}

TEST_F(KlantProfielWizard, TheSelfComposedProfileWalksK0Page29AndPage30)
{
    openK0();
    KlantKeuzeProfielViewPlaneT &p = keuze()->Plane();
    w.tick(*p.KlantprofielNew, true);
    w.tick(*p.KlantprofielVrij, true);
    EXPECT_FALSE(p.KlantprofielNew->GetValue()) << "the two profiles exclude each other";
    EXPECT_TRUE(profiel().KlantprofielVrij.getValue());
    EXPECT_TRUE(oud().KlantprofielVrij.getValue());
    EXPECT_FALSE(oud().KlantProfielOnNew.getValue());
    EXPECT_EQ(walk(), (QList<int>{kK0, 29, 30}));
}

TEST_F(KlantProfielWizard, AnEarlierSkipIsLoadedIntoTheHiddenBoxAndWalksOnlyK0)
{
    oud().KlantProfielOnNew.setValue(true);
    oud().KlantProfielKeuze.setValue(true);
    profiel().Doelstellingen.setValue(true);
    openK0();
    EXPECT_TRUE(keuze()->Plane().SkipKlantprofiel->GetValue());
    EXPECT_EQ(walk(), QList<int>{kK0});
    EXPECT_TRUE(profiel().KlantProfielKeuze.getValue());
}

TEST_F(KlantProfielWizard, WithoutAnActiveProfileTheDossierShowsOnlyTheChoiceAndThePfaTextOnTop)
{
    w.dossier().KlantprofielActief.setValue(false);
    oud().KlantProfielOnNew.setValue(true);
    w.dossier().getTijdelijkAdvies().RapportageAdvies.getObject().PFAAdviesInPFAVerwerken.setValue(1);
    openK0();
    TfrmKlantKeuzeProfiel &f = keuze()->Plane().Form();
    EXPECT_FALSE(f.pnlKlantprofiel->isVisibleTo(&f));
    EXPECT_TRUE(f.grpbxToelichtingInventarisatie->isVisibleTo(&f));
    EXPECT_EQ(f.grpbxToelichtingInventarisatie->y(), TfrmKlantKeuzeProfiel::kToelichtingBoven);
    EXPECT_EQ(walk(), QList<int>{kK0});
}

TEST_F(KlantProfielWizard, ThePfaGroupStandsBelowTheChoiceAndHidesWithoutPfaAdvice)
{
    w.dossier().getTijdelijkAdvies().RapportageAdvies.getObject().PFAAdviesInPFAVerwerken.setValue(1);
    openK0();
    TfrmKlantKeuzeProfiel &f = keuze()->Plane().Form();
    EXPECT_TRUE(f.pnlKlantprofiel->isVisibleTo(&f));
    EXPECT_EQ(f.grpbxToelichtingInventarisatie->y(), TfrmKlantKeuzeProfiel::kToelichtingOnderPaneel);
    w.type(*keuze()->Plane().PFATekst, QStringLiteral("Aanvulling van de klant"));
    w.forward();
    EXPECT_EQ(w.dossier().getTijdelijkAdvies().RapportageAdvies.getObject().PFATekstInleiding.getValue(),
              QStringLiteral("Aanvulling van de klant"));
    w.close();
    w.dossier().getTijdelijkAdvies().RapportageAdvies.getObject().PFAAdviesInPFAVerwerken.setValue(0);
    openK0();
    EXPECT_FALSE(keuze()->Plane().Form().grpbxToelichtingInventarisatie->isVisibleTo(&keuze()->Plane().Form()));
}

TEST_F(KlantProfielWizard, LeavingK0WithTheCodeOfConductUntickedWritesFalseToTheSetting)
{
    EnvironmentInstellingenObjectT::getInstance().writeBool(KlantProfielKeuzePageControllerT::kLidvanGHF, true);
    openK0();
    EXPECT_TRUE(keuze()->Plane().LidGHF->GetValue()) << "the setting checks the box";
    w.tick(*keuze()->Plane().LidGHF, false);
    w.forward();
    EXPECT_FALSE(
        EnvironmentInstellingenObjectT::getInstance().readBool(KlantProfielKeuzePageControllerT::kLidvanGHF, true));
    EXPECT_FALSE(profiel().LidGHF.getValue());
    EXPECT_FALSE(profiel().LidKHB.getValue());
}

class KlantProfielPagina7 : public KlantProfielWizard
{
protected:
    void SetUp() override
    {
        KlantProfielWizard::SetUp();
        oud().KlantProfielOnNew.setValue(true);
        profiel().Algemeen.setValue(true);
        profiel().Risicobereidheid.setValue(true);
        profiel().Algemeen1Vraag1.setValue(1);
        profiel().Algemeen1Vraag2.setValue(8);
    }
    void opPagina7(std::optional<int> aQ4)
    {
        if (aQ4)
            profiel().DoelstellingVraag1.setValue(*aQ4);
        openK0();
        naar(7);
    }
    EnumerationControlAdapterT &q(const char *aNaam) { return *pagina()->Plane().Keuze(QLatin1String(aNaam)); }
};

TEST_F(KlantProfielPagina7, AnUnansweredQuestionKeepsThePage)
{
    opPagina7(std::nullopt);
    kies(q("rgpQ1"), 1);
    w.dialogs.clear();
    w.forward();
    EXPECT_EQ(huidige(), 7);
    // Page 1's three questions come before: question 16 of the table is the
    // walk's fifth, and says so in its caption and its message.
    EXPECT_EQ(w.dialogs.texts(), QStringList{QStringLiteral("Vraag 5 is nog niet beantwoord")});
    auto *groep = qobject_cast<QGroupBox *>(pagina()->Plane().Widget(QStringLiteral("grpVraag16")));
    ASSERT_NE(groep, nullptr);
    EXPECT_EQ(groep->title(), QStringLiteral("5."));
}

TEST_F(KlantProfielPagina7, ContradictionsAreAskedAndNoKeepsThePage)
{
    opPagina7(1);
    kies(q("rgpQ1"), 0);
    kies(q("rgpQ2"), 4);
    kies(q("rgpQ3"), 8);
    w.dialogs.clear();
    w.dialogs.addAnswer(IDNO);
    w.forward();
    EXPECT_EQ(huidige(), 7);
    ASSERT_EQ(w.dialogs.count(), 1);
    EXPECT_EQ(w.dialogs.texts().front(),
              QStringLiteral("Het antwoord van vraag 4 is (mogelijk) tegenstrijdig met het antwoord van vraag 5\r\n\r\n"
                             "Het antwoord van vraag 4 (eerder beantwoord) is (mogelijk) tegenstrijdig met het antwoord "
                             "van vraag 5\r\n\r\n"
                             "Het antwoord van vraag 4 is (mogelijk) tegenstrijdig met het antwoord van vraag 6\r\n\r\n"
                             "Het antwoord van vraag 4 (eerder beantwoord) is (mogelijk) tegenstrijdig met het antwoord "
                             "van vraag 6\r\n\r\n"
                             "Wilt u dit negeren?"));
    EXPECT_TRUE(profiel().RisicoVraag1.isNull()) << "nothing stored while the page stays";
    w.dialogs.clear();
    w.dialogs.addAnswer(IDYES);
    w.forward();
    EXPECT_NE(huidige(), 7);
    EXPECT_EQ(profiel().RisicoVraag3.getValue(), 8);
}

// --- the pages on their own ------------------------------------------------------------------

class KlantProfielPagina : public ::testing::Test
{
protected:
    KlantProfielPageNewControllerT &open(int aNummer, HuidigeSituatieDataT *aSituatie = nullptr)
    {
        fPagina = MaakKlantProfielPagina(aNummer);
        fPagina->SetProfiel(&profiel, aSituatie);
        fPagina->Activate();
        return *fPagina;
    }
    KlantProfielNewViewPlaneT &plane() { return fPagina->Plane(); }
    BooleanControlAdapterT &box(const char *aNaam) { return *plane().Vinkje(QLatin1String(aNaam)); }
    EnumerationControlAdapterT &keuze(const char *aNaam) { return *plane().Keuze(QLatin1String(aNaam)); }
    bool actief(const char *aNaam) { return plane().Adapter(QLatin1String(aNaam))->GetEnabled(); }
    static void kies(EnumerationControlAdapterT &aKeuze, int aWaarde)
    {
        aKeuze.SetValue(aWaarde);
        aKeuze.DoChange();
    }
    static void w_tick(BooleanControlAdapterT &aBox)
    {
        aBox.SetValue(!aBox.GetValue());
        aBox.DoChange();
    }

    KlantProfielNewDataT profiel;
    std::unique_ptr<KlantProfielPageNewControllerT> fPagina;
};

TEST_F(KlantProfielPagina, RadioGroupsOfferTheirQuestionsAnswersInTableOrder)
{
    open(13);
    EXPECT_EQ(plane().getPageCode(), QStringLiteral("KN.13.0"));
    EXPECT_EQ(plane().DescriptionCaption->GetCaption(), QStringLiteral("Hypotheken"));
    auto *groep = qobject_cast<QGroupBox *>(plane().Widget(QStringLiteral("grpVraag28")));
    ASSERT_NE(groep, nullptr);
    EXPECT_EQ(groep->title(), QStringLiteral("28."));
    auto *radio = qobject_cast<TRadioGroup *>(plane().Widget(QStringLiteral("rgpQ1")));
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->items().size(), 4);
    EXPECT_EQ(radio->items().last(), QStringLiteral("Geen kapitaal opbouwen."));
}

// Each question's text stands whole on its page: its label is as high as
// its wrapped lines need, and as wide as its group gives it.
TEST_F(KlantProfielPagina, EveryQuestionsTextIsShownWhole)
{
    for (int nummer : kKlantProfielVolgorde) {
        if (nummer == 0 || nummer == 9 || nummer >= 26)
            continue;
        open(nummer);
        QWidget &form = plane().Form();
        form.resize(1000, 700);
        form.show();
        QApplication::processEvents();
        for (const KlantProfielVraagT &vraag : fPagina->Pagina().vragen) {
            if (vraag.nummer.isEmpty())
                continue;
            auto *label = qobject_cast<QLabel *>(plane().Widget(QStringLiteral("lblVraag") + vraag.nummer));
            ASSERT_NE(label, nullptr) << vraag.nummer.toStdString();
            EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                << "question " << vraag.nummer.toStdString() << " on page " << nummer;
            EXPECT_TRUE(label->visibleRegion().boundingRect().size() == label->size())
                << "question " << vraag.nummer.toStdString() << " on page " << nummer << ": "
                << label->visibleRegion().boundingRect().height() << " of " << label->height();
        }
        form.hide();
    }
}

// A client without a partner is asked of himself alone: no question he can
// answer speaks of a partner or of a joint income (7, 12 and 13 ask about
// the partner and are closed to him). With a partner the couple's wording
// stays.
TEST_F(KlantProfielPagina, ASingleClientsQuestionsSpeakOfHimAlone)
{
    HuidigeSituatieDataT alleen;
    alleen.AlgemeneGegevens.getAnalyseAlgemeen().BurgerlijkeStaat.setValue(2); // single
    ASSERT_FALSE(alleen.heeftPartner());
    HuidigeSituatieDataT samen;
    samen.AlgemeneGegevens.getAnalyseAlgemeen().BurgerlijkeStaat.setValue(0);
    ASSERT_TRUE(samen.heeftPartner());
    int bekeken = 0;
    for (int nummer : kKlantProfielVolgorde) {
        open(nummer, &alleen);
        for (const KlantProfielVraagT &vraag : fPagina->Pagina().vragen) {
            if (vraag.nummer.isEmpty() || vraag.nummer == QLatin1String("7") || vraag.nummer == QLatin1String("12")
                || vraag.nummer == QLatin1String("13"))
                continue;
            auto *label = qobject_cast<QLabel *>(plane().Widget(QStringLiteral("lblVraag") + vraag.nummer));
            ASSERT_NE(label, nullptr) << vraag.nummer.toStdString();
            EXPECT_FALSE(label->text().contains(QLatin1String("partner"), Qt::CaseInsensitive)
                         || label->text().contains(QLatin1String("gezamenlijk"), Qt::CaseInsensitive))
                << "question " << vraag.nummer.toStdString() << ": " << label->text().toStdString();
            ++bekeken;
        }
    }
    EXPECT_GT(bekeken, 50);

    struct GevalT
    {
        int pagina;
        const char *vraag;
        const char *alleenTekst;
    };
    const GevalT gevallen[] = {
        {18, "42", "Wat weet u van uw inkomenssituatie, als u arbeidsongeschikt wordt?"},
        {21, "50", "Wat weet u van uw inkomenssituatie, als u met pensioen gaat?"},
        {32, "67", "Bent u bereid het risico te nemen dat bij een lager inkomen van u wegens onvrijwillige "
                   "werkloosheid u toch de kosten van de financiering moet blijven opbrengen?"},
    };
    auto tekst = [this](const char *aVraag) {
        auto *label = qobject_cast<QLabel *>(plane().Widget(QStringLiteral("lblVraag") + QLatin1String(aVraag)));
        return label ? label->text() : QStringLiteral("(no label)");
    };
    for (const GevalT &g : gevallen) {
        open(g.pagina, &alleen);
        EXPECT_EQ(tekst(g.vraag), QString::fromUtf8(g.alleenTekst));
        open(g.pagina, &samen);
        EXPECT_TRUE(tekst(g.vraag).contains(QLatin1String("partner")))
            << "a couple keeps the partner in question " << g.vraag;
    }
}

TEST_F(KlantProfielPagina, CapitalNotBuiltDisablesQuestions35To39AndPage13ClearsQuestion29)
{
    profiel.Hypotheken2Vraag11.setValue(37);
    open(13);
    EXPECT_EQ(keuze("rgpQ2").GetValue(), 37);
    kies(keuze("rgpQ1"), 41);
    EXPECT_FALSE(actief("rgpQ2"));
    EXPECT_TRUE(keuze("rgpQ2").IsEmpty());
    EXPECT_TRUE(fPagina->Validate()) << "a disabled question is not required";
    fPagina->StorePage();
    EXPECT_TRUE(profiel.Hypotheken2Vraag11.isNull());
    open(15);
    EXPECT_TRUE(actief("rgpQ1"));
    EXPECT_FALSE(actief("rgpQ2"));
    EXPECT_FALSE(actief("rgpQ3"));
    kies(keuze("rgpQ1"), 12);
    EXPECT_TRUE(fPagina->Validate());
    open(16);
    for (const char *naam : {"rgpQ1", "edt1", "rgpQ2", "rgpQ3"})
        EXPECT_FALSE(actief(naam)) << naam;
    EXPECT_TRUE(fPagina->Validate());
}

TEST_F(KlantProfielPagina, Page16WarnsOnlyWhileQuestion39IsEnabled)
{
    profiel.VermogenVraag6.setValue(19);
    profiel.Hypotheken2Vraag10.setValue(35);
    ScriptedDialogServiceT dialogen;
    open(16);
    kies(keuze("rgpQ1"), 22);
    kies(keuze("rgpQ2"), 26);
    kies(keuze("rgpQ3"), 31);
    dialogen.addAnswer(IDNO);
    EXPECT_FALSE(fPagina->Validate());
    EXPECT_EQ(dialogen.count(), 1);
    profiel.Hypotheken2Vraag10.setValue(41);
    open(16);
    EXPECT_TRUE(fPagina->Validate());
    EXPECT_EQ(dialogen.count(), 1) << "no second warning";
}

TEST_F(KlantProfielPagina, KnowingNothingOfMortgagesDisablesQuestion23AndQuestion24NeedsItsOwnBox)
{
    profiel.Hypotheken2Vraag1.setValue(0);
    profiel.Hypotheken2Vraag5_2.setValue(true);
    open(11);
    kies(keuze("rgpQ1"), 9);
    for (const char *naam : {"chkAntwoord26_1", "chkAntwoord26_2", "chkAntwoord26_3", "chkAntwoord26_4"}) {
        EXPECT_FALSE(actief(naam)) << naam;
        EXPECT_FALSE(box(naam).GetValue()) << naam;
    }
    EXPECT_FALSE(fPagina->Validate()) << "question 24 has no box";
    w_tick(box("chkAntwoord27_2"));
    EXPECT_FALSE(actief("chkAntwoord27_4"));
    EXPECT_TRUE(fPagina->Validate());
}

TEST_F(KlantProfielPagina, TheLittleKnowledgeBoxClosesQuestion24)
{
    profiel.Hypotheken2Vraag1.setValue(2);
    open(11);
    kies(keuze("rgpQ1"), 7);
    EXPECT_TRUE(actief("chkAntwoord26_1"));
    w_tick(box("chkAntwoord26_4"));
    EXPECT_FALSE(actief("chkAntwoord26_1"));
    for (const char *naam : {"chkAntwoord27_1", "chkAntwoord27_2", "chkAntwoord27_3", "chkAntwoord27_4"})
        EXPECT_FALSE(actief(naam)) << naam;
    EXPECT_TRUE(fPagina->Validate());
}

TEST_F(KlantProfielPagina, AlleenstaandDisablesQuestions12And13WhileQuestion7FollowsTheSituation)
{
    HuidigeSituatieDataT situatie;
    situatie.AlgemeneGegevens.getAnalyseAlgemeen().BurgerlijkeStaat.setValue(0); // married
    ASSERT_TRUE(situatie.heeftPartner());
    profiel.Algemeen1Vraag1.setValue(0);
    profiel.InkomenVraag1.setValue(3);
    open(6, &situatie);
    for (const char *naam : {"rgpQ1", "edt1", "rgpQ2", "edt2", "edt3"})
        EXPECT_FALSE(actief(naam)) << naam;
    EXPECT_TRUE(fPagina->Validate());
    open(4, &situatie);
    EXPECT_TRUE(actief("edt1"));
    open(4, nullptr);
    EXPECT_FALSE(actief("edt1")) << "without a situation answer 1 says alone";
    profiel.Algemeen1Vraag1.setValue(1);
    open(6, &situatie);
    EXPECT_TRUE(actief("rgpQ1"));
    EXPECT_TRUE(actief("rgpQ2"));
}

TEST_F(KlantProfielPagina, AndersOnQuestion59ClearsAndDisablesTheOtherSix)
{
    profiel.NabestaandenVraag2_6.setValue(true);
    profiel.NabestaandenVraag2_2.setValue(true);
    open(24);
    w_tick(box("chkAntwoord61_7"));
    for (int i = 1; i <= 6; ++i) {
        const QByteArray naam = "chkAntwoord61_" + QByteArray::number(i);
        EXPECT_FALSE(box(naam.constData()).GetValue()) << naam.constData();
        EXPECT_FALSE(actief(naam.constData())) << naam.constData();
    }
}

TEST_F(KlantProfielPagina, ASelfComposedProfileDisablesEveryThemeBox)
{
    profiel.KlantprofielVrij.setValue(true);
    open(0);
    EXPECT_FALSE(actief("chkDoelstellingen"));
    EXPECT_FALSE(actief("chkDynamisch3"));
    EXPECT_FALSE(plane().Widget(QStringLiteral("lblWW"))->isEnabled());
    profiel.KlantprofielVrij.setValue(false);
    open(0);
    EXPECT_TRUE(actief("chkDoelstellingen"));
    EXPECT_TRUE(actief("chkHypotheken2"));
    // A dossier opened on its current situation only asks no mortgage questions.
    HuidigeSituatieDataT situatie;
    situatie.startKeuze = 3;
    open(0, &situatie);
    EXPECT_FALSE(actief("chkHypotheken2"));
    EXPECT_FALSE(plane().Widget(QStringLiteral("lblHypotheken2"))->isEnabled());
    EXPECT_TRUE(actief("chkPensioen"));
}

TEST_F(KlantProfielPagina, StoringPage1WritesTheMaritalStatus)
{
    open(1);
    kies(keuze("rgpQ1"), 11);
    fPagina->StorePage();
    EXPECT_EQ(profiel.Algemeen1Vraag1.getValue(), 11);
    EXPECT_EQ(profiel.BurgerlijkeStaat.getValue(), -1);
    kies(keuze("rgpQ1"), 0);
    fPagina->StorePage();
    EXPECT_EQ(profiel.BurgerlijkeStaat.getValue(), 0);
}

TEST_F(KlantProfielPagina, AnEmptyEditStoresAnEmptyField)
{
    profiel.DoelstellingVraag3.setValue(QStringLiteral("67"));
    open(3);
    EXPECT_EQ(plane().Tekst(QStringLiteral("edt3"))->GetText(), QStringLiteral("67"));
    plane().Tekst(QStringLiteral("edt3"))->SetText(QString());
    fPagina->StorePage();
    EXPECT_TRUE(profiel.DoelstellingVraag3.isNull());
}

// Question 40's amount ("Ja, namelijk €") reads with its thousands points
// once typed, and an amount stored without them is shown with them; a text
// that is no amount stays as the adviser wrote it.
TEST_F(KlantProfielPagina, Question40sAmountReadsWithThousandsPoints)
{
    profiel.VermogenVraag11a.setValue(QStringLiteral("25000"));
    open(17);
    StringControlAdapterT *bedrag = plane().Tekst(QStringLiteral("edt1"));
    ASSERT_NE(bedrag, nullptr);
    EXPECT_EQ(bedrag->GetText(), QStringLiteral("25.000"));

    auto *edit = qobject_cast<QLineEdit *>(plane().Widget(QStringLiteral("edt1")));
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("125000"));
    emit edit->editingFinished();
    EXPECT_EQ(edit->text(), QStringLiteral("125.000"));
    fPagina->StorePage();
    EXPECT_EQ(profiel.VermogenVraag11a.getValue(), QStringLiteral("125.000"));
}

TEST(KlantProfielBedrag, AmountsGetTheirPointsOtherTextsStay)
{
    const std::pair<const char *, const char *> gevallen[] = {
        {"25000", "25.000"},          {"\u20ac 25000", "25.000"},      {"25.000", "25.000"},
        {"1250000", "1.250.000"},     {"25000,5", "25.000,50"},        {"25000,00", "25.000"},
        {" 980 ", "980"},             {"0", "0"},                      {"", ""},
        {"ongeveer 25000", "ongeveer 25000"}, {"25.00", "25.00"},      {"2.5000", "2.5000"},
        {"25000 en later meer", "25000 en later meer"},
    };
    for (const auto &[tekst, verwacht] : gevallen)
        EXPECT_EQ(KlantProfielBedragTekst(QString::fromUtf8(tekst)), QString::fromUtf8(verwacht)) << tekst;
}

// --- page 9 ----------------------------------------------------------------------------------

TEST_F(KlantProfielPagina, AFourthFormUnchecksTheFirstAndThePicturesShowTheOtherThree)
{
    QTemporaryDir map;
    fPagina = std::make_unique<KlantProfielPageNew9ControllerT>(map.path());
    fPagina->SetProfiel(&profiel, nullptr);
    fPagina->Activate();
    auto &p9 = static_cast<KlantProfielNewView9PlaneT &>(plane());
    EXPECT_EQ(p9.Bestanden().size(), 8);
    for (const char *vorm : {"chkVorm1", "chkVorm3", "chkVorm5", "chkVorm7"})
        w_tick(box(vorm));
    EXPECT_FALSE(box("chkVorm1").GetValue());
    QStringList getoond;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(p9.Image(i)->isVisibleTo(&p9.Form())) << i;
        EXPECT_FALSE(p9.Image(i)->pixmap().isNull()) << "installed from the program's own drawing";
        getoond << p9.Image(i)->property("bestand").toString();
    }
    EXPECT_EQ(getoond, (QStringList{"kp1_bl.bmp", "kp3_bl.bmp", "kp5_bl.bmp"}));
    EXPECT_TRUE(QFileInfo::exists(QDir(map.path()).filePath(QStringLiteral("kp5_bl.bmp"))));
    // Spaced evenly over the group.
    const int ruimte = p9.Image(0)->x();
    EXPECT_EQ(p9.Image(1)->x(), ruimte + p9.Image(0)->width() + ruimte);
    EXPECT_EQ(KlantProfielNewView9PlaneT::Posities(620, {180, 180, 180}), (std::array<int, 3>{20, 220, 420}));
    EXPECT_EQ(KlantProfielNewView9PlaneT::Posities(101, {30, 30, 30}), (std::array<int, 3>{2, 34, 66}));
}

TEST_F(KlantProfielPagina, AMissingPictureLeavesItsBoxEmptyAndThePageWorks)
{
    QTemporaryDir map;
    // A file where the folder should be: nothing can be read or installed.
    const QString geenMap = QDir(map.path()).filePath(QStringLiteral("bestand"));
    QFile bestand(geenMap);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.close();
    fPagina = std::make_unique<KlantProfielPageNew9ControllerT>(geenMap);
    fPagina->SetProfiel(&profiel, nullptr);
    fPagina->Activate();
    auto &p9 = static_cast<KlantProfielNewView9PlaneT &>(plane());
    EXPECT_TRUE(p9.Plaatjes().at(1).isNull());
    w_tick(box("chkVorm3"));
    EXPECT_TRUE(p9.Image(0)->isVisibleTo(&p9.Form()));
    EXPECT_TRUE(p9.Image(0)->pixmap().isNull());
    EXPECT_TRUE(fPagina->Validate());
}

TEST_F(KlantProfielPagina, Page9WithoutAFormIsNotLeft)
{
    fPagina = std::make_unique<KlantProfielPageNew9ControllerT>(QDir::tempPath());
    fPagina->SetProfiel(&profiel, nullptr);
    fPagina->Activate();
    EXPECT_FALSE(fPagina->Validate());
}

} // namespace
