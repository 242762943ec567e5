// The savings-report pages BR.h and BR.wv and what they share: how each kind
// of control stands for a value of the savings report (one table of cases
// per kind), the premium date stamps, licence plates, and each page's rules
// and checks, reached in the advice wizard from the savings main page.

#include "tests/pages/PageTestSupport.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/BespaarRapport.h"
#include "model/ModelLosseProducten.h"
#include "modules/savingscheck/BespaarRapportAanmaken.h"
#include "modules/savingscheck/BesparenProcess.h"
#include "modules/savingscheck/BesparenSpecificatie.h"
#include "modules/savingscheck/BespaarRapportHuis.h"
#include "modules/savingscheck/BespaarRapportWoonVerzekering.h"
#include "modules/savingscheck/BespaarRapportTriplePlay.h"
#include "modules/savingscheck/BespaarRapportVoertuig.h"
#include "ui/adapters/AdapterWidgets.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/DravelinControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace bespaar_rapport_test {

using page_test::PageWizardT;

// ---- the encodings, on a bare form -------------------------------------------

// One control of each kind on a form of its own, bound to element 3.
class Binding : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *form = new TbaseForm;
        auto *laag = new QVBoxLayout(form->referentiePanel());
        auto voeg = [&](QWidget *w, const char *aNaam) {
            w->setObjectName(QString::fromLatin1(aNaam));
            laag->addWidget(w);
        };
        voeg(new QRadioButton(QStringLiteral("Ja")), "rbJa");
        auto *nee = new QRadioButton(QStringLiteral("Nee"));
        voeg(nee, "rbNee");
        voeg(new QCheckBox, "chkVink");
        voeg(new QCheckBox, "chkAdapter");
        auto *lijst = new QComboBox;
        lijst->addItems({QStringLiteral("ontworpen")});
        voeg(lijst, "cmbLijst");
        auto *bedrag = new TEuroControlEx;
        bedrag->setDecimals(2);
        voeg(bedrag, "edtBedrag");
        auto *geheel = new TNumericEditEx;
        geheel->setDecimals(0);
        voeg(geheel, "edtGeheel");
        voeg(new QLineEdit, "edtTekst");
        voeg(new QPlainTextEdit, "memTekst");
        voeg(new TDateEdit, "edtDatum");
        view = std::make_unique<ViewPlaneT>(form, true, QStringLiteral("TEST"));
    }
    std::unique_ptr<BespaarBindingT> bind(const char *aControl, BespaarVeldSoortT aSoort, int aLijst = 0,
                                          const char *aTweede = nullptr)
    {
        return MaakBespaarBinding(BespaarVeldT{aControl, 3, aSoort, aLijst, aTweede}, *view->Form(), *view);
    }
    template <class W> W *get(const char *aNaam) const
    {
        return view->Form()->findChild<W *>(QString::fromLatin1(aNaam));
    }
    // Fills the binding from a stored text and writes it back.
    QString heenEnWeer(BespaarBindingT &aBinding, const QString &aOpgeslagen)
    {
        BespaarRapportXML in;
        in.SetValue(3, aOpgeslagen);
        aBinding.Vul(in);
        BespaarRapportXML uit;
        aBinding.Schrijf(uit);
        return uit.getText(3);
    }

    std::unique_ptr<ViewPlaneT> view;
};

TEST_F(Binding, RadioPair)
{
    auto b = bind("rbJa", BespaarVeldSoortT::RadioPaar, 0, "rbNee");
    struct CaseT
    {
        QString opgeslagen;
        bool vooraf; // the first button checked before filling
        bool ja, nee;
        QString geschreven;
    };
    const CaseT cases[] = {
        {QString(), false, false, false, QStringLiteral("0")}, // empty: as designed
        {QStringLiteral("0"), false, false, false, QStringLiteral("0")},
        {QStringLiteral("1"), false, true, false, QStringLiteral("1")},
        {QStringLiteral("2"), false, false, true, QStringLiteral("2")},
        {QStringLiteral("2"), true, false, true, QStringLiteral("2")},
        // No answer stored: neither, whatever the pair showed before.
        {QStringLiteral("0"), true, false, false, QStringLiteral("0")},
        {QStringLiteral("3"), true, false, false, QStringLiteral("0")},
        {QStringLiteral("x"), false, false, false, QStringLiteral("0")},
    };
    for (const CaseT &c : cases) {
        b->Ontwerp();
        get<QRadioButton>("rbJa")->setChecked(c.vooraf);
        EXPECT_EQ(heenEnWeer(*b, c.opgeslagen), c.geschreven) << c.opgeslagen.toStdString();
        EXPECT_EQ(get<QRadioButton>("rbJa")->isChecked(), c.ja) << c.opgeslagen.toStdString();
        EXPECT_EQ(get<QRadioButton>("rbNee")->isChecked(), c.nee) << c.opgeslagen.toStdString();
    }
}

TEST_F(Binding, CheckBoxesPlainAndWithAdapter)
{
    for (const auto &[naam, soort] : {std::pair{"chkVink", BespaarVeldSoortT::Vink},
                                      std::pair{"chkAdapter", BespaarVeldSoortT::VinkAdapter}}) {
        auto b = bind(naam, soort);
        struct CaseT
        {
            QString opgeslagen;
            bool vooraf;
            bool aan;
        };
        const CaseT cases[] = {
            {QString(), true, true}, // empty: left as it is
            {QStringLiteral("1"), false, true},
            {QStringLiteral("0"), true, false},
            {QStringLiteral("2"), true, false},
            {QStringLiteral("ja"), true, false}, // no number unchecks
        };
        for (const CaseT &c : cases) {
            get<QCheckBox>(naam)->setChecked(c.vooraf);
            EXPECT_EQ(heenEnWeer(*b, c.opgeslagen), c.aan ? QStringLiteral("1") : QStringLiteral("0"))
                << naam << " " << c.opgeslagen.toStdString();
            EXPECT_EQ(get<QCheckBox>(naam)->isChecked(), c.aan);
        }
    }
    EXPECT_NE(view->getControlCount(), 0); // the adapter's check box was registered
}

TEST_F(Binding, ChoiceListTakesTheRecordsListAndRefusesWhatIsNoPosition)
{
    auto b = bind("cmbLijst", BespaarVeldSoortT::Keuze, 1);
    auto *lijst = get<QComboBox>("cmbLijst");
    ASSERT_EQ(lijst->count(), 4);
    EXPECT_EQ(lijst->itemText(3), QStringLiteral("Jaar"));
    EXPECT_EQ(lijst->currentIndex(), -1);
    const std::pair<QString, int> cases[] = {
        {QString(), -1}, {QStringLiteral("-1"), -1}, {QStringLiteral("x"), -1},
        {QStringLiteral("4"), -1}, {QStringLiteral("2"), 2}, {QStringLiteral("0"), 0},
        {QStringLiteral("1,5"), -1},
    };
    for (const auto &[opgeslagen, index] : cases) {
        b->Ontwerp();
        EXPECT_EQ(heenEnWeer(*b, opgeslagen), QString::number(index)) << opgeslagen.toStdString();
        EXPECT_EQ(lijst->currentIndex(), index);
    }
}

