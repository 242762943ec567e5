// The interim-repayments page (TA.1) in the advice wizard on a real dossier:
// its choice lists, the rows that open one after another, its checks, and
// what it stores (and keeps) when it is left.

#include "pages/repayments/TussentijdsAflossenPage.h"

#include "tests/pages/PageTestSupport.h"

#include "model/ModelVermogen.h"
#include "pages/inventory/BronRijen.h"
#include "ui/controls/DravelinControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace page_test;

struct DeelT
{
    double box1;
    double box3;
    int looptijd;       // months
    int ingangsjaar;    // 1 January of that year
    int soortHypotheek; // 1 "Annuïteitenhypotheek"
};

// The client's own home with up to four loan parts.
void eigenWoning(PageWizardT &t, const QList<DeelT> &someDelen)
{
    t.hs().OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(1);
    HSKoopFieldT &koop = t.hs().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    for (int k = 0; k < someDelen.size(); ++k) {
        const KoopLeningdeelVeldenT &deel = koop.deel(k + 1);
        const DeelT &d = someDelen.at(k);
        deel.BedragBox1->setValue(d.box1);
        deel.BedragBox3->setValue(d.box3);
        deel.Looptijd->setValue(d.looptijd);
        deel.IngangsDatum->setValue(MakeDate(1, 1, d.ingangsjaar));
        deel.SoortHypotheek->setValue(SoortHypotheekT(d.soortHypotheek));
    }
}

// Savings balances by name, the first counted ones of the list.
void aflossingSpaartegoeden(PageWizardT &t, const QStringList &someNamen)
{
    AnalyseBestaandeVoorzieningenDataT &v =
        t.hs().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    for (const QString &naam : someNamen)
        v.BestaandeSpaartegoeden.addNew().Omschrijving.setValue(naam);
    v.AantalBestaandeSpaartegoeden.setValue(int(someNamen.size()));
}

ScenarioTussentijdsAflossenDataT &aflossingScenario(PageWizardT &t)
{
    return t.dossier().ScenarioTussentijdsAflossen.getScenarioTussentijdsAflossen();
}

TussentijdsAflossenItemDataT &aflossing(PageWizardT &t, int aJaar, const QString &aDeel,
                                        double aBedrag, DataObjectT *aLink)
{
    TussentijdsAflossenItemDataT &item = aflossingScenario(t).TussentijdsAflossen.addNew();
    item.Jaar.setValue(aJaar);
    item.Omschrijving.setValue(aDeel);
    item.Bedrag.setValue(aBedrag);
    item.Boetebedrag.setValue(0);
    item.BronNN.setValue(true);
    item.LinkedObject.setObject(aLink);
    return item;
}

const QString kDeel1 = QStringLiteral("Bestaand 1 - Annuïteitenhypotheek");

class TussentijdsAflossenPage : public ::testing::Test
{
public:
    // Opens the wizard for interim repayments and goes to the page.
    TussentijdsAflossenPageControllerT &openPage()
    {
        t.openAndEnter(dmAflossenHypotheek);
        auto *page = t.page<TussentijdsAflossenPageControllerT>();
        if (!page)
            throw ETarvoError(QStringLiteral("TA.1 is niet getoond"));
        return *page;
    }
    TussentijdsAflossenViewPlaneT &plane()
    {
        return t.page<TussentijdsAflossenPageControllerT>()->Plane();
    }
    const TussentijdsAflossenViewPlaneT::RijT &rij(int n) { return plane().Rij(n - 1); }
    StringControlAdapterT &bron(int n) { return plane().Bron(n - 1); }
    // A complete row: year, part 1 and an amount.
    void vulRij(int n, int aJaar, double aBedrag)
    {
        PageWizardT::choose(*rij(n).jaar, aJaar);
        PageWizardT::choose(*rij(n).leningdeel, kDeel1);
        PageWizardT::type(*rij(n).bedrag, aBedrag);
    }
    // The warning shown last and the control that got the focus.
    QString melding() const { return t.dialogs.texts().value(t.dialogs.count() - 1); }
    QWidget *focus() { return t.focus(); }

    PageWizardT t;
};

// --- the choice lists -------------------------------------------------------------------

