// The employment page (I.2) in the advice wizard on a real dossier: the
// yearly income as the adviser types, the kind rules, the hours across the
// pages, the garnishment, history and fourteenth-month checks, what is
// stored, the income history dialog and the help page in the advice viewer.

#include "pages/income/InkomenGegevensPage.h"

#include "tests/pages/PageTestSupport.h"

#include "model/ModelInkomen.h"
#include "pages/income/BeroepenTabel.h"
#include "pages/income/SpecBox1Box3Page.h"
#include "pages/support/MaximaalAdviesViewer.h"
#include "tests/pages/income/InkomenTestSupport.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

#include <functional>
#include <optional>

namespace {

using namespace page_test;

class InkomenGegevensPage : public ::testing::Test
{
public:
    void SetUp() override
    {
        algemeen().ClientGegevens.GeboorteDatum.setValue(MakeDate(20, 6, 1980));
        algemeen().PartnerGegevens.GeboorteDatum.setValue(MakeDate(1, 3, 1982));
        algemeen().BurgerlijkeStaat.setValue(2); // single
        inkomen().SpecInkomenClient.ArbeidsverledenFeitelijk.setValue(10);
        inkomen().SpecInkomenPartner.ArbeidsverledenFeitelijk.setValue(10);
        inkomen().maakStandaardLoonInkomens();
    }
    AnalyseAlgemeenDataT &algemeen() { return t.hs().AlgemeneGegevens.getAnalyseAlgemeen(); }
    AnalyseInkomenDataT &inkomen() { return t.hs().InkomenGegevens.getAnalyseInkomen(); }
    InkomenItemDataT &item(int aPersoon, int anIndex)
    {
        return (aPersoon == kClient ? inkomen().LoonInkomensClient : inkomen().LoonInkomensPartner)
            .getItems(anIndex);
    }
    void metPartner()
    {
        algemeen().BurgerlijkeStaat.setValue(0);
        inkomen().SpecInkomenPartner.InkomenLoon.setValue(true);
    }

    // From I.1 forward to the first employment page.
    InkomenGegevensPageControllerT &openPage()
    {
        t.openOnTab(dmHuidigeSituatie, tabInkomen);
        if (!t.page<SpecBox1Box3PageControllerT>())
            throw ETarvoError(QStringLiteral("de specificatie is niet getoond"));
        t.dialogs.clear();
        t.forward();
        auto *p = t.page<InkomenGegevensPageControllerT>();
        if (!p)
            throw ETarvoError(QStringLiteral("I.2 is niet getoond: ") + t.dialogs.texts().join(QLatin1Char('|')));
        return *p;
    }
    InkomenGegevensPageControllerT &page() { return *t.page<InkomenGegevensPageControllerT>(); }
    const InkomenViewPlaneT::KolomT &kolom(int aPersoon) { return page().Plane().Kolom(aPersoon); }
    void kies(int aPersoon, int aSoort)
    {
        kolom(aPersoon).soort->SetValue(aSoort);
        kolom(aPersoon).soort->DoChange();
    }
    void bedrag(FloatControlAdapterT *anEdit, double aWaarde) { PageWizardT::type(*anEdit, aWaarde); }
    void getal(IntegerControlAdapterT *anEdit, int aWaarde)
    {
        anEdit->SetValue(aWaarde);
        anEdit->DoChange();
    }
    void datum(DateTimeControlAdapterT *anEdit, TDateTime aWaarde)
    {
        anEdit->SetValue(aWaarde);
        anEdit->DoChange();
    }
    // Forward from the page: whether it was left.
    bool verder()
    {
        t.dialogs.clear();
        InkomenGegevensPageControllerT *voor = t.page<InkomenGegevensPageControllerT>();
        t.forward();
        return t.page<InkomenGegevensPageControllerT>() != voor;
    }
    QString melding() const { return t.dialogs.texts().value(0); }