TEST_F(Binding, AmountInThePinnedOrAnotherNumberForm)
{
    auto b = bind("edtBedrag", BespaarVeldSoortT::Bedrag);
    const std::pair<QString, QString> cases[] = {
        {QString(), QString()},                       // empty: the edit stays empty
        {QStringLiteral("abc"), QString()},           // no number: as designed
        {QStringLiteral("12,5"), QStringLiteral("12,5")},
        {QStringLiteral("12.5"), QStringLiteral("12,5")}, // a workstation's point form
        {QStringLiteral("1234,56"), QStringLiteral("1234,56")},
        {QStringLiteral("0"), QStringLiteral("0")},
    };
    for (const auto &[opgeslagen, geschreven] : cases) {
        b->Ontwerp();
        EXPECT_EQ(heenEnWeer(*b, opgeslagen), geschreven) << opgeslagen.toStdString();
    }
}

TEST_F(Binding, WholeNumberAsTypedTextOrAsValue)
{
    auto tekst = bind("edtGeheel", BespaarVeldSoortT::GeheelTekst);
    const std::pair<QString, QString> cases[] = {
        {QString(), QString()}, {QStringLiteral("1990"), QStringLiteral("1990")},
        {QStringLiteral("abc"), QString()}, {QStringLiteral("0"), QStringLiteral("0")},
    };
    for (const auto &[opgeslagen, geschreven] : cases) {
        tekst->Ontwerp();
        EXPECT_EQ(heenEnWeer(*tekst, opgeslagen), geschreven) << opgeslagen.toStdString();
    }
    auto waarde = bind("edtGeheel", BespaarVeldSoortT::GeheelGetal);
    waarde->Ontwerp();
    EXPECT_EQ(heenEnWeer(*waarde, QStringLiteral("12")), QStringLiteral("12"));
    BespaarRapportXML uit;
    waarde->Schrijf(uit);
    EXPECT_EQ(uit.Value(3).typeId(), QMetaType::Double);
    waarde->Ontwerp();
    EXPECT_EQ(heenEnWeer(*waarde, QString()), QString());
}

TEST_F(Binding, TextAndMemoKeepEveryCharacter)
{
    const QString tekst = QStringLiteral("regel één\r\nregel twee");
    auto memo = bind("memTekst", BespaarVeldSoortT::Tekst);
    EXPECT_EQ(heenEnWeer(*memo, tekst).remove(QLatin1Char('\r')), QString(tekst).remove(QLatin1Char('\r')));
    auto regel = bind("edtTekst", BespaarVeldSoortT::Tekst);
    EXPECT_EQ(heenEnWeer(*regel, QStringLiteral("Centraal Beheer")), QStringLiteral("Centraal Beheer"));
    EXPECT_EQ(heenEnWeer(*regel, QString()), QString());
}

TEST_F(Binding, DateIsWrittenInThePinnedFormAndReadInOthers)
{
    auto b = bind("edtDatum", BespaarVeldSoortT::Datum);
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("17-12-2026"), QStringLiteral("17-12-2026")},
        {QStringLiteral("2026-12-17"), QStringLiteral("17-12-2026")},
        {QStringLiteral("7-3-2026"), QStringLiteral("07-03-2026")},
        {QStringLiteral("17/12/2026"), QStringLiteral("17-12-2026")},
        {QStringLiteral("12/31/2026"), QStringLiteral("31-12-2026")}, // only month first can be meant
        {QStringLiteral("17.12.26"), QStringLiteral("17-12-2026")},
        {QStringLiteral("geen datum"), QString()},
        {QString(), QString()},
    };
    for (const auto &[opgeslagen, geschreven] : cases) {
        b->Ontwerp();
        EXPECT_EQ(heenEnWeer(*b, opgeslagen), geschreven) << opgeslagen.toStdString();
    }
    EXPECT_FALSE(BespaarRapportXML::AlsDatum(QStringLiteral("31-02-2026")).isValid());
    EXPECT_FALSE(BespaarRapportXML::AlsDatum(QStringLiteral("13/13/2026")).isValid());
}

// ---- the premium stamps ---------------------------------------------------------

class Stempel : public ::testing::Test
{
protected:
    static QVariant bedrag(double v) { return QVariant(v); }
    ScopedClockOverrideT klok{MakeDate(3, 2, 2026)};
};

TEST_F(Stempel, TheSameAmountKeepsTheChangedStampAnotherSetsIt)
{
    const BespaarStempelT &inboedel = BespaarRapportHuisPageControllerT::Stempels()[0];
    for (const QString &opgeslagen : {QStringLiteral("12,5"), QStringLiteral("12.5")}) {
        BespaarRapportXML r;
        r.SetValue(209, opgeslagen);
        r.SetValue(261, QStringLiteral("01-01-2026"));
        r.SetValue(273, QStringLiteral("01-12-2025"));
        EXPECT_FALSE(PasPremieStempelToe(r, inboedel, bedrag(12.5))) << opgeslagen.toStdString();
        EXPECT_EQ(r.getText(261), QStringLiteral("01-01-2026"));
        EXPECT_TRUE(PasPremieStempelToe(r, inboedel, bedrag(13)));
        EXPECT_EQ(r.getText(261), QStringLiteral("03-02-2026"));
        EXPECT_EQ(r.getText(273), QStringLiteral("01-12-2025"));
        // The rule stamps; the amount itself is written when the page is left.
        EXPECT_EQ(r.getText(209), opgeslagen);
        // An edit emptied over a held premium changed it.
        r.SetValue(261, QString());
        EXPECT_TRUE(PasPremieStempelToe(r, inboedel, QVariant(QString())));
        EXPECT_EQ(r.getText(261), QStringLiteral("03-02-2026"));
    }
}

TEST_F(Stempel, TheFirstPremiumSetsTheFirstStampOnceForControlsSharingIt)
{
    // The car's two premiums share one pair of stamps.
    const BespaarStempelT auto1{"edtHuidigePremie1", 37, 266, 278, true};
    const BespaarStempelT auto2{"edtHuidigePremie2", 56, 266, 278, true};
    BespaarRapportXML r;
    EXPECT_FALSE(PasPremieStempelToe(r, auto1, QVariant(QString()))); // nothing entered
    EXPECT_TRUE(r.getText(278).isEmpty());
    EXPECT_TRUE(PasPremieStempelToe(r, auto1, bedrag(40)));
    EXPECT_EQ(r.getText(278), QStringLiteral("03-02-2026"));
    ScopedClockOverrideT later(MakeDate(10, 2, 2026));
    EXPECT_FALSE(PasPremieStempelToe(r, auto1, bedrag(45)));
    EXPECT_FALSE(PasPremieStempelToe(r, auto2, bedrag(60)));
    EXPECT_EQ(r.getText(278), QStringLiteral("03-02-2026"));
    EXPECT_TRUE(r.getText(266).isEmpty());
}

