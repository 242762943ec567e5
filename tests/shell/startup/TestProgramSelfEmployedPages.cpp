// The program's road through the later pages of the income step: a
// calculation opened from the browse window, "Huidige situatie" picked, on
// I.1 self-employed income, a company car, other deductions, a revolving
// credit and two other obligations ticked, and forward through Z.1, I.4,
// I.5, I.6 and the two credit-registration pages in that order; the
// analysis closed and the calculation opened again shows every page as it
// was left. And the pages as they look in the wizard window.

#include "tests/pages/income/InkomenTestSupport.h"
#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include "core/base/Dates.h"
#include "model/ModelInkomen.h"
#include "pages/income/AftrekpostenPage.h"
#include "pages/income/BijtellingenPage.h"
#include "pages/income/SpecBox1Box3Page.h"
#include "pages/income/VerplichtingenBKRPage.h"
#include "pages/income/VerplichtingenPage.h"
#include "pages/income/ZelfstandigInkomenPage.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace {

class ProgramSelfEmployedPages : public ProgramWizardTest
{
protected:
    ProgramSelfEmployedPages() : ProgramWizardTest(MakeDate(14, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Zelfstandige"), QStringLiteral("Jansen"), [](NewDossierDataT &d) {
            AnalyseAlgemeenDataT &algemeen =
                d.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
            algemeen.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 1, 1980));
            algemeen.ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
            algemeen.BurgerlijkeStaat.setValue(2);
        });
    }

    void openCurrentSituation()
    {
        openFromBrowse();
        pick(DossierNode::kHuidigeSituatie);
        selectTab(tabInkomen);
    }

    // I.1 as the adviser fills it: the ticks clicked, the counts typed.
    void specificeer()
    {
        auto *spec = page<SpecBox1Box3PageControllerT>();
        ASSERT_NE(spec, nullptr);
        const PageFormControlsT &c = spec->Plane().Form().Controls();
        for (const char *vinkje : {"chkbxInkomenZelfstandigeCl", "chkbxClientAutovandezaak",
                                   "chkbxClientOverigeAftrekposten", "chkbxClientDKLeningen"})
            c.get<QCheckBox>(QString::fromLatin1(vinkje))->click();
        IntegerControlAdapterT &verleden = *spec->Plane().Kolom(0).arbeidsverleden;
        verleden.SetValue(12);
        verleden.DoChange();
        spec->Plane().AantalVerplichtingen().SetValue(2);
        spec->Plane().AantalVerplichtingen().DoChange();
    }

    template <class P> P *verderNaar()
    {
        forward();
        voorbijDienstverbanden(*this);
        P *p = page<P>();
        EXPECT_NE(p, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabInkomen);
        return p;
    }
    static void typ(FloatControlAdapterT &aBedrag, double aWaarde)
    {
        aBedrag.SetValue(aWaarde);
        aBedrag.DoChange();
    }
    static void typ(StringControlAdapterT &aTekst, const QString &aWaarde)
    {
        aTekst.SetText(aWaarde);
        aTekst.DoChange();
    }
    static void kies(EnumerationControlAdapterT &aKeuze, int aWaarde)
    {
        aKeuze.SetValue(aWaarde);
        aKeuze.DoChange();
    }
    // The tax regime of a credit: box 3.
    static constexpr int kBox3 = 5;
};