    PageWizardT t{MakeDate(15, 1, 2026) + 0.4};
};

TEST_F(InkomenGegevensPage, TheHeaderOfTheFirstPage)
{
    InkomenGegevensPageControllerT &p = openPage();
    EXPECT_EQ(p.Index(), 0);
    EXPECT_EQ(p.Plane().Form().lblFrmNummer()->text(), QStringLiteral("I.2.a"));
    EXPECT_EQ(p.Plane().Form().titleLabel()->text(),
              QStringLiteral(" Inkomsten uit dienstverband, eerdere dienstverbanden en/of werkzaamheden  - deel 1"));
    EXPECT_EQ(p.Plane().Form().descriptionLabel()->text(),
              QStringLiteral("Hier kunt u de loon- of uitkerings gegevens van het EERSTE dienstverband invullen."));
    EXPECT_FALSE(kolom(kPartner).groep->GetVisible()) << "single: no partner column";
    // The occupations in table order, then "Overig".
    auto *beroep = p.Plane().Form().Controls().get<QComboBox>(QStringLiteral("cmbxBeroepClient"));
    const QStringList namen = BeroepenTabelT::Instance().Namen();
    ASSERT_EQ(beroep->count(), namen.size() + 1);
    EXPECT_EQ(beroep->itemText(0), QStringLiteral("Aannemer commercieel"));
    EXPECT_EQ(beroep->itemText(namen.size() - 1), QStringLiteral("Zwemleraar"));
    EXPECT_EQ(beroep->itemText(namen.size()), QStringLiteral("Overig"));
    // Only the offered kinds.
    auto *soort = p.Plane().Form().Controls().get<QComboBox>(QStringLiteral("cmbxSoortInkomenClient"));
    QStringList soorten;
    for (int i = 0; i < soort->count(); ++i)
        soorten << soort->itemText(i);
    EXPECT_TRUE(soorten.contains(QStringLiteral("Pensioen")));
    for (const char *niet : {"zelfstandig", "student", "onbekend", "Flexwerker", "Bijstand", "Wachtgeld", "WW"})
        EXPECT_FALSE(soorten.contains(QString::fromLatin1(niet))) << niet;
}

// Client and partner side by side fit the calculation window on a laptop
// (1290 px wide, its page about 1230 px inside the frame and scroll bar):
// the long question about the flexible-worker rule wraps.
TEST_F(InkomenGegevensPage, BothColumnsFitBesideEachOtherOnALaptop)
{
    metPartner();
    InkomenGegevensPageControllerT &p = openPage();
    ASSERT_TRUE(kolom(kPartner).groep->GetVisible());
    QGroupBox *client = p.Plane().Form().Controls().group(QStringLiteral("grpClient"));
    QGroupBox *partner = p.Plane().Form().Controls().group(QStringLiteral("grpPartner"));
    ASSERT_TRUE(client && partner);
    const int naastElkaar = client->sizeHint().width() + partner->sizeHint().width();
    EXPECT_LE(naastElkaar, 1180) << "the two columns need " << naastElkaar << " px";
    QLabel *vraag = p.Plane().Form().Controls().label(QStringLiteral("cmbxFlexwerkClient"));
    ASSERT_NE(vraag, nullptr);
    EXPECT_TRUE(vraag->wordWrap());
}

// 24.000 + 2.000 (13th month) + 1.920 (8 % holiday pay); the 14th month
// another 2.000; overtime 100 a month another 1.200.
TEST_F(InkomenGegevensPage, TheYearlyIncomeFollowsTheTyping)
{
    openPage();
    const InkomenViewPlaneT::KolomT &k = kolom(kClient);
    kies(kClient, 0);
    k.termijn->SetValue(1);
    k.termijn->DoChange();
    bedrag(k.vakantiegeld, 8);
    k.vakantiegeld->DoExit();
    bedrag(k.inkomen, 2000);
    PageWizardT::tick(*k.maand13, true);
    EXPECT_EQ(k.jaarinkomen->GetCaption(), QStringLiteral("€ 27.920"));
    PageWizardT::tick(*k.maand14, true);
    EXPECT_EQ(k.jaarinkomen->GetCaption(), QStringLiteral("€ 29.920"));
    bedrag(k.overwerk, 100);
    EXPECT_EQ(k.jaarinkomen->GetCaption(), QStringLiteral("€ 31.120"));
    EXPECT_EQ(k.overwerkTermijn->GetCaption(), QStringLiteral("per maand"));
    k.termijn->SetValue(5);
    k.termijn->DoChange();
    EXPECT_EQ(k.overwerkTermijn->GetCaption(), QStringLiteral("per jaar"));
    EXPECT_DOUBLE_EQ(page().Jaarinkomen(kClient), 2000 + 2 * 2000.0 / 12 + 160 + 100);
}

TEST_F(InkomenGegevensPage, AnIncomePerPeriodKeepsItsCents)
{
    openPage();
    const InkomenViewPlaneT::KolomT &k = kolom(kClient);
    kies(kClient, 0);
    bedrag(k.inkomen, 3549.38);
    auto *edit = page().Plane().Form().Controls().get<TQDWCustomNumEdit>(QStringLiteral("edtInkomenClient"));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->text().endsWith(QStringLiteral("549,38"))) << edit->text().toStdString();
    ASSERT_TRUE(verder()) << melding().toStdString();
    EXPECT_DOUBLE_EQ(item(kClient, 0).Inkomen.getValue(), 3549.38);
}