TEST_F(Stempel, AnAmountOfZeroStampsOnTheHousePageOnly)
{
    const BespaarStempelT vasteLijn{"edtKostenVast", 87, 270, 282, false};
    struct CaseT
    {
        BespaarStempelT stempel;
        bool gestempeld;
    };
    const CaseT cases[] = {
        {BespaarRapportHuisPageControllerT::Stempels()[0], true},
        {BespaarRapportWoonVerzekeringPageControllerT::Stempels()[0], false},
        {BespaarRapportWoonVerzekeringPageControllerT::Stempels()[3], false},
        {vasteLijn, false},
    };
    for (const CaseT &c : cases) {
        BespaarRapportXML r;
        EXPECT_EQ(PasPremieStempelToe(r, c.stempel, bedrag(0)), c.gestempeld) << c.stempel.control;
        EXPECT_EQ(r.getText(c.stempel.eerste).isEmpty(), !c.gestempeld);
        r.SetValue(c.stempel.element, QStringLiteral("5"));
        EXPECT_EQ(PasPremieStempelToe(r, c.stempel, bedrag(0)), c.gestempeld) << c.stempel.control;
    }
}

// ---- the pages in the wizard ----------------------------------------------------

constexpr int dmBesparenMode = 8;

class Paginas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        w.extraStappen = [](HuidigeSituatieProcessControllerT &aSituatie) { AddBesparenStap(aSituatie); };
    }
    void zetRapport(const BespaarRapportXML &aRapport)
    {
        if (w.dossier().Besparingen.getCount() == 0)
            w.dossier().Besparingen.addNew();
        w.dossier().Besparingen.getItems(0).BespaarRapportXML.setValue(aRapport.ToXML());
    }
    BespaarRapportXML rapport() const
    {
        BespaarRapportXML r;
        r.FromXML(w.dossier().Besparingen.getItems(0).BespaarRapportXML.getValue());
        return r;
    }
    // The main page with "Besparen op vaste lasten", "Wonen" and the given
    // parts of it ticked, then forward.
    void naar(std::initializer_list<int> someDelen)
    {
        w.openAndEnter(dmBesparenMode);
        auto *hoofd = w.page<BesparenPageControllerT>();
        ASSERT_NE(hoofd, nullptr);
        auto &v = hoofd->Plane();
        PageWizardT::tick(*v.chkbxKostenLasten, true);
        PageWizardT::tick(*v.chkbxWonen, true);
        for (int deel : someDelen)
            PageWizardT::tick(*v.Rijen[deel].vink, true);
        w.forward();
    }
    // The main page with "Besparen op vaste lasten" and the given cost rows
    // ticked, then forward.
    void naarRijen(std::initializer_list<int> someRijen)
    {
        w.openAndEnter(dmBesparenMode);
        auto *hoofd = w.page<BesparenPageControllerT>();
        ASSERT_NE(hoofd, nullptr);
        auto &v = hoofd->Plane();
        PageWizardT::tick(*v.chkbxKostenLasten, true);
        for (int rij : someRijen)
            PageWizardT::tick(*v.Rijen[rij].vink, true);
        w.forward();
    }
    BespaarRapportAutoPageControllerT *autoPagina() const { return w.page<BespaarRapportAutoPageControllerT>(); }
    BespaarRapportMotorPageControllerT *motor() const { return w.page<BespaarRapportMotorPageControllerT>(); }
    BespaarRapportTriplePlayPageControllerT *tp() const { return w.page<BespaarRapportTriplePlayPageControllerT>(); }
    BespaarRapportHuisPageControllerT *huis() const { return w.page<BespaarRapportHuisPageControllerT>(); }
    BespaarRapportWoonVerzekeringPageControllerT *wv() const
    {
        return w.page<BespaarRapportWoonVerzekeringPageControllerT>();
    }
    template <class W, class P> static W *c(P *aPagina, const char *aNaam)
    {
        return aPagina->Plane().template Control<W>(QString::fromLatin1(aNaam));
    }
    static void klik(QRadioButton *aKnop) { aKnop->setChecked(true); }
    QString melding() const { return w.dialogs.texts().value(0); }
    // Forward from a report page to the last savings page BR.GD and on from
    // there: the page is left (stored) and the wizard asks to close the
    // analysis, which the test declines.
    bool verlaten()
    {
        w.dialogs.clear();
        w.forward();
        if (w.dialogs.count() == 0 && w.page<BespaarRapportAanmakenPageControllerT>())
            w.forward();
        return w.leftTheLastStep();
    }
    // The dossier opened again on the tab "Besparen" and forward from the
    // main page to the report page.
    void weerNaar()
    {
        w.openOnTab(dmBesparenMode, tabBesparen);
        ASSERT_NE(w.page<BesparenPageControllerT>(), nullptr);
        w.dialogs.clear();
        w.forward();
    }

    PageWizardT w{MakeDate(17, 12, 2026) + 0.4};
};

constexpr int kInboedel = 0, kAV = 1, kDRV = 2;

TEST_F(Paginas, TheHousePageFollowsTheMainPageAndWritesEveryValueOfAnEmptyReport)
{
    naar({kInboedel});
    BespaarRapportHuisPageControllerT *p = huis();
    ASSERT_NE(p, nullptr) << melding().toStdString();
    EXPECT_EQ(p->Plane().getPageCode(), QStringLiteral("BR.h"));
    EXPECT_EQ(p->Plane().TitleCaption->GetCaption(), QStringLiteral("Bespaar Rapport"));
    EXPECT_EQ(p->Plane().DescriptionCaption->GetCaption(), QStringLiteral("Specificatie Woonhuis en inboedel"));
    EXPECT_EQ(c<QComboBox>(p, "cmbInhoud")->itemText(3), QStringLiteral("Anders:           m³"));
    const QString tekst = p->GetData(true);
    BespaarRapportXML r;
    r.FromXML(tekst);
    for (const BespaarVeldT &veld : BespaarRapportHuisViewPlaneT::Velden()) {
        if (veld.soort == BespaarVeldSoortT::RadioPaar) {
            EXPECT_EQ(r.getText(veld.element), QStringLiteral("0")) << veld.control;
        }
        if (veld.soort == BespaarVeldSoortT::Keuze) {
            EXPECT_EQ(r.getText(veld.element), QStringLiteral("-1")) << veld.control;
        }
    }
    EXPECT_TRUE(tekst.contains(QStringLiteral("<Inhoud >-1</Inhoud >")));
    // Not this page's: left as they were.
    EXPECT_TRUE(r.getText(37).isEmpty());
    EXPECT_EQ(r.getText(74), QStringLiteral("1"));
}