TEST_F(TussentijdsAflossenPage, TheWorkedExampleOffersPartOneAndTheYearsOfItsRemainingTerm)
{
    eigenWoning(t, {{150000, 0, 360, 2010, 1}, {0, 0, 360, 2010, 1}});
    TussentijdsAflossenPageControllerT &page = openPage();
    EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabPreResultaten);
    EXPECT_EQ(t.wizard->View()->TabCaption(tabPreResultaten),
              QStringLiteral("Aflossen/Onttrekken"));
    TfrmTussentijdsAflossen &form = plane().Form();
    EXPECT_EQ(form.lblFrmNummer()->text(), QStringLiteral("TA.1"));
    EXPECT_EQ(form.titleLabel()->text(), QStringLiteral("Tussentijds aflossen"));
    EXPECT_EQ(
        form.descriptionLabel()->text(),
        QStringLiteral("Hier kunt u aangeven welke leningdelen tussentijds afgelost worden."));

    QList<int> jaren;
    for (int j = 2024; j <= 2040; ++j)
        jaren << j;
    for (int n = 1; n <= TfrmTussentijdsAflossen::kAflossingen; ++n) {
        EXPECT_EQ(entries(*rij(n).leningdeel), (QStringList{QString(), kDeel1})) << "row " << n;
        EXPECT_EQ(entries(*rij(n).jaar).value(0), QString()) << "row " << n;
        EXPECT_EQ(years(*rij(n).jaar), jaren) << "row " << n;
    }
    ASSERT_EQ(page.Leningdelen().getCount(), 1);
    auto &kandidaat = static_cast<TussentijdsAflossenItemDataT &>(page.Leningdelen().getObjects(0));
    EXPECT_EQ(kandidaat.LinkedObject.getObject(), &t.hs())
        << "a part of the current home links the situation";
    EXPECT_EQ(kandidaat.Omschrijving.getValue(), kDeel1);
}

TEST_F(TussentijdsAflossenPage, TheYearsRunToTheLargestRemainingTerm)
{
    struct CaseT
    {
        const char *naam;
        QList<DeelT> delen;
        int totJaar;
        int aantalDelen;
    };
    const CaseT cases[] = {
        {"no own home", {}, 2024, 0},
        {"parts without an amount", {{0, 0, 360, 2010, 1}, {0, 0, 240, 2020, 1}}, 2024, 0},
        {"a term that has run out", {{50000, 0, 120, 2000, 1}}, 2024, 1},
        {"part of a month rounds up", {{100000, 0, 355, 2015, 1}}, 2045, 1},
        {"box 3 counts as well", {{0, 20000, 300, 2023, 2}}, 2048, 1},
        {"the largest of several parts",
         {{100000, 0, 360, 2010, 1}, {50000, 0, 300, 2023, 1}, {1, 0, 12, 2024, 0}},
         2048,
         3},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(c.naam);
        PageWizardT &w = t;
        eigenWoning(
            w, {{0, 0, 0, 2000, 0}, {0, 0, 0, 2000, 0}, {0, 0, 0, 2000, 0}, {0, 0, 0, 2000, 0}});
        eigenWoning(w, c.delen);
        w.openAndEnter(dmAflossenHypotheek);
        auto *page = w.page<TussentijdsAflossenPageControllerT>();
        ASSERT_NE(page, nullptr);
        const QList<int> jaren = years(*page->Plane().Rij(4).jaar);
        ASSERT_FALSE(jaren.isEmpty());
        EXPECT_EQ(jaren.first(), 2024);
        EXPECT_EQ(jaren.last(), c.totJaar);
        EXPECT_EQ(page->Leningdelen().getCount(), c.aantalDelen);
        EXPECT_EQ(entries(*page->Plane().Rij(0).leningdeel).size(), c.aantalDelen + 1);
    }
}