TEST_F(InkomenGegevensPage, KindPensionShowsOnlyThePension)
{
    item(kClient, 0).PensioenIsInclAOW.setValue(true);
    openPage();
    const InkomenViewPlaneT::KolomT &k = kolom(kClient);
    bedrag(k.inkomen, 2000);
    kies(kClient, 7);
    EXPECT_FALSE(k.jaarinkomen->GetVisible());
    EXPECT_EQ(k.inkomen->GetValue(), 0);
    EXPECT_TRUE(k.termijn->IsEmpty());
    EXPECT_TRUE(k.pensioen->GetVisible());
    EXPECT_EQ(k.datumInDienst->CaptionAdapter()->GetCaption(), QStringLiteral("Startdatum inkomen"));
    // Back to an employment: a pension amount typed there is not kept.
    kies(kClient, 0);
    EXPECT_FALSE(k.pensioen->GetVisible());
    EXPECT_TRUE(k.jaarinkomen->GetVisible());
    bedrag(k.inkomen, 1500);
    k.pensioen->SetValue(9000);
    ASSERT_TRUE(verder()) << melding().toStdString();
    EXPECT_EQ(item(kClient, 0).Pensioen.getValue(), 0);
    EXPECT_EQ(item(kClient, 0).Inkomen.getValue(), 1500);
    EXPECT_EQ(item(kClient, 0).PercentageDeeltijd.getValue(), 0);
    EXPECT_TRUE(item(kClient, 0).PensioenIsInclAOW.getValue()) << "the page has no control for it";
}

TEST_F(InkomenGegevensPage, UnemploymentFillsTheBenefitAgencyForTheClientOnly)
{
    metPartner();
    openPage();
    ASSERT_TRUE(kolom(kPartner).groep->GetVisible());
    kies(kClient, 8);
    kies(kPartner, 8);
    EXPECT_EQ(kolom(kClient).naamWerkgever->GetText(), QStringLiteral("UVW"));
    EXPECT_EQ(kolom(kPartner).naamWerkgever->GetText(), QString());
    EXPECT_EQ(kolom(kClient).naamWerkgever->CaptionAdapter()->GetCaption(),
              QStringLiteral("Naam uitkeringsinstantie"));
    // The client's benefit runs to the state-pension date at most.
    EXPECT_FALSE(kolom(kClient).eindDatum->IsEmpty());
    EXPECT_TRUE(kolom(kPartner).eindDatum->IsEmpty());
    kies(kClient, 21);
    EXPECT_EQ(kolom(kClient).naamWerkgever->GetText(), QStringLiteral("UVW")) << "a name stays";
}