TEST_F(Paginas, HouseValuablesNeedAnAmountAboveTheirLimit)
{
    naar({kInboedel});
    BespaarRapportHuisPageControllerT *p = huis();
    ASSERT_NE(p, nullptr);
    klik(c<QRadioButton>(p, "rbAudioJa"));
    FloatControlAdapterT *audio = p->Plane().Bedrag(QStringLiteral("edtAudio"));
    ASSERT_TRUE(audio->GetEnabled());
    PageWizardT::type(*audio, 12000);
    w.forward();
    EXPECT_EQ(melding(), QStringLiteral("Het bedrag bij Audiovisuele apparatuur moet groter dan € 12.000,- zijn."));
    EXPECT_EQ(huis(), p);
    PageWizardT::type(*audio, 12001);
    EXPECT_TRUE(verlaten()) << melding().toStdString();
    EXPECT_EQ(rapport().getText(25), QStringLiteral("1"));
    EXPECT_EQ(rapport().getText(140), QStringLiteral("12001"));
}

TEST_F(Paginas, HouseNoClearsWhatItGovernsOnly)
{
    naar({kInboedel});
    BespaarRapportHuisPageControllerT *p = huis();
    ASSERT_NE(p, nullptr);
    FloatControlAdapterT *sieraden = p->Plane().Bedrag(QStringLiteral("edtSieraden"));
    EXPECT_FALSE(sieraden->GetEnabled()); // unanswered
    klik(c<QRadioButton>(p, "rbSieradenJa"));
    PageWizardT::type(*sieraden, 8000);
    klik(c<QRadioButton>(p, "rbSieradenNee"));
    EXPECT_TRUE(sieraden->IsEmpty());
    EXPECT_FALSE(sieraden->GetEnabled());
    klik(c<QRadioButton>(p, "rbSieradenJa"));
    EXPECT_TRUE(sieraden->GetEnabled());
    EXPECT_TRUE(sieraden->IsEmpty());

    klik(c<QRadioButton>(p, "rbReisclaimJa"));
    klik(c<QRadioButton>(p, "rbSchadeJa"));
    c<QPlainTextEdit>(p, "memReisclaim")->setPlainText(QStringLiteral("Koffer gestolen"));
    c<QPlainTextEdit>(p, "memSchade")->setPlainText(QStringLiteral("Lekkage"));
    klik(c<QRadioButton>(p, "rbSchadeNee"));
    EXPECT_TRUE(c<QPlainTextEdit>(p, "memSchade")->toPlainText().isEmpty());
    EXPECT_FALSE(c<QPlainTextEdit>(p, "memSchade")->isEnabled());
    EXPECT_EQ(c<QPlainTextEdit>(p, "memReisclaim")->toPlainText(), QStringLiteral("Koffer gestolen"));
}

TEST_F(Paginas, HouseLoadedNoDisablesItsAmountAndAJaWithoutExplanationIsRefused)
{
    BespaarRapportXML r;
    r.SetValue(27, 2);
    r.SetValue(142, QStringLiteral("20000"));
    r.SetValue(29, 1);
    zetRapport(r);
    naar({kInboedel});
    BespaarRapportHuisPageControllerT *p = huis();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(c<QRadioButton>(p, "rbAntiekNee")->isChecked());
    EXPECT_FALSE(p->Plane().Bedrag(QStringLiteral("edtAntiek"))->GetEnabled());
    EXPECT_TRUE(c<QPlainTextEdit>(p, "memReisclaim")->isEnabled());
    w.forward();
    EXPECT_EQ(melding(), QStringLiteral("Indien bij schade claim Reis- annuleringsverzekernig met ja is beantwoord "
                                        "dient u de toelichting in te vullen."));
}

TEST_F(Paginas, HouseContentsPremiumNeedsATermAndIsStamped)
{
    naar({kInboedel});
    BespaarRapportHuisPageControllerT *p = huis();
    ASSERT_NE(p, nullptr);
    FloatControlAdapterT *premie = p->Plane().Bedrag(QStringLiteral("edtPremieInboedel"));
    PageWizardT::type(*premie, 0);
    premie->DoExit();
    EXPECT_EQ(p->Rapport()->getText(273), QStringLiteral("17-12-2026")); // 0 counts on this page
    EXPECT_TRUE(verlaten()) << melding().toStdString();
    ASSERT_EQ(rapport().getText(273), QStringLiteral("17-12-2026"));
    weerNaar();
    p = huis();
    ASSERT_NE(p, nullptr);
    premie = p->Plane().Bedrag(QStringLiteral("edtPremieInboedel"));
    w.dialogs.clear();
    PageWizardT::type(*premie, 0.01);
    premie->DoExit();
    w.forward();
    EXPECT_EQ(melding(), QStringLiteral("U dient nog bij inboedel de premie termijn in te vullen."));
    EXPECT_EQ(huis(), p);
    EXPECT_EQ(p->Rapport()->getText(261), QStringLiteral("17-12-2026")); // 0 became 0,01
}

TEST_F(Paginas, WithoutAPartnerThePartnersEmployerIsHiddenAndStillWrittenBack)
{
    BespaarRapportXML r;
    r.SetValue(33, QStringLiteral("Gemeente Zwolle"));
    zetRapport(r);
    naar({kInboedel});
    BespaarRapportHuisPageControllerT *p = huis();
    ASSERT_NE(p, nullptr);
    ASSERT_FALSE(p->HeeftPartner());
    EXPECT_TRUE(c<QLineEdit>(p, "edtWerkgPartner")->isHidden());
    EXPECT_TRUE(c<QLabel>(p, "lblWerkgPartner")->isHidden());
    EXPECT_FALSE(c<QLineEdit>(p, "edtWerkgClient")->isHidden());
    EXPECT_TRUE(verlaten()) << melding().toStdString();
    EXPECT_EQ(rapport().getText(33), QStringLiteral("Gemeente Zwolle"));
}

