// The self-employed income page (Z.1) in the advice wizard on a real
// dossier: the partner's column closed without the tick, the order of the
// checks, the expected pension income from age 56, the Chamber of Commerce
// number, the occupation from the occupation table, and what is stored.

#include "pages/income/ZelfstandigInkomenPage.h"

#include "tests/pages/PageTestSupport.h"
#include "tests/pages/income/InkomenTestSupport.h"

#include "model/ModelInkomen.h"
#include "pages/income/BeroepenTabel.h"
#include "pages/income/SpecBox1Box3Page.h"

#include <QComboBox>
#include <QLabel>

namespace {

using namespace page_test;

class ZelfstandigInkomenPage : public ::testing::Test
{
public:
    ZelfstandigInkomenPage() : t(MakeDate(14, 6, 2024) + 0.4)
    {
        algemeen().ClientGegevens.GeboorteDatum.setValue(MakeDate(20, 6, 1970));
        algemeen().ClientGegevens.Achternaam.setValue(QStringLiteral("Bakker"));
        algemeen().PartnerGegevens.GeboorteDatum.setValue(MakeDate(1, 1, 1975));
        inkomen().SpecInkomenClient.InkomenZelfstandige.setValue(true);
        inkomen().SpecInkomenClient.ArbeidsverledenFeitelijk.setValue(2);
        inkomen().SpecInkomenPartner.ArbeidsverledenFeitelijk.setValue(1);
    }
    AnalyseAlgemeenDataT &algemeen() { return t.hs().AlgemeneGegevens.getAnalyseAlgemeen(); }
    AnalyseInkomenDataT &inkomen() { return t.hs().InkomenGegevens.getAnalyseInkomen(); }
    AnalyseZelfstandigInkomenDataT &zelfstandig()
    {
        return inkomen().ZelfstandigInkomenGegevens.getAnalyseZelfstandigInkomen();
    }

    ZelfstandigInkomenPageControllerT &openPage()
    {
        t.openOnTab(dmHuidigeSituatie, tabInkomen);
        if (!t.page<SpecBox1Box3PageControllerT>())
            throw ETarvoError(QStringLiteral("de specificatie is niet getoond"));
        t.dialogs.clear();
        t.forward();
        voorbijDienstverbanden(t);
        auto *page = t.page<ZelfstandigInkomenPageControllerT>();
        if (!page)
            throw ETarvoError(QStringLiteral("Z.1 is niet getoond: ") + t.dialogs.texts().join(QLatin1Char('|')));
        return *page;
    }
    const ZelfstandigInkomenViewPlaneT::KolomT &kolom(int aPersoon)
    {
        return t.page<ZelfstandigInkomenPageControllerT>()->Plane().Kolom(aPersoon);
    }
    // Everything a person's column asks for, without the pension income.
    void vulIn(int aPersoon)
    {
        const ZelfstandigInkomenViewPlaneT::KolomT &k = kolom(aPersoon);
        PageWizardT::type(*k.bedrag3, 48000);
        PageWizardT::type(*k.prognose, 51000);
        k.startdatum->SetValue(MakeDate(1, 3, 2015));
        k.pensioenLeeftijd->SetValue(67);
        k.soort->SetValue(1);
        k.rechtsvorm->SetValue(1);
    }
    bool verder()
    {
        t.dialogs.clear();
        t.dialogs.addAnswer(IDNO);
        t.forward();
        return t.page<ZelfstandigInkomenPageControllerT>() == nullptr;
    }