TEST_F(ProgramSelfEmployedPages, ThePagesFollowInOrderAndSurviveReopening)
{
    openCurrentSituation();
    specificeer();

    auto *z1 = verderNaar<ZelfstandigInkomenPageControllerT>();
    ASSERT_NE(z1, nullptr);
    const ZelfstandigInkomenViewPlaneT::KolomT &k = z1->Plane().Kolom(0);
    typ(*k.bedrag3, 61000);
    typ(*k.prognose, 64000);
    k.startdatum->SetValue(MakeDate(1, 1, 2012));
    k.pensioenLeeftijd->SetValue(68);
    z1->Plane().Form().Controls().get<QComboBox>(QStringLiteral("cmbxClientSoortOnderneming"))
        ->setCurrentText(QStringLiteral("Freelancer"));
    z1->Plane().Form().Controls().get<QComboBox>(QStringLiteral("cmbxClientRechtsVorm"))
        ->setCurrentText(QStringLiteral("Eenmanszaak"));
    typ(*z1->Plane().Accountant().kvkNummer, QStringLiteral("30123456"));

    auto *i4 = verderNaar<BijtellingenPageControllerT>();
    ASSERT_NE(i4, nullptr);
    typ(i4->Plane().Bedrag(BijtellingenPageControllerT::Cataloguswaarde, 0), 38500);
    typ(i4->Plane().Tekst(BijtellingenPageControllerT::Percentage, 0), QStringLiteral("22"));

    auto *i5 = verderNaar<AftrekpostenPageControllerT>();
    ASSERT_NE(i5, nullptr);
    typ(i5->Plane().Tekst(AftrekpostenPageControllerT::OverigOmschrijving, 0), QStringLiteral("Giften"));
    typ(i5->Plane().Bedrag(AftrekpostenPageControllerT::OverigBedrag, 0), 900);

    auto *i6 = verderNaar<VerplichtingenPageControllerT>();
    ASSERT_NE(i6, nullptr);
    typ(i6->Plane().Bedrag(VerplichtingenPageControllerT::DKLimiet, 0), 5000);
    typ(i6->Plane().Bedrag(VerplichtingenPageControllerT::DKOpgenomen, 0), 2500);
    typ(i6->Plane().Bedrag(VerplichtingenPageControllerT::DKRente, 0), 11.5);

    for (int n = 1; n <= 2; ++n) {
        auto *i7 = verderNaar<VerplichtingenBKRPageControllerT>();
        ASSERT_NE(i7, nullptr);
        EXPECT_EQ(i7->Nummer(), n);
        typ(*i7->Plane().limiet, 1000.0 * n);
        typ(*i7->Plane().saldo, 500.0 * n);
        typ(*i7->Plane().rente, 8);
        kies(*i7->Plane().regime, kBox3);
    }
    forward();
    ASSERT_NE(wizard->View()->Tabs()->currentIndex(), tabInkomen) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    closeAnalysis();

    dialogs.clear();
    openCurrentSituation();
    ASSERT_NE(page<SpecBox1Box3PageControllerT>(), nullptr);
    z1 = verderNaar<ZelfstandigInkomenPageControllerT>();
    ASSERT_NE(z1, nullptr);
    EXPECT_EQ(z1->Plane().Kolom(0).bedrag3->GetValue(), 61000);
    EXPECT_EQ(z1->Plane().Kolom(0).soort->GetValue(), 5);
    EXPECT_EQ(z1->Plane().Accountant().kvkNummer->GetText(), QStringLiteral("30123456"));
    i4 = verderNaar<BijtellingenPageControllerT>();
    ASSERT_NE(i4, nullptr);
    EXPECT_EQ(i4->Plane().Bedrag(BijtellingenPageControllerT::Cataloguswaarde, 0).GetValue(), 38500);
    EXPECT_EQ(i4->Plane().Tekst(BijtellingenPageControllerT::Percentage, 0).GetText(), QStringLiteral("22"));
    i5 = verderNaar<AftrekpostenPageControllerT>();
    ASSERT_NE(i5, nullptr);
    EXPECT_EQ(i5->Plane().Tekst(AftrekpostenPageControllerT::OverigOmschrijving, 0).GetText(),
              QStringLiteral("Giften"));
    i6 = verderNaar<VerplichtingenPageControllerT>();
    ASSERT_NE(i6, nullptr);
    EXPECT_EQ(i6->Plane().Bedrag(VerplichtingenPageControllerT::DKOpgenomen, 0).GetValue(), 2500);
    for (int n = 1; n <= 2; ++n) {
        auto *i7 = verderNaar<VerplichtingenBKRPageControllerT>();
        ASSERT_NE(i7, nullptr);
        EXPECT_EQ(i7->Plane().limiet->GetValue(), 1000.0 * n);
        EXPECT_EQ(i7->Plane().saldo->GetValue(), 500.0 * n);
        EXPECT_EQ(i7->Plane().regime->GetValue(), kBox3);
    }
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(ProgramSelfEmployedPages, ScreenshotLooksLikeTheApplication)
{
    openCurrentSituation();
    wizard->View()->resize(1280, 800);
    specificeer();
    const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    auto bewaar = [&](const char *aCode) {
        if (!file.isEmpty()) {
            EXPECT_TRUE(wizard->View()->grab().save(
                QString(file).replace(QStringLiteral(".png"), QStringLiteral("-%1.png").arg(QLatin1String(aCode)))));
        }
    };

    auto *z1 = verderNaar<ZelfstandigInkomenPageControllerT>();
    ASSERT_NE(z1, nullptr);
    QApplication::processEvents();
    page_layout::expectTidy(*z1->Plane().Form().ScrllbxMain(),
                            {QStringLiteral("grpOnderneming"), QStringLiteral("grpAccountant")});
    bewaar("z1");
    const ZelfstandigInkomenViewPlaneT::KolomT &k = z1->Plane().Kolom(0);
    typ(*k.bedrag3, 61000);
    typ(*k.prognose, 64000);
    k.startdatum->SetValue(MakeDate(1, 1, 2012));
    k.pensioenLeeftijd->SetValue(68);
    k.soort->SetValue(1);
    k.rechtsvorm->SetValue(1);

    auto *i4 = verderNaar<BijtellingenPageControllerT>();
    ASSERT_NE(i4, nullptr);
    QApplication::processEvents();
    page_layout::expectTidy(*i4->Plane().Form().ScrllbxMain(), {QStringLiteral("grpAutoVanDeZaak")});
    bewaar("i4");
    typ(i4->Plane().Bedrag(BijtellingenPageControllerT::Cataloguswaarde, 0), 38500);
    typ(i4->Plane().Tekst(BijtellingenPageControllerT::Percentage, 0), QStringLiteral("22"));

    auto *i5 = verderNaar<AftrekpostenPageControllerT>();
    ASSERT_NE(i5, nullptr);
    QApplication::processEvents();
    page_layout::expectTidy(*i5->Plane().Form().ScrllbxMain(), {QStringLiteral("grpOverigeAftrekposten")});
    typ(i5->Plane().Tekst(AftrekpostenPageControllerT::OverigOmschrijving, 0), QStringLiteral("Giften"));
    typ(i5->Plane().Bedrag(AftrekpostenPageControllerT::OverigBedrag, 0), 900);

    auto *i6 = verderNaar<VerplichtingenPageControllerT>();
    ASSERT_NE(i6, nullptr);
    QApplication::processEvents();
    page_layout::expectTidy(*i6->Plane().Form().ScrllbxMain(),
                            {QStringLiteral("grpDoorlopendKrediet"), QStringLiteral("grpPersoonlijkeLening")});
    bewaar("i6");
    typ(i6->Plane().Bedrag(VerplichtingenPageControllerT::DKLimiet, 0), 5000);
    typ(i6->Plane().Bedrag(VerplichtingenPageControllerT::DKOpgenomen, 0), 2500);
    typ(i6->Plane().Bedrag(VerplichtingenPageControllerT::DKRente, 0), 11.5);

    auto *i7 = verderNaar<VerplichtingenBKRPageControllerT>();
    ASSERT_NE(i7, nullptr);
    QApplication::processEvents();
    page_layout::expectTidy(*i7->Plane().Form().ScrllbxMain(), {QStringLiteral("grpKredieten")});
    // Without a box 1 regime the start date is hidden, and its caption with it.
    const PageFormControlsT &c7 = i7->Plane().Form().Controls();
    EXPECT_FALSE(i7->Plane().ingangsdatum->GetVisible());
    EXPECT_FALSE(c7.label(QStringLiteral("dtIngangsdatumBox1"))->isVisible());
    EXPECT_TRUE(c7.label(QStringLiteral("cmbxKEWofBox3"))->isVisible());
    bewaar("i7");
}

} // namespace