// Employments 1 and 2 ticked for both; the client works 24 hours on each,
// the partner 45 and 10.
TEST_F(InkomenGegevensPage, TheFortyHourWarningCountsTheHoursOfEarlierPages)
{
    metPartner();
    inkomen().SpecInkomenClient.InkomenLoon1.setValue(true);
    inkomen().SpecInkomenPartner.InkomenLoon1.setValue(true);
    openPage();
    for (int p : {kClient, kPartner}) {
        kies(p, 2);
        bedrag(kolom(p).inkomen, 1500);
    }
    getal(kolom(kClient).uren, 24);
    getal(kolom(kPartner).uren, 45);
    ASSERT_TRUE(verder()) << melding().toStdString();
    EXPECT_FALSE(t.dialogs.texts().contains(InkomenGegevensPageControllerT::kUrenWaarschuwingClient));
    EXPECT_TRUE(t.dialogs.texts().contains(InkomenGegevensPageControllerT::kUrenWaarschuwingPartner));
    ASSERT_EQ(page().Index(), 1);
    EXPECT_EQ(page().Plane().Form().lblFrmNummer()->text(), QStringLiteral("I.2.b"));
    for (int p : {kClient, kPartner}) {
        kies(p, 2);
        bedrag(kolom(p).inkomen, 800);
    }
    // With two employments the hours must be given.
    EXPECT_FALSE(verder());
    EXPECT_EQ(melding(), InkomenGegevensPageControllerT::kMeerdereDienstverbanden);
    getal(kolom(kClient).uren, 24);
    getal(kolom(kPartner).uren, 10);
    EXPECT_TRUE(verder()) << melding().toStdString();
    EXPECT_TRUE(t.dialogs.texts().contains(InkomenGegevensPageControllerT::kUrenWaarschuwingClient));
    EXPECT_TRUE(t.dialogs.texts().contains(InkomenGegevensPageControllerT::kUrenWaarschuwingPartner));
    EXPECT_EQ(item(kClient, 0).UrenPerWeek.getValue(), 24);
    EXPECT_EQ(item(kClient, 1).UrenPerWeek.getValue(), 24);
    EXPECT_EQ(item(kPartner, 0).UrenPerWeek.getValue(), 45);
}

// The two columns share their labels ("Beroep"): a required field's
// message says whose it is.
TEST_F(InkomenGegevensPage, ARequiredFieldIsNamedWithItsPerson)
{
    metPartner();
    openPage();
    EXPECT_EQ(page().VeldVan(*kolom(kClient).beroep), QStringLiteral("de cliënt"));
    EXPECT_EQ(page().VeldVan(*kolom(kPartner).beroep), QStringLiteral("de partner"));
    EXPECT_EQ(page().VeldVan(*kolom(kPartner).datumInDienst), QStringLiteral("de partner"));
    EXPECT_TRUE(page().VeldVan(page().Plane().Help()).isEmpty()) << "the help button is nobody's field";
}