TEST_F(TussentijdsAflossenPage, TheSourcesAreTheExistingAssetsInTheirOrder)
{
    AnalyseBestaandeVoorzieningenDataT &v =
        t.hs().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    aflossingSpaartegoeden(t, {QStringLiteral("Spaarrekening")});
    v.BestaandeAandelentegoeden.addNew().Omschrijving.setValue(QStringLiteral("Aandelen"));
    v.AantalBestaandeAandelentegoeden.setValue(2); // one more than the list holds
    v.BestaandeBeleggingsRekeningen.addNew().Product.setValue(QStringLiteral("Beleggen Plus"));
    v.BestaandeBeleggingsRekeningen.addNew().Product.setValue(QStringLiteral("Niet geteld"));
    v.AantalBestaandeBeleggingsRekeningen.setValue(1);
    TussentijdsAflossenPageControllerT &page = openPage();
    const QStringList verwacht{QString(), QStringLiteral("Spaarrekening"),
                               QStringLiteral("Aandelen"), QString(),
                               QStringLiteral("Beleggen Plus")};
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(entries(bron(n)), verwacht) << "source " << n;
    EXPECT_EQ(v.BestaandeAandelentegoeden.getCount(), 2)
        << "the counter's missing item was made, empty";
    ASSERT_EQ(page.Bronkandidaten().getCount(), 4);
    EXPECT_EQ(BronLink(page.Bronkandidaten().getObjects(0)), &v.BestaandeSpaartegoeden.getItems(0));
    EXPECT_EQ(BronLink(page.Bronkandidaten().getObjects(3)),
              &v.BestaandeBeleggingsRekeningen.getItems(0));
}

TEST_F(TussentijdsAflossenPage, TheInformationButtonsShowTheirTexts)
{
    openPage();
    struct CaseT
    {
        QPushButton *knop;
        const char *tekst;
    };
    TfrmTussentijdsAflossen &form = plane().Form();
    const CaseT cases[] = {
        {form.btnTAbox3box1, "Let op:\rindien er een box3 gedeelte bestaat wordt deze "
                             "automatisch\rals eerste afgelost."},
        {form.btnTAbrononbekend,
         "Let op:\rindien voor bron onbekend wordt gekozen is de aflossing\rwel zichtbaar, maar "
         "niet te herleiden naar een bron."},
        {form.btnTAboetebedrag,
         "Let op:\rhet boetebedrag is inbegrepen in het opgegeven aflossingsbedrag."},
        {form.btnTAbodembedrag,
         "Let op:\rbodembedrag is het bedrag, wanneer opgegeven,\rwelke niet wordt gebruikt t.b.v. "
         "aflossen."},
    };
    for (const CaseT &c : cases) {
        t.dialogs.clear();
        c.knop->click();
        ASSERT_EQ(t.dialogs.count(), 1) << c.knop->objectName().toStdString();
        EXPECT_EQ(t.dialogs.requests().at(0).text, QString::fromUtf8(c.tekst));
        EXPECT_FALSE(c.knop->icon().isNull());
    }
}

// --- rows open one after another -----------------------------------------------------

TEST_F(TussentijdsAflossenPage, RowsOpenOneAfterAnother)
{
    eigenWoning(t, {{150000, 0, 360, 2010, 1}});
    aflossingSpaartegoeden(t, {QStringLiteral("Spaarrekening"), QStringLiteral("Deposito")});
    openPage();
    auto aan = [&](int n) {
        return rij(n).jaar->GetEnabled() && rij(n).leningdeel->GetEnabled() &&
               rij(n).bedrag->GetEnabled() && rij(n).boetebedrag->GetEnabled() &&
               rij(n).bron->GetEnabled();
    };
    EXPECT_TRUE(aan(1));
    EXPECT_FALSE(aan(2));
    PageWizardT::choose(*rij(1).jaar, 2025);
    PageWizardT::choose(*rij(1).leningdeel, kDeel1);
    EXPECT_FALSE(aan(2)) << "an amount of 0 keeps row 2 closed";
    PageWizardT::type(*rij(1).bedrag, 5000);
    EXPECT_TRUE(aan(2));
    EXPECT_FALSE(aan(3));
    vulRij(2, 2026, 6000);
    vulRij(3, 2027, 7000);
    vulRij(4, 2028, 8000);
    EXPECT_TRUE(aan(5));
    PageWizardT::type(*rij(5).boetebedrag, 100);

    // Clearing row 2's loan part closes and empties rows 3 to 5 at once.
    PageWizardT::choose(*rij(2).leningdeel, QString());
    EXPECT_TRUE(aan(2));
    for (int n = 3; n <= 5; ++n) {
        EXPECT_FALSE(aan(n)) << n;
        EXPECT_TRUE(rij(n).jaar->IsEmpty()) << n;
        EXPECT_TRUE(rij(n).leningdeel->IsEmpty()) << n;
        EXPECT_TRUE(rij(n).bedrag->IsEmpty()) << n;
    }
    EXPECT_TRUE(rij(5).boetebedrag->IsEmpty());
    EXPECT_TRUE(rij(1).boetebedrag->GetEnabled());

    // The sources open one after another too; closing empties.
    EXPECT_TRUE(bron(1).GetEnabled());
    EXPECT_FALSE(bron(2).GetEnabled());
    PageWizardT::choose(bron(1), QStringLiteral("Spaarrekening"));
    EXPECT_TRUE(bron(2).GetEnabled());
    PageWizardT::choose(bron(2), QStringLiteral("Deposito"));
    EXPECT_TRUE(bron(3).GetEnabled());
    PageWizardT::choose(bron(1), QString());
    EXPECT_FALSE(bron(2).GetEnabled());
    EXPECT_FALSE(bron(3).GetEnabled());
    EXPECT_TRUE(bron(2).IsEmpty());
    EXPECT_TRUE(plane().Bodembedrag(2).GetEnabled()) << "the floor amounts stay open";
}