TEST_F(Paginas, HomeInsurancesShowTheGroupsChosenAndPassTheOthersThrough)
{
    BespaarRapportXML r;
    r.SetValue(102, QStringLiteral("Interpolis"));
    r.SetValue(103, QStringLiteral("7,5"));
    r.SetValue(151, 0);
    r.SetValue(127, QStringLiteral("Nationale-Nederlanden"));
    zetRapport(r);
    naar({kDRV});
    BespaarRapportWoonVerzekeringPageControllerT *p = wv();
    ASSERT_NE(p, nullptr) << melding().toStdString();
    EXPECT_EQ(p->Plane().getPageCode(), QStringLiteral("BR.wv"));
    EXPECT_EQ(p->Plane().DescriptionCaption->GetCaption(), QStringLiteral("Specificatie woonverzekeringen"));
    EXPECT_TRUE(c<QGroupBox>(p, "grpbxAansprakelijkheidsVerz")->isHidden());
    EXPECT_FALSE(c<QGroupBox>(p, "grpbxDoorloopReisVerz")->isHidden());
    EXPECT_TRUE(c<QGroupBox>(p, "grpbxOngevallenVerz")->isHidden());
    EXPECT_TRUE(c<QGroupBox>(p, "grpbxRechtbijstandsVerz")->isHidden());
    EXPECT_EQ(c<QComboBox>(p, "cmbDekkingRV")->itemText(2), QStringLiteral("Verkeer/consument/wonen/inkomen"));
    // "Reisrechtsbijstand" "Nee": the second "Reis" holds 2, the first keeps
    // the main page's flag.
    klik(c<QRadioButton>(p, "rbADReisNee"));
    EXPECT_TRUE(verlaten()) << melding().toStdString();
    const BespaarRapportXML na = rapport();
    EXPECT_EQ(na.getText(114), QStringLiteral("2"));
    EXPECT_EQ(na.getText(75), QStringLiteral("1"));
    EXPECT_EQ(na.getText(78), QStringLiteral("0"));
    EXPECT_EQ(na.getText(102), QStringLiteral("Interpolis"));
    EXPECT_EQ(na.getText(103), QStringLiteral("7,5"));
    EXPECT_EQ(na.getText(151), QStringLiteral("0"));
    EXPECT_EQ(na.getText(127), QStringLiteral("Nationale-Nederlanden"));
    EXPECT_TRUE(na.getText(262).isEmpty());
    // And it opens again with "Nee".
    weerNaar();
    ASSERT_NE(wv(), nullptr);
    EXPECT_TRUE(c<QRadioButton>(wv(), "rbADReisNee")->isChecked());
}

TEST_F(Paginas, CancellationUncheckedClearsItsAnswersAndBaggageNeedsTheOwnContribution)
{
    naar({kDRV});
    BespaarRapportWoonVerzekeringPageControllerT *p = wv();
    ASSERT_NE(p, nullptr);
    auto *annulering = dynamic_cast<BooleanControlAdapterT *>(p->Plane().Adapter(QStringLiteral("chkAnnVerz")));
    ASSERT_NE(annulering, nullptr);
    EXPECT_FALSE(c<TPanel>(p, "pnlAnnVHoger")->isEnabled());
    PageWizardT::tick(*annulering, true);
    EXPECT_TRUE(c<TPanel>(p, "pnlAnnVHoger")->isEnabled());
    EXPECT_EQ(ControlBackground(c<TPanel>(p, "pnlAnnVZaak")), QColor(0xC3, 0xDA, 0xF4));
    for (const char *ja : {"rbAnnVHogerJa", "rbAnnVLuxeJa", "rbAnnVHuisdierNee", "rbAnnVZaakJa"})
        klik(c<QRadioButton>(p, ja));
    PageWizardT::tick(*annulering, false);
    for (const char *knop : {"rbAnnVHogerJa", "rbAnnVLuxeJa", "rbAnnVHuisdierNee", "rbAnnVZaakJa"})
        EXPECT_FALSE(c<QRadioButton>(p, knop)->isChecked()) << knop;
    EXPECT_FALSE(c<TPanel>(p, "pnlAnnVLuxe")->isEnabled());
    PageWizardT::tick(*annulering, true);
    EXPECT_FALSE(c<QRadioButton>(p, "rbAnnVLuxeJa")->isChecked());

    PageWizardT::tick(*annulering, false);
    auto *bagage = dynamic_cast<BooleanControlAdapterT *>(p->Plane().Adapter(QStringLiteral("chkBagage")));
    PageWizardT::tick(*bagage, true);
    klik(c<QRadioButton>(p, "rbADGeldJa"));
    klik(c<QRadioButton>(p, "rbADHobbyNee"));
    w.forward();
    EXPECT_EQ(melding(), QStringLiteral("U heeft bij aanvullende dekking bagage niet aangegeven of u de vrijwillige "
                                        "bijdrage wilt gebruiken."));
    EXPECT_EQ(wv(), p);
    w.dialogs.clear();
    klik(c<QRadioButton>(p, "rbADBijdrageNee"));
    EXPECT_TRUE(verlaten()) << melding().toStdString();
    EXPECT_EQ(rapport().getText(107), QStringLiteral("1"));
    EXPECT_EQ(rapport().getText(108), QStringLiteral("2"));
    EXPECT_EQ(rapport().getText(122), QStringLiteral("0"));
    EXPECT_EQ(rapport().getText(123), QStringLiteral("0"));
}

TEST_F(Paginas, CarAssistanceBuildingYearZeroIsFilledAndThePlateGoesUpperCase)
{
    naar({kDRV});
    BespaarRapportWoonVerzekeringPageControllerT *p = wv();
    ASSERT_NE(p, nullptr);
    auto *hulp = dynamic_cast<BooleanControlAdapterT *>(p->Plane().Adapter(QStringLiteral("chkAutohulpVerz")));
    PageWizardT::tick(*hulp, true);
    w.forward();
    EXPECT_EQ(melding(), QStringLiteral("U heeft bij Autohulpverzekering geen bouwjaar ingevuld."));
    w.dialogs.clear();
    c<TNumericEditEx>(p, "edtAuVBouwjaar")->setValue(0);
    ASSERT_EQ(c<TNumericEditEx>(p, "edtAuVBouwjaar")->text(), QStringLiteral("0"));
    auto *kenteken = dynamic_cast<StringControlAdapterT *>(p->Plane().Adapter(QStringLiteral("edtAuVKenteken")));
    ASSERT_NE(kenteken, nullptr);
    PageWizardT::type(*kenteken, QStringLiteral("ab-12-cd"));
    kenteken->DoExit();
    EXPECT_EQ(kenteken->GetText(), QStringLiteral("AB-12-CD"));
    klik(c<QRadioButton>(p, "rbAuVAanhangerNee"));
    EXPECT_TRUE(verlaten()) << melding().toStdString();
    EXPECT_EQ(rapport().getText(116), QStringLiteral("0"));
    EXPECT_EQ(rapport().getText(117), QStringLiteral("AB-12-CD"));
}

TEST_F(Paginas, PremiumsAboveZeroAreStampedAndNeedATerm)
{
    naar({kAV});
    BespaarRapportWoonVerzekeringPageControllerT *p = wv();
    ASSERT_NE(p, nullptr);
    FloatControlAdapterT *premie = p->Plane().Bedrag(QStringLiteral("edtKostenAV"));
    PageWizardT::type(*premie, 0);
    premie->DoExit();
    EXPECT_TRUE(p->Rapport()->getText(274).isEmpty());
    EXPECT_TRUE(verlaten()) << melding().toStdString();
    EXPECT_TRUE(rapport().getText(274).isEmpty());
    weerNaar();
    p = wv();
    ASSERT_NE(p, nullptr);
    premie = p->Plane().Bedrag(QStringLiteral("edtKostenAV"));
    PageWizardT::type(*premie, 9.95);
    premie->DoExit();
    EXPECT_EQ(p->Rapport()->getText(262), QStringLiteral("17-12-2026"));
    w.dialogs.clear();
    w.forward();
    EXPECT_EQ(melding(), QStringLiteral("U dient nog bij de aansprakeljkheidsverzekering de premie termijn in te vullen."));
}