TEST_F(InkomenGegevensPage, TheChecksOfTheClientsColumn)
{
    struct GevalT
    {
        const char *naam;
        std::function<void(InkomenGegevensPage &)> zet;
        QString melding;
    };
    const TDateTime toekomst = MakeDate(1, 1, 2027);
    const GevalT gevallen[] = {
        {"garnishment of 0", [](auto &f) { PageWizardT::tick(*f.kolom(kClient).loonbeslag, true); },
         QStringLiteral("Het veld [Loonbeslag bedrag] van de cliënt moet groter dan nul zijn.")},
        {"garnishment without end",
         [](auto &f) {
             PageWizardT::tick(*f.kolom(kClient).loonbeslag, true);
             f.bedrag(f.kolom(kClient).loonbeslagBedrag, 100);
         },
         QStringLiteral("Het veld [Loonbeslag tot] van de cliënt moet in de toekomst liggen.")},
        // 2.000 a month with 8 % holiday pay is 25.920 a year: 2.161 a month
        // is more than a twelfth of it.
        {"garnishment above the income",
         [toekomst](auto &f) {
             PageWizardT::tick(*f.kolom(kClient).loonbeslag, true);
             f.bedrag(f.kolom(kClient).loonbeslagBedrag, 2161);
             f.datum(f.kolom(kClient).loonbeslagTot, toekomst);
         },
         QStringLiteral("Het veld [Loonbeslag bedrag] van de cliënt moet kleiner zijn dan het totale inkomen.")},
        {"garnishment of a twelfth",
         [toekomst](auto &f) {
             PageWizardT::tick(*f.kolom(kClient).loonbeslag, true);
             f.bedrag(f.kolom(kClient).loonbeslagBedrag, 2160);
             f.datum(f.kolom(kClient).loonbeslagTot, toekomst);
         },
         QString()},
        {"14th month without the 13th",
         [](auto &f) { PageWizardT::tick(*f.kolom(kClient).maand14, true); },
         QStringLiteral("Er kan geen 14de maand zijn als er geen 13de maand is.")},
        {"temporary without history",
         [toekomst](auto &f) {
             f.kies(kClient, 13);
             f.bedrag(f.kolom(kClient).inkomen, 2000);
             f.datum(f.kolom(kClient).contractEinde, toekomst);
             f.datum(f.kolom(kClient).datumInDienst, MakeDate(1, 1, 2024));
         },
         QStringLiteral("Met dit soort dienstverband van de cliënt is het verplicht om de inkomensverleden van de "
                        "afgelopen 3 jaar op te geven.\rDruk de knop \"...\" bij inkomensverleden en vul de "
                        "jaarinkomens van de afgelopen 3 jaar in.")},
        {"temporary without contract end",
         [](auto &f) {
             f.kies(kClient, 13);
             f.bedrag(f.kolom(kClient).inkomen, 2000);
         },
         QStringLiteral("Het veld [Einddatum contract] van de cliënt dient ingevuld te worden.")},
        {"probation without end",
         [](auto &f) {
             f.kolom(kClient).proeftijd->SetValue(1);
             f.kolom(kClient).proeftijd->DoChange();
         },
         QStringLiteral("Het veld [Einddatum proeftijd] van de cliënt dient ingevuld te worden.")},
    };
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        openPage();
        kies(kClient, 0);
        bedrag(kolom(kClient).inkomen, 2000);
        geval.zet(*this);
        if (geval.melding.isEmpty()) {
            EXPECT_TRUE(verder()) << melding().toStdString();
        } else {
            EXPECT_FALSE(verder());
            EXPECT_EQ(melding(), geval.melding);
        }
    }
}

// An amount the adviser leaves empty is asked for, a negative one refused;
// either message names the field as the column shows it and whose it is,
// the partner's as well as the client's.
TEST_F(InkomenGegevensPage, AnEmptyOrNegativeAmountIsNamedAsOnScreenWithItsPerson)
{
    struct GevalT
    {
        const char *naam;
        int persoon;
        FloatControlAdapterT *InkomenViewPlaneT::KolomT::*veld;
        std::optional<double> waarde; // none: the field emptied
        QString melding;
    };
    using K = InkomenViewPlaneT::KolomT;
    const GevalT gevallen[] = {
        {"client's salary empty", kClient, &K::inkomen, std::nullopt,
         QStringLiteral("Het veld [Inkomen per termijn] van de cliënt dient ingevuld te worden.")},
        {"partner's salary empty", kPartner, &K::inkomen, std::nullopt,
         QStringLiteral("Het veld [Inkomen per termijn] van de partner dient ingevuld te worden.")},
        {"client's salary negative", kClient, &K::inkomen, -1.0,
         QStringLiteral("Het veld [Inkomen per termijn] van de cliënt dient groter of gelijk aan nul te zijn.")},
        {"partner's salary negative", kPartner, &K::inkomen, -250.0,
         QStringLiteral("Het veld [Inkomen per termijn] van de partner dient groter of gelijk aan nul te zijn.")},
        {"partner's overtime empty", kPartner, &K::overwerk, std::nullopt,
         QStringLiteral("Het veld [Overwerk] van de partner dient ingevuld te worden.")},
        {"client's overtime negative", kClient, &K::overwerk, -10.0,
         QStringLiteral("Het veld [Overwerk] van de cliënt dient groter of gelijk aan nul te zijn.")},
        {"nothing wrong", kPartner, &K::inkomen, 0.0, QString()},
    };
    metPartner();
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        openPage();
        for (int persoon : {kClient, kPartner}) {
            kies(persoon, 0);
            bedrag(kolom(persoon).inkomen, 2000);
        }
        FloatControlAdapterT &veld = *(kolom(geval.persoon).*geval.veld);
        if (geval.waarde) {
            bedrag(&veld, *geval.waarde);
        } else {
            veld.Clear();
            veld.DoChange();
        }
        if (geval.melding.isEmpty()) {
            EXPECT_TRUE(verder()) << melding().toStdString();
            continue;
        }
        EXPECT_FALSE(verder());
        EXPECT_EQ(melding(), geval.melding);
        EXPECT_EQ(t.dialogs.texts().size(), 1) << "one message, then the field";
    }
}