// --- checks ----------------------------------------------------------------------------

TEST_F(TussentijdsAflossenPage, TheChecksInTheirOrder)
{
    eigenWoning(t, {{150000, 0, 360, 2010, 1}});
    aflossingSpaartegoeden(t, {QStringLiteral("Spaarrekening"), QStringLiteral("Deposito"),
                      QStringLiteral("Effecten")});
    struct CaseT
    {
        const char *naam;
        std::function<void(TussentijdsAflossenPage &)> vul;
        const char *melding; // null: the page is left
        std::function<QWidget *(TussentijdsAflossenPage &)> focus;
    };
    auto bronFocus = [](int n) {
        return [n](TussentijdsAflossenPage &f) {
            return static_cast<QWidget *>(f.plane().Form().cbTAbron[size_t(n - 1)]);
        };
    };
    const CaseT cases[] = {
        {"amount below its penalty",
         [](TussentijdsAflossenPage &f) {
             f.vulRij(1, 2025, 10000);
             PageWizardT::type(*f.rij(1).boetebedrag, 12000);
             PageWizardT::tick(*f.rij(1).bron, true);
         },
         "Aflossingsbedrag moet groter of gelijk zijn aan het boetebedrag.",
         [](TussentijdsAflossenPage &f) {
             return static_cast<QWidget *>(f.plane().Form().aflossingen[0].bedrag);
         }},
        {"amount equal to its penalty",
         [](TussentijdsAflossenPage &f) {
             f.vulRij(1, 2025, 12000);
             PageWizardT::type(*f.rij(1).boetebedrag, 12000);
             PageWizardT::tick(*f.rij(1).bron, true);
         },
         nullptr,
         {}},
        {"a complete row without a source",
         [](TussentijdsAflossenPage &f) { f.vulRij(1, 2025, 12000); },
         "Geef een bron aan, of kies voor bron onbekend.", bronFocus(1)},
        {"source 1 chosen",
         [](TussentijdsAflossenPage &f) {
             f.vulRij(1, 2025, 12000);
             PageWizardT::choose(f.bron(1), QStringLiteral("Spaarrekening"));
         },
         nullptr,
         {}},
        {"source 1 without a repayment to pay",
         [](TussentijdsAflossenPage &f) {
             PageWizardT::choose(*f.rij(1).jaar, 2025);
             PageWizardT::choose(*f.rij(1).leningdeel, kDeel1);
             PageWizardT::choose(f.bron(1), QStringLiteral("Spaarrekening"));
         },
         "Geef aan wanneer welk leningdeel afgelost moet worden.",
         [](TussentijdsAflossenPage &f) {
             return static_cast<QWidget *>(f.plane().Form().aflossingen[0].leningdeel);
         }},
        {"source 2 equal to source 1",
         [](TussentijdsAflossenPage &f) {
             f.vulRij(1, 2025, 12000);
             PageWizardT::choose(f.bron(1), QStringLiteral("Deposito"));
             PageWizardT::choose(f.bron(2), QStringLiteral("Deposito"));
         },
         "Dubbele bron-invoer.", bronFocus(2)},
        {"source 2 equal to source 1, source 3 chosen",
         [](TussentijdsAflossenPage &f) {
             f.vulRij(1, 2025, 12000);
             PageWizardT::choose(f.bron(1), QStringLiteral("Deposito"));
             PageWizardT::choose(f.bron(2), QStringLiteral("Deposito"));
             PageWizardT::choose(f.bron(3), QStringLiteral("Effecten"));
         },
         "Dubbele bron-invoer.", bronFocus(2)},
        {"source 3 equal to source 2",
         [](TussentijdsAflossenPage &f) {
             f.vulRij(1, 2025, 12000);
             PageWizardT::choose(f.bron(1), QStringLiteral("Spaarrekening"));
             PageWizardT::choose(f.bron(2), QStringLiteral("Deposito"));
             PageWizardT::choose(f.bron(3), QStringLiteral("Deposito"));
         },
         "Dubbele bron-invoer.", bronFocus(3)},
        {"source 3 equal to source 1",
         [](TussentijdsAflossenPage &f) {
             f.vulRij(1, 2025, 12000);
             PageWizardT::choose(f.bron(1), QStringLiteral("Spaarrekening"));
             PageWizardT::choose(f.bron(2), QStringLiteral("Deposito"));
             PageWizardT::choose(f.bron(3), QStringLiteral("Spaarrekening"));
         },
         "Dubbele bron-invoer.", bronFocus(3)},
        {"an empty page", [](TussentijdsAflossenPage &) {}, nullptr, {}},
    };
    QStringList meldingen;
    for (const CaseT &c : cases)
        if (c.melding)
            meldingen << QString::fromUtf8(c.melding);
    for (const CaseT &c : cases) {
        SCOPED_TRACE(c.naam);
        aflossingScenario(t).TussentijdsAflossen.clear();
        aflossingScenario(t).TussentijdsAflossenBronnen.clear();
        openPage();
        c.vul(*this);
        t.dialogs.clear();
        t.forward();
        if (!c.melding) {
            for (const QString &tekst : t.dialogs.texts())
                EXPECT_FALSE(meldingen.contains(tekst)) << tekst.toStdString();
            EXPECT_TRUE(t.leftTheLastStep())
                << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
            continue;
        }
        ASSERT_NE(t.page<TussentijdsAflossenPageControllerT>(), nullptr) << "the page stays";
        ASSERT_EQ(t.dialogs.count(), 1);
        EXPECT_EQ(t.dialogs.requests().at(0).text, QString::fromUtf8(c.melding));
        EXPECT_EQ(focus(), c.focus(*this));
    }
}