TEST_F(Paginas, AHiddenGroupsAnswersDoNotHoldTheAdviserOnThePage)
{
    // Baggage was ticked when travel was still chosen; now only liability is.
    BespaarRapportXML r;
    r.SetValue(107, 1);
    r.SetValue(106, QStringLiteral("30"));
    zetRapport(r);
    naar({kAV});
    BespaarRapportWoonVerzekeringPageControllerT *p = wv();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(c<QGroupBox>(p, "grpbxDoorloopReisVerz")->isHidden());
    EXPECT_TRUE(c<QCheckBox>(p, "chkBagage")->isChecked());
    EXPECT_TRUE(verlaten()) << melding().toStdString();
    EXPECT_EQ(rapport().getText(107), QStringLiteral("1"));
    EXPECT_EQ(rapport().getText(106), QStringLiteral("30"));
}

TEST_F(Paginas, TheMainPageShowsStampsAWorkstationWroteInItsOwnDateForm)
{
    BespaarRapportXML r;
    r.SetValue(103, QStringLiteral("10"));
    r.SetValue(151, 3);
    r.SetValue(262, QStringLiteral("2026-04-15"));
    r.SetValue(274, QStringLiteral("1/3/2026"));
    r.SetValue(209, QStringLiteral("10"));
    r.SetValue(273, QStringLiteral("2/3/26"));
    zetRapport(r);
    naar({kInboedel, kAV});
    ASSERT_NE(huis(), nullptr);
    w.back();
    auto *hoofd = w.page<BesparenPageControllerT>();
    ASSERT_NE(hoofd, nullptr);
    EXPECT_EQ(hoofd->Plane().Rijen[kAV].datum->GetCaption(), QStringLiteral("Aangepast op 15-04-2026"));
    EXPECT_EQ(hoofd->Plane().Rijen[kInboedel].datum->GetCaption(), QStringLiteral("Eerste aanpassing op 02-03-2026"));
}

TEST_F(Paginas, TheInformationButtonsShowTheirPiecesJoined)
{
    naar({kDRV});
    BespaarRapportWoonVerzekeringPageControllerT *p = wv();
    ASSERT_NE(p, nullptr);
    c<QPushButton>(p, "btnAnnVHoger")->click();
    EXPECT_EQ(melding(), QStringLiteral("Hogere vergoeding bij annulering voor aanvang van de reis of tussentijdse "
                                        "afbreking van de reis.\rTot maximaal € 3.000,-."));
    EXPECT_TRUE(BespaarRapportWoonVerzekeringPageControllerT::InfoTekst(QStringLiteral("btnAnnVLuxe"))
                    .endsWith(QStringLiteral("?\rDan krijgt u maximaal € 3.000,- per verzekerde per reis vergoed.")));
}

// ---- the car and motorcycle pages -----------------------------------------------

constexpr int kAuto = 5, kMotor = 6, kZorg = 7, kEnergie = 8;

TEST_F(Paginas, CarWithoutAPartnerHasTheClientAsBothMainDrivers)
{
    BespaarRapportXML r;
    r.SetValue(34, 1);
    r.SetValue(53, 1);
    r.SetValue(44, 2); // "Partner" stored
    r.SetValue(45, 2);
    zetRapport(r);
    naarRijen({kAuto});
    auto *p = autoPagina();
    ASSERT_NE(p, nullptr) << melding().toStdString();
    EXPECT_EQ(p->Plane().DescriptionCaption->GetCaption(), QStringLiteral("Specificatie auto's"));
    ASSERT_FALSE(p->HeeftPartner());
    EXPECT_TRUE(c<QWidget>(p, "pnlPartner")->isHidden());
    for (const char *knop : {"rbBestuurder1Cl", "rbBestuurder2Cl"})
        EXPECT_TRUE(c<QRadioButton>(p, knop)->isChecked()) << knop;
    EXPECT_TRUE(c<QRadioButton>(p, "rbBestuurder1Pa")->isHidden());
    const QString tekst = p->GetData(true);
    BespaarRapportXML uit;
    uit.FromXML(tekst);
    EXPECT_EQ(uit.getText(44), QStringLiteral("1"));
    EXPECT_EQ(uit.getText(45), QStringLiteral("1"));
}

TEST_F(Paginas, UncheckingTheSecondCarEmptiesItsFiveAnswersAndKeepsItsPanel)
{
    BespaarRapportXML r;
    r.SetValue(34, 0);
    r.SetValue(53, 1);
    r.SetValue(285, QStringLiteral("Demonstratie Auto"));
    r.SetValue(54, QStringLiteral("XX-11-YY"));
    r.SetValue(55, QStringLiteral("12"));
    r.SetValue(56, 300.0);
    r.SetValue(147, 3);
    r.SetValue(63, 2);       // km of car 2
    r.SetValue(68, 1);       // hired out
    zetRapport(r);
    naarRijen({kAuto});
    auto *p = autoPagina();
    ASSERT_NE(p, nullptr) << melding().toStdString();
    EXPECT_TRUE(c<QWidget>(p, "pnlAuto1")->isHidden());
    EXPECT_FALSE(c<QWidget>(p, "PnlAuto2")->isHidden());
    EXPECT_EQ(c<QLineEdit>(p, "edtHuidigeLeverancierAuto2")->text(), QStringLiteral("Demonstratie Auto"));
    EXPECT_TRUE(c<QLineEdit>(p, "edtHuidigeLeverancierAuto2")->isEnabled());
    EXPECT_FALSE(c<QLineEdit>(p, "edtHuidigeLeverancierAuto1")->isEnabled());
    PageWizardT::tick(*static_cast<BooleanControlAdapterT *>(p->Plane().Adapter(QStringLiteral("chkAuto2"))), false);
    EXPECT_TRUE(c<QWidget>(p, "PnlAuto2")->isHidden());
    for (const char *naam : {"edtHuidigeLeverancierAuto2", "edtKenteken2", "edtMeldcode2"}) {
        EXPECT_TRUE(c<QLineEdit>(p, naam)->text().isEmpty()) << naam;
        EXPECT_FALSE(c<QLineEdit>(p, naam)->isEnabled()) << naam;
    }
    EXPECT_TRUE(p->Plane().Bedrag(QStringLiteral("edtHuidigePremie2"))->IsEmpty());
    EXPECT_EQ(c<QComboBox>(p, "cmbPremieTermijnAuto2")->currentIndex(), -1);
    EXPECT_TRUE(verlaten()) << melding().toStdString();
    const BespaarRapportXML uit = rapport();
    EXPECT_EQ(uit.getText(53), QStringLiteral("0"));
    EXPECT_TRUE(uit.getText(285).isEmpty());
    EXPECT_TRUE(uit.getText(54).isEmpty());
    EXPECT_TRUE(uit.getText(56).isEmpty());
    EXPECT_EQ(uit.getText(147), QStringLiteral("-1"));
    EXPECT_EQ(uit.getText(63), QStringLiteral("2"));
    EXPECT_EQ(uit.getText(68), QStringLiteral("1"));
}