// The partner's checks name the partner's fields by the labels the column
// shows, not by names of their own.
TEST_F(InkomenGegevensPage, ThePartnersDateAndGarnishmentChecksUseTheScreensLabels)
{
    struct GevalT
    {
        const char *naam;
        std::function<void(InkomenGegevensPage &)> zet;
        QString melding;
    };
    const GevalT gevallen[] = {
        {"date in service in the future",
         [](auto &f) { f.datum(f.kolom(kPartner).datumInDienst, MakeDate(1, 3, 2026)); },
         QStringLiteral("Het veld [Datum in dienst] van de partner mag niet in de toekomst liggen.")},
        {"contract ended",
         [](auto &f) {
             f.kies(kPartner, 1);
             f.bedrag(f.kolom(kPartner).inkomen, 2000);
             f.datum(f.kolom(kPartner).contractEinde, MakeDate(1, 1, 2026));
         },
         QStringLiteral("Het veld [Einddatum contract] van de partner moet in de toekomst liggen.")},
        {"garnishment of 0", [](auto &f) { PageWizardT::tick(*f.kolom(kPartner).loonbeslag, true); },
         QStringLiteral("Het veld [Loonbeslag bedrag] van de partner moet groter dan nul zijn.")},
        {"probation without end",
         [](auto &f) {
             f.kolom(kPartner).proeftijd->SetValue(1);
             f.kolom(kPartner).proeftijd->DoChange();
         },
         QStringLiteral("Het veld [Einddatum proeftijd] van de partner dient ingevuld te worden.")},
    };
    metPartner();
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        openPage();
        for (int persoon : {kClient, kPartner}) {
            kies(persoon, 0);
            bedrag(kolom(persoon).inkomen, 2000);
        }
        geval.zet(*this);
        EXPECT_FALSE(verder());
        EXPECT_EQ(melding(), geval.melding);
    }
}

// The create-dossier wizard asks each person's jobs on a page of one
// column: on the partner's, that column is the partner's.
TEST_F(InkomenGegevensPage, TheDossierWizardsPartnerPageNamesThePartner)
{
    for (const bool isClient : {true, false}) {
        SCOPED_TRACE(isClient ? "client's page" : "partner's page");
        InkomenGegevensPageControllerT pagina(0, true);
        InkomenKindDataT data;
        data.dossierWizard = true;
        data.isClient = isClient;
        data.huidigeSituatie = &t.hs();
        data.inkomenGegevens = &t.hs().InkomenGegevens;
        data.algemeneGegevens = &t.hs().AlgemeneGegevens;
        pagina.LaadInkomen(data);
        pagina.Activate();
        const QString wie = isClient ? QStringLiteral("de cliënt") : QStringLiteral("de partner");
        EXPECT_EQ(pagina.VeldVan(*pagina.Plane().Kolom(0).beroep), wie);
        EXPECT_EQ(pagina.VeldVan(*pagina.Plane().Kolom(0).inkomen), wie);
    }
}