// --- storing ---------------------------------------------------------------------------

TEST_F(TussentijdsAflossenPage, StoringWritesTheRowsAndSources)
{
    eigenWoning(t, {{150000, 0, 360, 2010, 1}});
    aflossingSpaartegoeden(t, {QStringLiteral("Spaarrekening"), QStringLiteral("Deposito")});
    openPage();
    vulRij(1, 2025, 12000);
    PageWizardT::type(*rij(1).boetebedrag, 2000);
    vulRij(2, 2027, 8000);
    PageWizardT::tick(*rij(2).bron, true);
    PageWizardT::choose(bron(1), QStringLiteral("Deposito"));
    PageWizardT::type(plane().Bodembedrag(0), 5000);
    t.back(); // stored and saved going back as well
    EXPECT_NE(t.page<DossierStapT>(), nullptr);

    t.reread();
    ScenarioTussentijdsAflossenDataT &s = aflossingScenario(t);
    ASSERT_EQ(s.TussentijdsAflossen.getCount(), 2);
    const TussentijdsAflossenItemDataT &eerste = s.TussentijdsAflossen.getItems(0);
    EXPECT_EQ(eerste.Jaar.getValue(), 2025);
    EXPECT_EQ(eerste.Omschrijving.getValue(), kDeel1);
    EXPECT_EQ(eerste.Bedrag.getValue(), 12000);
    EXPECT_EQ(eerste.Boetebedrag.getValue(), 2000);
    EXPECT_FALSE(eerste.BronNN.getValue());
    EXPECT_EQ(s.TussentijdsAflossen.getItems(1).Jaar.getValue(), 2027);
    EXPECT_TRUE(s.TussentijdsAflossen.getItems(1).BronNN.getValue());
    ASSERT_EQ(s.TussentijdsAflossenBronnen.getCount(), 1);
    EXPECT_EQ(s.TussentijdsAflossenBronnen.getItems(0).Omschrijving.getValue(),
              QStringLiteral("Deposito"));
    EXPECT_EQ(s.TussentijdsAflossenBronnen.getItems(0).Bodembedrag.getValue(), 5000);

    // And it comes back on the page.
    openPage();
    EXPECT_EQ(rij(1).jaar->GetText(), QStringLiteral("2025"));
    EXPECT_EQ(rij(1).leningdeel->GetText(), kDeel1);
    EXPECT_EQ(rij(1).bedrag->GetValue(), 12000);
    EXPECT_EQ(rij(2).jaar->GetText(), QStringLiteral("2027"));
    EXPECT_TRUE(rij(2).bron->GetValue());
    EXPECT_EQ(bron(1).GetText(), QStringLiteral("Deposito"));
    EXPECT_TRUE(rij(3).jaar->GetEnabled()) << "row 2 is complete";
}