TEST_F(Paginas, CarChecksSupplierFirstPassReportCodeZeroAndNeedTheDamageExplanation)
{
    naarRijen({kAuto});
    auto *p = autoPagina();
    ASSERT_NE(p, nullptr) << melding().toStdString();
    PageWizardT::tick(*static_cast<BooleanControlAdapterT *>(p->Plane().Adapter(QStringLiteral("chkAuto1"))), true);
    EXPECT_FALSE(verlaten());
    EXPECT_EQ(melding(), QStringLiteral("U heeft bij Auto1 de huidige leverancier nog niet ingevuld."));
    EXPECT_EQ(autoPagina(), p);
    c<QLineEdit>(p, "edtHuidigeLeverancierAuto1")->setText(QStringLiteral("Demonstratie"));
    c<QLineEdit>(p, "edtKenteken1")->setText(QStringLiteral("AB-12-CD"));
    c<QLineEdit>(p, "edtMeldcode1")->setText(QStringLiteral("0"));
    EXPECT_FALSE(verlaten());
    EXPECT_EQ(melding(), QStringLiteral("U heeft bij Auto1 de huidige premie nog niet ingevuld."));
    FloatControlAdapterT *premie = p->Plane().Bedrag(QStringLiteral("edtHuidigePremie1"));
    PageWizardT::type(*premie, 0);
    premie->DoExit();
    // A premium of 0 on an empty report sets the first stamp.
    EXPECT_EQ(p->Rapport()->getText(278), QStringLiteral("17-12-2026"));
    c<QComboBox>(p, "cmbPremieTermijnAuto1")->setCurrentIndex(0);
    PageWizardT::tick(*static_cast<BooleanControlAdapterT *>(p->Plane().Adapter(QStringLiteral("chkSchadeClient"))), true);
    EXPECT_TRUE(c<QPlainTextEdit>(p, "memSchadeClient")->isEnabled());
    EXPECT_FALSE(verlaten());
    EXPECT_EQ(melding(), QStringLiteral("U heeft bij schade cliënt de toelichting nog niet ingevuld."));
    c<QPlainTextEdit>(p, "memSchadeClient")->setPlainText(QStringLiteral("Ruitbreuk 2024"));
    EXPECT_TRUE(verlaten()) << melding().toStdString();
    EXPECT_EQ(rapport().getText(36), QStringLiteral("0"));
    EXPECT_EQ(rapport().getText(138), QStringLiteral("Ruitbreuk 2024"));
    EXPECT_EQ(rapport().getText(278), QStringLiteral("17-12-2026"));
}

TEST_F(Paginas, TheAlarmButtonExplainsTheClasses)
{
    EXPECT_TRUE(BespaarRapportVoertuigPageControllerT::AlarmTekst().startsWith(
        QStringLiteral("Alarm typen:\rKlasse 1: startonderbreker\rKlasse 2: startonderbreker + omtrek- en "
                       "ruimtelijke detectie + licht- + geluidsignaal\r")));
    EXPECT_TRUE(BespaarRapportVoertuigPageControllerT::AlarmTekst().endsWith(
        QStringLiteral("Klasse 5: Klasse 2 + voertuigvolgsysteem + hellingdetectie + noodstroomsirene\r")));
}

TEST_F(Paginas, MotorcycleAccessoriesNeedAnAmountAndEachSupplierOpensWithItsOwnText)
{
    BespaarRapportXML r;
    r.SetValue(159, 1);
    r.SetValue(160, 0);
    r.SetValue(286, QStringLiteral("Eerste Motorverzekeraar"));
    r.SetValue(287, QStringLiteral("Tweede Motorverzekeraar"));
    r.SetValue(161, QStringLiteral("MZ-12-AB"));
    r.SetValue(163, QStringLiteral("1234"));
    r.SetValue(165, 20.0);
    r.SetValue(167, 0);
    zetRapport(r);
    naarRijen({kMotor});
    auto *p = motor();
    ASSERT_NE(p, nullptr) << melding().toStdString();
    EXPECT_EQ(c<QLineEdit>(p, "edtHuidigeLeverancierMotor1")->text(), QStringLiteral("Eerste Motorverzekeraar"));
    // Motorcycle 2 is not ticked: its supplier is emptied on entering.
    PageWizardT::tick(*static_cast<BooleanControlAdapterT *>(p->Plane().Adapter(QStringLiteral("chkMotor2"))), true);
    FloatControlAdapterT *accessoires = p->Plane().Bedrag(QStringLiteral("edtAccessoires1"));
    EXPECT_FALSE(accessoires->GetEnabled());
    klik(c<QRadioButton>(p, "rbAccessoires1Ja"));
    EXPECT_TRUE(accessoires->GetEnabled());
    PageWizardT::type(*accessoires, 0);
    PageWizardT::tick(*static_cast<BooleanControlAdapterT *>(p->Plane().Adapter(QStringLiteral("chkMotor2"))), false);
    EXPECT_FALSE(verlaten());
    EXPECT_EQ(melding(), QStringLiteral("U dient het het bedrag van de extra accessoires cliënt nog in te vullen."));
    PageWizardT::type(*accessoires, 750);
    klik(c<QRadioButton>(p, "rbAccessoires1Nee"));
    EXPECT_TRUE(accessoires->IsEmpty());
    EXPECT_FALSE(accessoires->GetEnabled());
    EXPECT_TRUE(verlaten()) << melding().toStdString();

    BespaarRapportXML twee = rapport();
    twee.SetValue(160, 1);
    twee.SetValue(287, QStringLiteral("Tweede Motorverzekeraar"));
    zetRapport(twee);
    weerNaar();
    p = motor();
    ASSERT_NE(p, nullptr) << melding().toStdString();
    EXPECT_EQ(c<QLineEdit>(p, "edtHuidigeLeverancierMotor1")->text(), QStringLiteral("Eerste Motorverzekeraar"));
    EXPECT_EQ(c<QLineEdit>(p, "edtHuidigeLeverancierMotor2")->text(), QStringLiteral("Tweede Motorverzekeraar"));
}