TEST_F(InkomenGegevensPage, TheHistoryDialogKeepsOrCancels)
{
    openPage();
    kies(kClient, 13);
    ASSERT_TRUE(kolom(kClient).verledenKnop->GetVisible());
    EXPECT_EQ(kolom(kClient).verleden->GetCaption(), QStringLiteral("€ 0 / € 0 / € 0"));
    QString toetsBijOpenen;
    {
        ScopedFormRunnerT runner([&](QDialog &aDialoog) {
            auto &d = dynamic_cast<TfrmInkomensverleden &>(aDialoog);
            toetsBijOpenen = d.lblToetsinkomen()->text();
            d.Bedrag(0)->SetFloatValue(30000);
            d.Bedrag(1)->SetFloatValue(27000);
            d.Bedrag(2)->SetFloatValue(24000);
            d.BerekenToetsinkomen();
            EXPECT_EQ(d.lblToetsinkomen()->text(), QStringLiteral("€ 27.000"));
            d.btnOk()->click();
            return d.result();
        });
        kolom(kClient).verledenKnop->Click();
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmInkomensverleden")});
    }
    EXPECT_EQ(toetsBijOpenen, QStringLiteral("€ 0"));
    EXPECT_EQ(kolom(kClient).verleden->GetCaption(), QStringLiteral("€ 30.000 / € 27.000 / € 24.000"));
    {
        ScopedFormRunnerT runner([&](QDialog &aDialoog) {
            auto &d = dynamic_cast<TfrmInkomensverleden &>(aDialoog);
            EXPECT_EQ(d.lblToetsinkomen()->text(), QStringLiteral("€ 27.000"));
            d.Bedrag(0)->SetFloatValue(1);
            d.btnAnnuleren()->click();
            return d.result();
        });
        kolom(kClient).verledenKnop->Click();
    }
    EXPECT_EQ(kolom(kClient).verleden->GetCaption(), QStringLiteral("€ 30.000 / € 27.000 / € 24.000"));
    EXPECT_EQ(page().Verleden(kClient).vorigJaar, 30000);
    // With the history the temporary employment may be left, and the
    // amounts are stored.
    bedrag(kolom(kClient).inkomen, 2000);
    datum(kolom(kClient).contractEinde, MakeDate(1, 1, 2027));
    datum(kolom(kClient).datumInDienst, MakeDate(1, 1, 2024));
    EXPECT_TRUE(verder()) << melding().toStdString();
    EXPECT_EQ(item(kClient, 0).FlexJaarinkomenVorigJaar.getValue(), 30000);
    EXPECT_EQ(item(kClient, 0).FlexJaarinkomen2Jaargeleden.getValue(), 27000);
    EXPECT_EQ(item(kClient, 0).FlexJaarinkomen3Jaargeleden.getValue(), 24000);
}

TEST(Inkomensverleden, TheTestIncome)
{
    struct GevalT
    {
        InkomensverledenT verleden;
        double toets;
    };
    const GevalT gevallen[] = {
        {{30000, 27000, 24000}, 27000}, // the average, below last year
        {{20000, 27000, 34000}, 20000}, // last year, below the average
        {{0, 0, 0}, 0},
        {{27000, 27000, 27000}, 27000},
    };
    for (const GevalT &geval : gevallen)
        EXPECT_DOUBLE_EQ(geval.verleden.Toetsinkomen(), geval.toets) << geval.verleden.vorigJaar;
}

TEST_F(InkomenGegevensPage, TheHelpPageIsShownAndGoneAfterClosing)
{
    openPage();
    QString pagina;
    bool bestondTijdensTonen = false;
    QString getoondeTekst;
    {
        ScopedFormRunnerT runner([&](QDialog &aDialoog) {
            auto &viewer = dynamic_cast<TfrmMaximaalAdvies &>(aDialoog);
            viewer.show();
            pagina = viewer.PaginaBestand(2);
            bestondTijdensTonen = QFileInfo::exists(pagina);
            EXPECT_EQ(viewer.windowTitle(), InkomenGegevensPageControllerT::kHelpTitel);
            EXPECT_FALSE(viewer.KnoppenRij()->isVisible());
            EXPECT_EQ(viewer.Getoond(), 2);
            getoondeTekst = viewer.WebBrowser1()->toPlainText();
            viewer.hide();
            return int(QDialog::Rejected);
        });
        page().Plane().Form().btnHelp->click();
        ASSERT_EQ(runner.shown(), QStringList{QStringLiteral("frmMaximaalAdvies")});
    }
    EXPECT_TRUE(bestondTijdensTonen);
    EXPECT_TRUE(QFileInfo(pagina).fileName().startsWith(TfrmMaximaalAdvies::PrefixNorm()));
    EXPECT_TRUE(getoondeTekst.contains(QStringLiteral("Onregelmatigheidstoeslag")));
    EXPECT_TRUE(getoondeTekst.contains(QStringLiteral("€ 0,-")));
    EXPECT_FALSE(QFileInfo::exists(pagina)) << "the page is removed";
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(pagina).path())) << "and its folder";
}