TEST_F(TussentijdsAflossenPage, StoringKeepsWhatThePageCannotShow)
{
    eigenWoning(t, {{150000, 0, 360, 2010, 1}});
    aflossingSpaartegoeden(
        t, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    HypotheekBerekeningItemDataT &berekening = t.dossier().Scenarios.addNew();
    t.dossier().initAdvies(berekening);
    LeningdeelDataT &leningdeel =
        berekening.HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0);
    HuidigeSituatieDataT &hs = t.hs();
    aflossing(t, 2024, kDeel1, 1000, &hs);
    TussentijdsAflossenItemDataT &constructie =
        aflossing(t, 2026, QStringLiteral("Leningdeel 1"), 9999, &leningdeel);
    for (int jaar : {2025, 2026, 2027, 2028, 2030})
        aflossing(t, jaar, kDeel1, jaar, &hs);
    AnalyseBestaandeVoorzieningenDataT &v =
        hs.BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    for (int i = 0; i < 4; ++i) {
        TussentijdsAflossenBronItemDataT &b = aflossingScenario(t).TussentijdsAflossenBronnen.addNew();
        b.LinkedObject.setObject(&v.BestaandeSpaartegoeden.getItems(i));
        b.Omschrijving.setValue(v.BestaandeSpaartegoeden.getItems(i).Omschrijving.getValue());
        b.Bodembedrag.setValue(100 * (i + 1));
    }
    ASSERT_EQ(aflossingScenario(t).TussentijdsAflossen.getCount(), 7);

    openPage();
    QStringList getoond;
    for (int n = 1; n <= 5; ++n)
        getoond << rij(n).jaar->GetText();
    EXPECT_EQ(getoond, (QStringList{"2024", "2025", "2026", "2027", "2028"}))
        << "the construction's repayment takes no row";
    PageWizardT::type(*rij(1).bedrag, 1500);
    PageWizardT::tick(*rij(1).bron, true);
    t.forward();

    TussentijdsAflossenArrayFieldT &lijst = aflossingScenario(t).TussentijdsAflossen;
    ASSERT_EQ(lijst.getCount(), 7) << "a sixth repayment and one on a construction part stay";
    EXPECT_EQ(lijst.getItems(0).Bedrag.getValue(), 1500);
    EXPECT_EQ(lijst.indexOf(&constructie), 1);
    EXPECT_EQ(constructie.Bedrag.getValue(), 9999);
    EXPECT_EQ(constructie.LinkedObject.getObject(), &leningdeel);
    EXPECT_EQ(lijst.getItems(6).Jaar.getValue(), 2030);
    TussentijdsAflossenBronnenArrayFieldT &bronnen = aflossingScenario(t).TussentijdsAflossenBronnen;
    ASSERT_EQ(bronnen.getCount(), 4) << "a fourth source stays";
    EXPECT_EQ(bronnen.getItems(3).Omschrijving.getValue(), QStringLiteral("D"));
    EXPECT_EQ(bronnen.getItems(3).Bodembedrag.getValue(), 400);

    // A row the adviser empties is a repayment less.
    openPage();
    PageWizardT::choose(*rij(5).leningdeel, QString());
    t.forward();
    EXPECT_EQ(lijst.getCount(), 6);
}