    PageWizardT t;
};

TEST_F(ZelfstandigInkomenPage, APartnerWithoutTheTickHasAClosedColumnAndNoChecks)
{
    algemeen().BurgerlijkeStaat.setValue(0);
    ZelfstandigInkomenPageControllerT &page = openPage();
    EXPECT_EQ(page.Plane().Form().lblFrmNummer()->text(), QStringLiteral("Z.1"));
    EXPECT_EQ(page.Plane().Form().titleLabel()->text(), QStringLiteral("Specificeren zelfstandig inkomen"));
    EXPECT_TRUE(kolom(kClient).bedrag3->GetEnabled());
    EXPECT_TRUE(kolom(kClient).bedrag3->IsHighlighted());
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
             kolom(kPartner).bedrag1, kolom(kPartner).bedrag3, kolom(kPartner).prognose,
             kolom(kPartner).startdatum, kolom(kPartner).pensioenLeeftijd, kolom(kPartner).soort})
        EXPECT_FALSE(a->GetEnabled());
    vulIn(kClient);
    EXPECT_TRUE(verder()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(zelfstandig().ClientGegevens.Bedrag3.getValue(), 48000);
    EXPECT_EQ(zelfstandig().ClientGegevens.PrognoseBedrag.getValue(), 51000);
    EXPECT_EQ(zelfstandig().ClientGegevens.StartDatumOnderneming.getValue(), MakeDate(1, 3, 2015));
    EXPECT_EQ(zelfstandig().ClientGegevens.SoortOnderneming.getValue(), 1);
    EXPECT_TRUE(zelfstandig().PartnerGegevens.Bedrag3.isNull());
}

TEST_F(ZelfstandigInkomenPage, TheChecksOfTheClientsColumnInOrder)
{
    struct GevalT
    {
        const char *naam;
        std::function<void(ZelfstandigInkomenPage &)> zet;
        QString melding;
    };
    const GevalT gevallen[] = {
        {"last year and the forecast empty", [](auto &f) {
             f.vulIn(kClient);
             f.kolom(kClient).bedrag3->Clear();
             f.kolom(kClient).prognose->Clear();
         },
         ZelfstandigInkomenPageControllerT::kJaarcijfers},
        {"the forecast empty", [](auto &f) {
             f.vulIn(kClient);
             f.kolom(kClient).prognose->Clear();
         },
         QStringLiteral("Het veld [Cliënt - inkomen prognose lopend jaar] dient ingevuld te worden.")},
        {"last year empty", [](auto &f) {
             f.vulIn(kClient);
             f.kolom(kClient).bedrag3->Clear();
         },
         QStringLiteral("Het veld [Cliënt - inkomenbedrag vorig boekjaar] dient ingevuld te worden.")},
        {"no start date", [](auto &f) {
             f.vulIn(kClient);
             f.kolom(kClient).startdatum->Clear();
         },
         QStringLiteral("De startdatum van de onderneming moet bij de cliënt zijn opgegeven.")},
        {"pension age 0", [](auto &f) {
             f.vulIn(kClient);
             f.kolom(kClient).pensioenLeeftijd->SetValue(0);
         },
         QStringLiteral("Het veld [Cliënt - pensioenleeftijd] moet groter dan nul zijn.")},
        {"no legal form", [](auto &f) {
             f.vulIn(kClient);
             f.kolom(kClient).rechtsvorm->Clear();
         },
         QStringLiteral("Het veld [Cliënt - Rechtsvorm] dient ingevuld te worden.")},
    };
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        openPage();
        geval.zet(*this);
        EXPECT_FALSE(verder());
        EXPECT_EQ(t.dialogs.texts().value(0), geval.melding);
    }
}

TEST_F(ZelfstandigInkomenPage, OnlyThreeKindsOfBusinessAreOffered)
{
    openPage();
    QStringList soorten;
    auto *box = t.page<ZelfstandigInkomenPageControllerT>()->Plane().Form().Controls().get<QComboBox>(
        QStringLiteral("cmbxClientSoortOnderneming"));
    for (int i = 0; i < box->count(); ++i)
        if (!box->itemText(i).isEmpty())
            soorten << box->itemText(i);
    EXPECT_EQ(soorten, (QStringList{QStringLiteral("ZZP (Zelfstandige zonder personeel)"),
                                    QStringLiteral("Zelfstandige met personeel"), QStringLiteral("Freelancer")}));
}