TEST(InkomenHelp, TheDocumentHasElevenSectionsInOrder)
{
    const QStringList regels = InkomenGegevensPageControllerT::HelpDocument();
    ASSERT_FALSE(regels.isEmpty());
    EXPECT_EQ(regels.first(),
              QStringLiteral("<HTML><BODY bgcolor=#E3F1FE STYLE=\"font-family: sans-serif; font-size: 10pt;\">"));
    EXPECT_EQ(regels.at(1), QStringLiteral("<LI><A HREF=\"#overwerk\">Overwerk</A>"));
    EXPECT_EQ(regels.at(11), QStringLiteral("<LI><A HREF=\"#loonbeslag\">Loonbeslag</A><p>"));
    EXPECT_EQ(regels.at(12), QStringLiteral("<hr>"));
    EXPECT_EQ(regels.filter(QStringLiteral("<H2>")).size(), 11);
    EXPECT_EQ(regels.count(QStringLiteral("<hr>")), 11);
    EXPECT_EQ(regels.last(), QStringLiteral("</BODY></HTML>"));
    EXPECT_TRUE(regels.contains(QStringLiteral("<A NAME=\"veb\"><H2>VEB Toeslag</H2></A>")));
    EXPECT_TRUE(regels.contains(
        QStringLiteral("Zet het vinkje \"Loonbeslag negeren in NBI\" aan om dit te voorkomen.<p>")));
    // Commission and profit share end alike.
    const int provisie = int(regels.indexOf(QStringLiteral("<A NAME=\"provisie\"><H2>Provisie</H2></A>")));
    const int tantieme = int(regels.indexOf(QStringLiteral("<A NAME=\"tantieme\"><H2>Tantieme</H2></A>")));
    ASSERT_GT(provisie, 0);
    ASSERT_GT(tantieme, 0);
    EXPECT_EQ(regels.mid(provisie + 2, 2), regels.mid(tantieme + 2, 2));
}

TEST_F(InkomenGegevensPage, InDossierWizardModeThePartnerColumnIsNeverShown)
{
    metPartner();
    InkomenGegevensPageControllerT pagina(0, true);
    pagina.SetData(t.hs().InkomenGegevens, t.hs().AlgemeneGegevens, &t.hs());
    pagina.Activate();
    EXPECT_FALSE(pagina.Plane().Kolom(kPartner).groep->GetVisible());
    EXPECT_FALSE(pagina.PartnerActief());
    EXPECT_TRUE(pagina.ClientActief());
}

TEST(BeroepenTabel, ReadsTheShippedTableAndRefusesBadLines)
{
    const BeroepenTabelT &tabel = BeroepenTabelT::Instance();
    ASSERT_GT(tabel.Count(), 150);
    for (const BeroepT &beroep : tabel.Beroepen()) {
        EXPECT_GE(beroep.code, 0);
        EXPECT_LE(beroep.code, 8);
        EXPECT_GE(beroep.klasse, 0);
        EXPECT_LE(beroep.klasse, 5);
    }
    EXPECT_EQ(tabel.Keuzelijst().last(), QStringLiteral("Overig"));
    const BeroepenTabelT klein = BeroepenTabelT::Lees(QStringLiteral("# kop\n\nBakker;7;3\nZwemleraar;3;3\n"));
    EXPECT_EQ(klein.Namen(), (QStringList{QStringLiteral("Bakker"), QStringLiteral("Zwemleraar")}));
    for (const char *fout : {"Bakker;7", "Bakker;9;3", "Bakker;1;6", ";1;1", "Bakker;x;1"})
        EXPECT_THROW(BeroepenTabelT::Lees(QString::fromLatin1(fout)), ETarvoError) << fout;
}

} // namespace