TEST_F(Paginas, MotorcycleDatesStayEmptyUntilEnteredAndAreWrittenInThePinnedForm)
{
    const QLocale eerder;
    QLocale::setDefault(QLocale::c());
    naarRijen({kMotor});
    auto *p = motor();
    ASSERT_NE(p, nullptr) << melding().toStdString();
    auto *afgifte = c<TDateEdit>(p, "clndrDatumAfgifte1");
    EXPECT_TRUE(afgifte->IsNull());
    afgifte->setDatum(MakeDate(3, 4, 2023));
    EXPECT_TRUE(verlaten()) << melding().toStdString();
    EXPECT_EQ(rapport().getText(187), QStringLiteral("03-04-2023"));
    for (int element : {188, 189, 190})
        EXPECT_TRUE(rapport().getText(element).isEmpty()) << element;
    weerNaar();
    p = motor();
    ASSERT_NE(p, nullptr) << melding().toStdString();
    EXPECT_EQ(c<TDateEdit>(p, "clndrDatumAfgifte1")->Datum(), MakeDate(3, 4, 2023));
    EXPECT_TRUE(c<TDateEdit>(p, "clndrDatumOpNaam1")->IsNull());
    QLocale::setDefault(eerder);
}

// ---- the energy, TV, internet, phone and health page ------------------------------

TEST_F(Paginas, APackagePremiumEmptiesAndClosesTheSeparateRows)
{
    BespaarRapportXML r;
    r.SetValue(81, QStringLiteral("Demonstratie TV"));
    r.SetValue(85, 12.5);
    zetRapport(r);
    naarRijen({kEnergie});
    auto *p = tp();
    ASSERT_NE(p, nullptr) << melding().toStdString();
    EXPECT_EQ(p->Plane().getPageCode(), QStringLiteral("BR.tp"));
    EXPECT_EQ(c<QLineEdit>(p, "edtTV")->text(), QStringLiteral("Demonstratie TV"));
    FloatControlAdapterT *pakket = p->Plane().Bedrag(QStringLiteral("edtKostenAlles"));
    PageWizardT::type(*pakket, 25);
    pakket->DoExit();
    for (const char *naam : {"edtTV", "edtInternet", "edtBellen"}) {
        EXPECT_TRUE(c<QLineEdit>(p, naam)->text().isEmpty()) << naam;
        EXPECT_FALSE(c<QLineEdit>(p, naam)->isEnabled()) << naam;
    }
    EXPECT_TRUE(p->Plane().Bedrag(QStringLiteral("edtKostenTV"))->IsEmpty());
    EXPECT_FALSE(c<QComboBox>(p, "cmbPremieTermijnVast")->isEnabled());
    PageWizardT::type(*pakket, 0);
    pakket->DoExit();
    EXPECT_TRUE(c<QLineEdit>(p, "edtTV")->isEnabled());
    EXPECT_TRUE(c<QLineEdit>(p, "edtTV")->text().isEmpty());
    EXPECT_TRUE(p->Plane().Bedrag(QStringLiteral("edtKostenVast"))->GetEnabled());
}

TEST_F(Paginas, AFixedPhonePremiumOfZeroSetsNoStampATvPremiumOfZeroDoes)
{
    naarRijen({kEnergie});
    auto *p = tp();
    ASSERT_NE(p, nullptr) << melding().toStdString();
    FloatControlAdapterT *vast = p->Plane().Bedrag(QStringLiteral("edtKostenVast"));
    PageWizardT::type(*vast, 0);
    vast->DoExit();
    EXPECT_TRUE(p->Rapport()->getText(282).isEmpty());
    FloatControlAdapterT *tv = p->Plane().Bedrag(QStringLiteral("edtKostenTV"));
    PageWizardT::type(*tv, 0);
    tv->DoExit();
    EXPECT_EQ(p->Rapport()->getText(282), QStringLiteral("17-12-2026"));
}

TEST_F(Paginas, TheOwnRiskAndThePartnersPremiumTerm)
{
    naarRijen({kZorg});
    auto *p = tp();
    ASSERT_NE(p, nullptr) << melding().toStdString();
    ASSERT_FALSE(p->HeeftPartner());
    EXPECT_TRUE(c<QGroupBox>(p, "grpbxZorg")->isVisibleTo(p->Plane().Form()));
    EXPECT_TRUE(c<QWidget>(p, "pnlZorgPartner")->isHidden());
    auto *risico = c<QComboBox>(p, "cmbZorgEigenRisicoCl");
    ASSERT_EQ(risico->itemText(1), QStringLiteral("Anders"));
    risico->setCurrentIndex(0);
    // Without a partner the partner's own risk is not checked.
    c<QComboBox>(p, "cmbZorgEigenRisicoPa")->setCurrentIndex(1);
    EXPECT_TRUE(p->Validate()) << melding().toStdString();
    risico->setCurrentIndex(1);
    FloatControlAdapterT *bedrag = p->Plane().Bedrag(QStringLiteral("edtZorgEigenRisicoCl"));
    PageWizardT::type(*bedrag, 0);
    w.dialogs.clear();
    EXPECT_FALSE(p->Validate());
    EXPECT_EQ(melding(), QStringLiteral("U dient nog bij Zorg, bij de cliënt, het andere risicobedrag in te vullen."));
    PageWizardT::type(*bedrag, 385);
    EXPECT_TRUE(p->Validate());
    PageWizardT::type(*p->Plane().Bedrag(QStringLiteral("edtPremieZorgPa")), 120);
    w.dialogs.clear();
    EXPECT_FALSE(p->Validate());
    EXPECT_EQ(melding(), QStringLiteral("U dient nog bij Zorg de premie termijn van de partner in te vullen."));
}

TEST_F(Paginas, SupplierChoicesKeepTheFormsItemsAndFillOnlyFromWholeNumbers)
{
    const QStringList energie = TfrmBespaarTriplePlay::EnergieLeveranciers();
    ASSERT_EQ(energie.size(), 40);
    EXPECT_FALSE(energie[0].endsWith(QLatin1Char('\t')));
    EXPECT_EQ(energie[1], BespaarRapportXML::Lijst(22)[1] + QLatin1Char('\t'));
    const QStringList zorg = TfrmBespaarTriplePlay::ZorgVerzekeraars();
    ASSERT_EQ(zorg.size(), 40);
    EXPECT_EQ(zorg[0], QStringLiteral("CZ"));
    EXPECT_EQ(zorg[1], QStringLiteral("   CZ Direct(CZ)"));
    EXPECT_EQ(zorg[8], QStringLiteral("   Azivo(MENZIS)"));
    EXPECT_EQ(zorg[9], QStringLiteral("VGZ(UVIT)"));

    BespaarRapportXML r;
    r.SetValue(212, QStringLiteral("Eneco"));
    r.SetValue(197, 3);
    zetRapport(r);
    naarRijen({kEnergie, kZorg});
    auto *p = tp();
    ASSERT_NE(p, nullptr) << melding().toStdString();
    EXPECT_EQ(c<QComboBox>(p, "cmbHuidigeLeverancierEnergie")->currentIndex(), -1);
    EXPECT_EQ(c<QComboBox>(p, "cmbHuidigeLeverancierZorgCl")->currentIndex(), 3);
    EXPECT_TRUE(verlaten()) << melding().toStdString();
    EXPECT_EQ(rapport().getText(212), QStringLiteral("-1"));
    EXPECT_EQ(rapport().getText(197), QStringLiteral("3"));
}

} // namespace bespaar_rapport_test