// On 14 June 2024 a client born 15 June 1968 is 55, one born 14 June 1968 is 56.
TEST_F(ZelfstandigInkomenPage, TheExpectedPensionIncomeIsAskedFrom56)
{
    struct GevalT
    {
        TDateTime geboren;
        bool gevraagd;
    } gevallen[] = {{MakeDate(15, 6, 1968), false}, {MakeDate(14, 6, 1968), true}};
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.gevraagd);
        algemeen().ClientGegevens.GeboorteDatum.setValue(geval.geboren);
        openPage();
        EXPECT_EQ(kolom(kClient).pensioenInkomen->IsHighlighted(), geval.gevraagd);
        vulIn(kClient);
        if (geval.gevraagd) {
            EXPECT_FALSE(verder());
            EXPECT_EQ(t.dialogs.texts().value(0),
                      QStringLiteral("Het veld [Cliënt - pensioen inkomen] dient ingevuld te worden. Het pensioeninkomen is "
                                     "verplicht voor wie ouder is dan 55 jaar."));
            PageWizardT::type(*kolom(kClient).pensioenInkomen, 18000);
        }
        EXPECT_TRUE(verder()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(ZelfstandigInkomenPage, TheChamberOfCommerceNumberIsDigitsOnly)
{
    const struct
    {
        const char *nummer;
        bool goed;
    } gevallen[] = {{"1234AB", false}, {"", true}, {"12345678", true}, {"-1", false}, {"99999999999", false}};
    for (const auto &geval : gevallen)
        EXPECT_EQ(IsKvKNummer(QString::fromLatin1(geval.nummer)), geval.goed) << geval.nummer;

    openPage();
    vulIn(kClient);
    StringControlAdapterT &kvk = *t.page<ZelfstandigInkomenPageControllerT>()->Plane().Accountant().kvkNummer;
    PageWizardT::type(kvk, QStringLiteral("1234AB"));
    EXPECT_FALSE(verder());
    EXPECT_EQ(t.dialogs.texts().value(0), ZelfstandigInkomenPageControllerT::kKvKNumeriek);
    PageWizardT::type(kvk, QString());
    PageWizardT::type(*t.page<ZelfstandigInkomenPageControllerT>()->Plane().Accountant().naam,
                      QStringLiteral("Accountants Noord"));
    EXPECT_TRUE(verder()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(zelfstandig().AccNaam.getValue(), QStringLiteral("Accountants Noord"));
}

TEST_F(ZelfstandigInkomenPage, APartnerWithTheTickIsCheckedFirst)
{
    algemeen().BurgerlijkeStaat.setValue(0);
    inkomen().SpecInkomenPartner.InkomenZelfstandige.setValue(true);
    openPage();
    EXPECT_TRUE(kolom(kPartner).bedrag3->GetEnabled());
    vulIn(kClient);
    EXPECT_FALSE(verder());
    EXPECT_EQ(t.dialogs.texts().value(0), ZelfstandigInkomenPageControllerT::kJaarcijfers);
    vulIn(kPartner);
    EXPECT_TRUE(verder()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(zelfstandig().PartnerGegevens.Bedrag3.getValue(), 48000);
}

// A dossier wizard runs the page for one person: the client's column alone,
// headed by the name, and only the client's composite stored.
TEST_F(ZelfstandigInkomenPage, OnePersonShowsTheClientsColumnUnderTheName)
{
    algemeen().BurgerlijkeStaat.setValue(0);
    algemeen().ClientGegevens.Voornaam.setValue(QStringLiteral("Anna"));
    inkomen().SpecInkomenPartner.InkomenZelfstandige.setValue(true);
    zelfstandig().PartnerGegevens.Bedrag3.setValue(12345);
    ZelfstandigInkomenPageControllerT page;
    page.SetData(t.hs(), true);
    page.Activate();
    EXPECT_EQ(page.Plane().KopClient().GetCaption(), QStringLiteral(" Anna Bakker "));
    EXPECT_FALSE(page.Actief(kPartner));
    EXPECT_TRUE(page.Plane().Kolom(kPartner).bedrag3->IsEmpty()) << "the partner's composite is not loaded";
    for (QWidget *w : page.Plane().Form().Controls().partnerColumn(QStringLiteral("grpOnderneming")))
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    PageWizardT::type(*page.Plane().Kolom(kClient).bedrag3, 30000);
    page.StoreData(t.hs());
    EXPECT_EQ(zelfstandig().ClientGegevens.Bedrag3.getValue(), 30000);
    EXPECT_EQ(zelfstandig().PartnerGegevens.Bedrag3.getValue(), 12345);
}

// A single client in the advice wizard: no partner column at all, and the
// profit rows name their calendar years (June 2024: the books of 2023 are
// the last year's).
TEST_F(ZelfstandigInkomenPage, ASingleClientHasNoPartnerColumnAndTheRowsNameTheirYears)
{
    algemeen().BurgerlijkeStaat.setValue(2);
    ZelfstandigInkomenPageControllerT &page = openPage();
    const PageFormControlsT &c = page.Plane().Form().Controls();
    for (QWidget *w : c.partnerColumn(QStringLiteral("grpOnderneming")))
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    const std::pair<const char *, const char *> rijen[] = {{"edtClientBedrag1", "3 jaar geleden (2021)"},
                                                            {"edtClientBedrag2", "2 jaar geleden (2022)"},
                                                            {"edtClientVorigBoekjaar", "Vorig boekjaar (2023)"},
                                                            {"edtClientPrognose", "Prognose lopend jaar (2024)"}};
    for (const auto &[veld, tekst] : rijen) {
        QLabel *label = c.label(QLatin1String(veld));
        ASSERT_NE(label, nullptr) << veld;
        EXPECT_EQ(label->text(), QString::fromUtf8(tekst));
    }
    vulIn(kClient);
    // The page as the adviser sees it, beside TARVO_PAGES_SCREENSHOT when set.
    if (const QString bestand = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT"); !bestand.isEmpty()) {
        page.Plane().Form().resize(1100, 900);
        page.Plane().Form().grab().save(QString(bestand).replace(QStringLiteral(".png"), QStringLiteral("-z1-alleenstaand.png")));
    }
    EXPECT_TRUE(verder()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
}

// The occupation as the adviser chooses it in the combo "Beroep": stored as
// the occupation table names it, shown again when the page is
// reopened, and taken back with the empty entry. A dossier stored before
// the page asked it opens without one (the occupation is unknown) and stays
// so; a value the list no longer holds is offered as it is and kept.
TEST_F(ZelfstandigInkomenPage, TheOccupationFromTheTableIsStoredAndShownAgain)
{
    algemeen().BurgerlijkeStaat.setValue(2);
    const auto beroepBox = [this] {
        return t.page<ZelfstandigInkomenPageControllerT>()->Plane().Form().Controls().get<QComboBox>(
            QStringLiteral("cmbxClientBeroep"));
    };
    const DataStringFieldT &beroep = zelfstandig().ClientGegevens.Beroep;
    ASSERT_TRUE(beroep.isNull());

    openPage();
    QLabel *label = t.page<ZelfstandigInkomenPageControllerT>()->Plane().Form().Controls().label(
        QStringLiteral("cmbxClientBeroep"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Beroep"));
    EXPECT_TRUE(kolom(kClient).beroep->GetEnabled());
    EXPECT_TRUE(kolom(kClient).beroep->IsEmpty()) << "an older dossier has no occupation";
    QStringList aangeboden;
    for (int i = 0; i < beroepBox()->count(); ++i)
        aangeboden << beroepBox()->itemText(i);
    EXPECT_EQ(aangeboden, QStringList{QString()} + BeroepenTabelT::Instance().Keuzelijst());
    vulIn(kClient);
    EXPECT_TRUE(verder()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(beroep.isNull()) << "no choice stores none";

    openPage();
    beroepBox()->setCurrentText(QStringLiteral("Timmerman"));
    EXPECT_TRUE(verder()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(beroep.getValue(), QStringLiteral("Timmerman"));

    openPage();
    EXPECT_EQ(beroepBox()->currentText(), QStringLiteral("Timmerman"));
    EXPECT_EQ(kolom(kClient).beroep->GetText(), QStringLiteral("Timmerman"));
    beroepBox()->setCurrentIndex(0);
    EXPECT_TRUE(verder()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(beroep.isNull()) << "the empty entry takes the choice back";

    zelfstandig().ClientGegevens.Beroep.setValue(QStringLiteral("Klokkenmaker"));
    openPage();
    EXPECT_EQ(beroepBox()->currentText(), QStringLiteral("Klokkenmaker"));
    EXPECT_TRUE(verder()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(beroep.getValue(), QStringLiteral("Klokkenmaker"));
}

} // namespace