TEST_F(TussentijdsAflossenPage, ACurrentHomeRepaymentIsFoundByItsPartNumber)
{
    // The parts' kinds changed after the repayments were stored.
    eigenWoning(t, {{150000, 0, 360, 2010, 1}, {50000, 0, 360, 2010, 2}});
    aflossing(t, 2025, QStringLiteral("Bestaand 1 - Aflossingsvrije hypotheek"), 1000, &t.hs());
    aflossing(t, 2026, QStringLiteral("Bestaand 2 - Aflossingsvrije hypotheek"), 2000, &t.hs());
    openPage();
    EXPECT_EQ(rij(1).leningdeel->GetText(), kDeel1);
    EXPECT_EQ(rij(2).leningdeel->GetText(), QStringLiteral("Bestaand 2 - Lineaire hypotheek"));
    t.forward();
    ASSERT_EQ(aflossingScenario(t).TussentijdsAflossen.getCount(), 2) << "not cleared for a changed text";
    EXPECT_EQ(aflossingScenario(t).TussentijdsAflossen.getItems(0).Omschrijving.getValue(), kDeel1);
    EXPECT_EQ(aflossingScenario(t).TussentijdsAflossen.getItems(1).Omschrijving.getValue(),
              QStringLiteral("Bestaand 2 - Lineaire hypotheek"));

    // Repayments on different parts come back on their own entry in every
    // row, row 5 included.
    aflossingScenario(t).TussentijdsAflossen.clear();
    for (int n = 0; n < 5; ++n)
        aflossing(t, 2030 + n, n % 2 ? QStringLiteral("Bestaand 2 - Lineaire hypotheek") : kDeel1,
                  100, &t.hs());
    openPage();
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(rij(n).leningdeel->GetItemIndex(), n % 2 ? 1 : 2) << "row " << n;
}

TEST_F(TussentijdsAflossenPage, ASourceIsFoundByItsLinkAndThenByItsText)
{
    eigenWoning(t, {{150000, 0, 360, 2010, 1}});
    aflossingSpaartegoeden(t, {QStringLiteral("Spaarrekening"), QStringLiteral("Deposito")});
    AnalyseBestaandeVoorzieningenDataT &v =
        t.hs().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    TussentijdsAflossenBronItemDataT &b = aflossingScenario(t).TussentijdsAflossenBronnen.addNew();
    b.LinkedObject.setObject(&v.BestaandeSpaartegoeden.getItems(1));
    b.Omschrijving.setValue(QStringLiteral("Deposito"));
    aflossing(t, 2025, kDeel1, 1000, &t.hs()).BronNN.setValue(false);

    // Renamed since: found by its link.
    v.BestaandeSpaartegoeden.getItems(1).Omschrijving.setValue(QStringLiteral("Termijndeposito"));
    openPage();
    EXPECT_EQ(bron(1).GetText(), QStringLiteral("Termijndeposito"));

    // The asset deleted: its link cleared itself and no asset has the name,
    // so the row is empty and the source goes when the page is stored.
    v.BestaandeSpaartegoeden.removeAt(1);
    v.AantalBestaandeSpaartegoeden.setValue(1);
    EXPECT_EQ(b.LinkedObject.getObject(), nullptr);
    b.Omschrijving.setValue(QStringLiteral("Termijndeposito"));
    openPage();
    EXPECT_TRUE(bron(1).IsEmpty());
    PageWizardT::tick(*rij(1).bron, true);
    t.forward();
    EXPECT_EQ(aflossingScenario(t).TussentijdsAflossenBronnen.getCount(), 0);
}

} // namespace
