// Window S.11: the indicative maximum per lender (or arrangement) of a quick
// test, its captions, its sorting and its export.

#include "pages/mortgage/MaximaalServiceResultaat.h"

#include "core/platform/PrivateTempFiles.h"
#include "tests/pages/mortgage/MaximaalServiceTestSupport.h"
#include "tests/support/KlareTekstVal.h"
#include "ui/controls/FormRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace maximaal_service;

namespace {

class MaximaalServiceResultaat : public MaximaalServiceTestT, public ::testing::Test
{
protected:
    // Three lenders with distinct maxima and the general entry below them.
    void drieGeldverstrekkers()
    {
        geldverstrekkers = {0, 86, 311, 292};
        uitkomsten[86] = UitkomstT{0, 300000, 250000, 260000, 240000};
        uitkomsten[311] = UitkomstT{0, 0, 200000};
        uitkomsten[292] = UitkomstT{0, 0, 225000};
        uitkomsten[0] = UitkomstT{0, 0, 150000};
    }
    static QString lees(const QString &aPad)
    {
        QFile f(aPad);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

} // namespace

TEST_F(MaximaalServiceResultaat, ListsTheLendersThatTakePartWithTheGeneralEntryLast)
{
    // 0 stands first in the program's list; 6 and 355 never take part; 167
    // has rule 134 on, 22 neither rule 106 nor 107, 128 only rule 107; 128's
    // run does not apply.
    geldverstrekkers = {0, 6, 22, 86, 128, 167, 311, 355};
    regels(167).ja(106, true).ja(134, true);
    regels(128).ja(106, false).ja(107, true);
    uitkomsten[86] = UitkomstT{0, 0, 250000};
    uitkomsten[311] = UitkomstT{0, 0, 200000};
    uitkomsten[128] = UitkomstT{7};
    // The general entry as high as the first lender: it was added after it.
    uitkomsten[0] = UitkomstT{0, 0, 250000};
    auto venster = toon();

    EXPECT_EQ(berekend, (QList<int>{86, 128, 311, 0}));
    const bool oplopend = TfrmMaximaalServiceResultaat::SorteerOplopend(TfrmMaximaalServiceResultaat::kolMaxLening);
    EXPECT_EQ(volgorde(*venster), oplopend ? (QList<int>{311, 86, 0}) : (QList<int>{86, 0, 311}));
    EXPECT_EQ(rijVan(*venster, 86).value(0), QStringLiteral("Kustlicht"));
    EXPECT_EQ(rijVan(*venster, 0).value(0), QStringLiteral("Algemeen"));
    EXPECT_EQ(venster->mainView->headerItem()->text(TfrmMaximaalServiceResultaat::kolNaam),
              QStringLiteral("Maatschappij"));
    EXPECT_EQ(venster->windowTitle(), TfrmMaximaalServiceResultaat::kTitel);
    EXPECT_EQ(venster->Label2->text(), QStringLiteral("S.11"));

    // Without a result the general entry has no row.
    uitkomsten[0] = UitkomstT{7};
    EXPECT_FALSE(volgorde(*toon()).contains(0));
}

TEST_F(MaximaalServiceResultaat, AnOutcomeWithoutFiguresShowsItsReason)
{
    geldverstrekkers = {86, 272, 290};
    uitkomsten[86] = UitkomstT{0, 0, 250000};
    uitkomsten[272] = UitkomstT{8};
    uitkomsten[290] = UitkomstT{15};
    auto venster = toon();
    const QString streep = QStringLiteral("-");
    EXPECT_EQ(rijVan(*venster, 272), (QStringList{QStringLiteral("Oranjebank"), QStringLiteral("Rentevast-periode niet aanwezig"),
                                                  streep, streep, streep, streep, streep}));
    EXPECT_EQ(rijVan(*venster, 290), (QStringList{QStringLiteral("Delta Noval"), QStringLiteral("Situatie niet mogelijk"), streep,
                                                  streep, streep, streep, streep}));
}

TEST_F(MaximaalServiceResultaat, TheColumnsFollowTheResultsAndTheLendersRules)
{
    geldverstrekkers = {20, 86, 272, 292, 311};
    regels(86).bedrag(2, 80);
    uitkomsten[86] = UitkomstT{0, 300000, 250000, 260000, 240000, 125000, 0.5, 4.5};
    uitkomsten[311] = UitkomstT{0, 0, 200000, 210000, 190000, 0, 0, 0};
    uitkomsten[292] = UitkomstT{0, 180000, 220000, 0, 0, 90000, 0.5, 3.9};
    uitkomsten[20] = UitkomstT{0, 0, 100000, 0, 0, 0, 0, 5};
    uitkomsten[272] = UitkomstT{0, 0, 90000, 0, 0, 0, 0, 5};
    auto venster = toon();

    struct VerwachtT
    {
        int id;
        QStringList teksten;
    };
    const std::vector<VerwachtT> verwacht = {
        // The lower of collateral and income; the lender's cover rule; its interest-only maximum.
        {86, {"Kustlicht", "  250000", "  260000", "  240000", " 80 % MW", "  125000", "4,50%"}},
        // Lender 311 asks cover and allows interest-only as NHG does; a rate of 0 shows "-".
        {311, {"Zeebank <Noord>", "  200000", "  210000", "  190000", "80% waarde woning", "50% waarde woning", "-"}},
        // Half of the loan beside a savings or annuity loan.
        {292, {"woonlife", "  180000", "       0", "       0", "Geen dekking nodig", "50% vd lening Spaar/Ann",
               "3,90%"}},
        // A member of the UCB group.
        {20, {"Kredietbank", "  100000", "       0", "       0", "Geen dekking nodig", "75% vd lening", "5,00%"}},
        // No interest-only base: half of the market value.
        {272, {"Oranjebank", "   90000", "       0", "       0", "Geen dekking nodig", "50% marktwaarde", "5,00%"}},
    };
    for (const VerwachtT &v : verwacht)
        EXPECT_EQ(rijVan(*venster, v.id), v.teksten) << v.id;
}

TEST_F(MaximaalServiceResultaat, UnderNHGEveryLenderAsksCoverOfTheHomesValue)
{
    geldverstrekkers = {86};
    regels(86).bedrag(2, 80);
    uitkomsten[86] = UitkomstT{0, 0, 250000, 0, 0, 125000, 0.5};
    test.NHG = true;
    const QStringList rij = rijVan(*toon(), 86);
    EXPECT_EQ(rij.value(TfrmMaximaalServiceResultaat::kolOVL), QStringLiteral("80% waarde woning"));
    EXPECT_EQ(rij.value(TfrmMaximaalServiceResultaat::kolAflossingsvrij), QStringLiteral("50% waarde woning"));
}

TEST_F(MaximaalServiceResultaat, TheCaptionsAndExplanationFollowNHGAndTheJulyNorms)
{
    geldverstrekkers = {86};
    uitkomsten[86] = UitkomstT{0, 0, 250000};
    struct GevalT
    {
        bool nhg;
        bool juli;
        const char *kolom1;
        QStringList uitleg; // parts of Label1
        QString titel;
    };
    const std::vector<GevalT> gevallen = {
        {false, false, "Max lening",
         {"Minimaal OVL-dekking geeft het percentage EW aan waarboven overlijdensdekking moet bestaan."},
         TfrmMaximaalServiceResultaat::kTitel},
        // The cost limit of the year from the product database (value 287).
        {true, true, "Max lening NHG",
         {"Een NHG-lening zal nooit hoger kunnen zijn dan de kostengrens van € 470.000,- (bij aankoop).",
          "De maximale lening o.b.v. onderpand is altijd \"marktwaarde * 103%\"."},
         QStringLiteral("Resultaten van de maximaaltoets volgens NHG normen van Juli 2026")},
        // Values 387 (0) and 370 (0.06) of the product database.
        {true, false, "Max lening NHG",
         {"De maximale lening o.b.v. onderpand is altijd \"marktwaarde * 100%\". Voor nhg-norm geldt OOK nog "
          "(kosten verkrijging * 106%)"},
         TfrmMaximaalServiceResultaat::kTitel},
    };
    for (const GevalT &g : gevallen) {
        test.NHG = g.nhg;
        test.NHGNormToets = g.juli;
        auto venster = toon();
        EXPECT_EQ(venster->mainView->headerItem()->text(TfrmMaximaalServiceResultaat::kolMaxLening),
                  QString::fromUtf8(g.kolom1));
        EXPECT_EQ(venster->mainView->headerItem()->text(TfrmMaximaalServiceResultaat::kolGHF),
                  QStringLiteral("Max lening obv GHF"));
        for (const QString &deel : g.uitleg)
            EXPECT_TRUE(venster->Label1->text().contains(deel)) << venster->Label1->text().toStdString();
        EXPECT_EQ(venster->Label3->text(), TfrmMaximaalServiceResultaat::kSterUitleg) << "the star says what it marks";
        EXPECT_TRUE(venster->Label3->text().startsWith(QStringLiteral("Max. lening eigen rekenwijze: ")));
        EXPECT_EQ(venster->windowTitle(), g.titel);
    }
}

TEST_F(MaximaalServiceResultaat, SortingAColumnTwiceReversesIt)
{
    drieGeldverstrekkers();
    auto venster = toon();
    const int naam = TfrmMaximaalServiceResultaat::kolNaam;
    // Names without regard to case: "woonlife" before "Zeebank".
    const QList<int> oplopend = {0, 86, 292, 311};
    QList<int> aflopend = oplopend;
    std::reverse(aflopend.begin(), aflopend.end());

    const bool eerstOplopend = TfrmMaximaalServiceResultaat::SorteerOplopend(naam);
    venster->SorteerOpKolom(naam);
    EXPECT_EQ(volgorde(*venster), eerstOplopend ? oplopend : aflopend);
    venster->SorteerOpKolom(naam);
    EXPECT_EQ(volgorde(*venster), eerstOplopend ? aflopend : oplopend);
    // A click on the caption sorts the same way.
    emit venster->mainView->header()->sectionClicked(naam);
    EXPECT_EQ(volgorde(*venster), eerstOplopend ? oplopend : aflopend);
}

TEST_F(MaximaalServiceResultaat, TheDirectionOfAColumnHoldsForTheNextWindow)
{
    drieGeldverstrekkers();
    const int kolom = TfrmMaximaalServiceResultaat::kolMaxLening;
    const bool oplopend = TfrmMaximaalServiceResultaat::SorteerOplopend(kolom);
    auto eerste = toon();
    const QList<int> gevuld = volgorde(*eerste);
    // Filled in the column's direction: the highest maximum first while it
    // is descending.
    EXPECT_EQ(gevuld, oplopend ? (QList<int>{0, 311, 292, 86}) : (QList<int>{86, 292, 311, 0}));
    eerste->SorteerOpKolom(kolom);
    EXPECT_EQ(volgorde(*eerste), gevuld);
    EXPECT_NE(TfrmMaximaalServiceResultaat::SorteerOplopend(kolom), oplopend);

    // The next window of the run fills the other way round.
    QList<int> omgekeerd = gevuld;
    std::reverse(omgekeerd.begin(), omgekeerd.end());
    EXPECT_EQ(volgorde(*toon()), omgekeerd);
}

TEST_F(MaximaalServiceResultaat, RowsWithEqualMaximaKeepTheirOrder)
{
    geldverstrekkers = {86, 272, 292, 311};
    for (int id : {86, 272, 292, 311})
        uitkomsten[id] = UitkomstT{0, 0, 200000};
    auto venster = toon();
    EXPECT_EQ(volgorde(*venster), (QList<int>{86, 272, 292, 311}));
    for (int keer = 0; keer < 2; ++keer) {
        venster->SorteerOpKolom(TfrmMaximaalServiceResultaat::kolMaxLening);
        EXPECT_EQ(volgorde(*venster), (QList<int>{86, 272, 292, 311}));
    }
}

TEST_F(MaximaalServiceResultaat, TextsThatAreNoNumberSortAsZero)
{
    struct GevalT
    {
        const char *tekst;
        double getal;
    };
    for (const GevalT &g : std::vector<GevalT>{{"  250000", 250000},
                                               {"4,50%", 4.5},
                                               {"4.50%", 4.5},
                                               {"1.234,5", 0},
                                               {"Geen dekking nodig", 0},
                                               {" 80 % MW", 0},
                                               {"-", 0},
                                               {"", 0},
                                               {"inf", 0}})
        EXPECT_EQ(MaximaalServiceSorteerGetal(QString::fromUtf8(g.tekst)), g.getal) << g.tekst;

    // The interest-only column: one amount among texts that count 0. Equal
    // maxima keep the rows in the order they were added.
    geldverstrekkers = {86, 272, 292, 311};
    for (int id : {86, 292, 311})
        uitkomsten[id] = UitkomstT{0, 0, 200000};
    uitkomsten[272] = UitkomstT{0, 0, 200000, 0, 0, 100000, 0.5};
    auto venster = toon();
    const int kolom = TfrmMaximaalServiceResultaat::kolAflossingsvrij;
    EXPECT_EQ(rijVan(*venster, 86).value(kolom), QStringLiteral("50% marktwaarde"));
    for (int keer = 0; keer < 2; ++keer) {
        const bool oplopend = TfrmMaximaalServiceResultaat::SorteerOplopend(kolom);
        venster->SorteerOpKolom(kolom);
        EXPECT_EQ(volgorde(*venster), oplopend ? (QList<int>{86, 292, 311, 272}) : (QList<int>{272, 86, 292, 311}));
    }
}

// A logo name from the product database stays inside the lenders' layout
// folder: a name that holds a path gives no logo at all.
TEST(MaximaalServiceLogo, ANameHoldingAPathGivesNoFile)
{
    const QString map = QStringLiteral("/opt/tarvo/layout/maatschappij/");
    EXPECT_EQ(MaximaalServiceLogoPad(map, QStringLiteral("Kustlicht.bmp")),
              QStringLiteral("/opt/tarvo/layout/maatschappij/Kustlicht.bmp"));
    for (const char *naam : {"", ".", "..", "../../etc/passwd", "..\\..\\ini\\tarvo.ini", "/etc/passwd",
                             "sub/Kustlicht.bmp", "C:\\logo.bmp"})
        EXPECT_TRUE(MaximaalServiceLogoPad(map, QString::fromUtf8(naam)).isEmpty()) << naam;
}

TEST_F(MaximaalServiceResultaat, PerArrangementListsTheArrangementsOfTheLendersThatTakePart)
{
    uitkomsten[86] = UitkomstT{0, 0, 250000};
    uitkomsten[272] = UitkomstT{0, 0, 240000};
    uitkomsten[20] = UitkomstT{0, 0, 230000};
    uitkomsten[137] = UitkomstT{0, 0, 220000};
    uitkomsten[30] = UitkomstT{0, 0, 210000};
    uitkomsten[0] = UitkomstT{0, 0, 100000};
    auto venster = toon(true);
    // Lender 137 and the ELQ group are left out; 167 has no rules, 355 never
    // takes part, 290's run does not apply; the general entry comes last.
    EXPECT_EQ(berekend, (QList<int>{86, 272, 290, 20, 0}));
    EXPECT_EQ(arrangementen, (QStringList{"KL", "OB", "DN", "KB", ""}));
    EXPECT_EQ(venster->mainView->headerItem()->text(TfrmMaximaalServiceResultaat::kolNaam),
              QStringLiteral("Arrangement"));
    QStringList namen;
    for (const QStringList &r : venster->Rijen())
        namen << r.value(0);
    // Falling maxima: the order of the fill, or its reverse.
    if (TfrmMaximaalServiceResultaat::SorteerOplopend(TfrmMaximaalServiceResultaat::kolMaxLening))
        std::reverse(namen.begin(), namen.end());
    EXPECT_EQ(namen, (QStringList{"Kustlicht Woonhypotheek", "Oranjebank Hypotheek", "Kredietbank Hypotheek",
                                  "Algemeen"}));
    EXPECT_EQ(rijVan(*venster, 20).value(TfrmMaximaalServiceResultaat::kolAflossingsvrij),
              QStringLiteral("75% vd lening"));
}

TEST_F(MaximaalServiceResultaat, TheExportOpensThePageAndClosingRemovesIt)
{
    // The shared temporary folder is one of this test's, and stays empty.
    QTemporaryDir wortel;
    const tarvo::test::TijdelijkeMappenT tijdelijk(wortel.path());
    const QDir gedeeld(tijdelijk.mappen().value(0));
    drieGeldverstrekkers();
    auto venster = toon();
    venster->btnExport->click();
    ASSERT_EQ(geopend.size(), 1);
    const QString pad = geopend.first();
    EXPECT_EQ(venster->ExportBestanden(), geopend);
    EXPECT_TRUE(pad.endsWith(QStringLiteral(".html")));
    // Not in the shared temporary folder, but in the window's own in the
    // run's private one.
    EXPECT_TRUE(pad.startsWith(PrivateTempFiles::runFolder())) << pad.toStdString();
    EXPECT_EQ(QFileInfo(pad).permissions() & 0x0077, 0);
    EXPECT_TRUE(gedeeld.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    const QString html = lees(pad);
    EXPECT_TRUE(html.contains(QStringLiteral("<Td><font size=\"-1\">Zeebank &lt;Noord&gt;</font></td>"))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("<Noord>")));
    // The general entry's NHG run leaves the adviser's choice as it was.
    EXPECT_FALSE(test.NHG);
    EXPECT_TRUE(html.contains(QStringLiteral("<Tr><td>NHG</td><td>: Nee</td></Tr>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>**</td><td>Minimaal OVL-dekking")));
    EXPECT_TRUE(meldingen.meldingen.isEmpty()) << meldingen.meldingen.join('|').toStdString();

    // A second export gets a file of its own; the first was removed by hand.
    ASSERT_TRUE(QFile::remove(pad));
    venster->btnExport->click();
    ASSERT_EQ(geopend.size(), 2);
    EXPECT_NE(geopend[1], pad);
    const QString map = QFileInfo(geopend[1]).absolutePath();

    venster->btnSluiten->click();
    EXPECT_EQ(venster->result(), int(QDialog::Accepted));
    EXPECT_FALSE(QFileInfo::exists(geopend[1]));
    EXPECT_FALSE(QFileInfo::exists(map));
    EXPECT_TRUE(venster->ExportBestanden().isEmpty());
    EXPECT_TRUE(gedeeld.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST_F(MaximaalServiceResultaat, AFailedExportSaysWhyAndLeavesNothing)
{
    drieGeldverstrekkers();
    openLukt = false;
    auto venster = toon();
    EXPECT_FALSE(venster->Exporteer());
    EXPECT_EQ(meldingen.meldingen,
              QStringList{TfrmMaximaalServiceResultaat::kExportFout.arg(QStringLiteral("het overzicht kon niet worden geopend"))});
    ASSERT_EQ(geopend.size(), 1);
    venster->reject();
    EXPECT_FALSE(QFileInfo::exists(geopend.first()));

    // No folder can be made for the page: the message names the reason and
    // the next export tries again.
    {
        // A file where the private runtime folder's own folder should be.
        QTemporaryDir map;
        QFile blokkade(map.filePath(QStringLiteral("tarvo")));
        ASSERT_TRUE(blokkade.open(QIODevice::WriteOnly));
        blokkade.close();
        const bool wasGezet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        const QByteArray vorige = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(map.path()));
        auto tweede = toon();
        openLukt = true;
        meldingen.meldingen.clear();
        EXPECT_FALSE(tweede->Exporteer());
        if (wasGezet)
            qputenv("XDG_RUNTIME_DIR", vorige);
        else
            qunsetenv("XDG_RUNTIME_DIR");
        ASSERT_EQ(meldingen.meldingen.size(), 1);
        EXPECT_TRUE(meldingen.meldingen.first().startsWith(
            QStringLiteral("Er is iets misgegaan bij de export van de gegevens. Dit is de foutmelding: \"")));
        EXPECT_TRUE(tweede->ExportBestanden().isEmpty());
        EXPECT_TRUE(tweede->Exporteer());
        EXPECT_EQ(tweede->ExportBestanden().size(), 1);
    }

    // A window without a calculation has nothing to export.
    TfrmMaximaalServiceResultaat leeg(diensten());
    meldingen.meldingen.clear();
    EXPECT_FALSE(leeg.Exporteer());
    ASSERT_EQ(meldingen.meldingen.size(), 1);
    EXPECT_TRUE(meldingen.meldingen.first().startsWith(QStringLiteral("Er is iets misgegaan bij de export van de gegevens.")));
}

TEST_F(MaximaalServiceResultaat, TheOneWayInShowsTheFilledWindowModally)
{
    drieGeldverstrekkers();
    int rijen = -1;
    ScopedFormRunnerT runner([&](QDialog &aVenster) {
        auto *venster = qobject_cast<TfrmMaximaalServiceResultaat *>(&aVenster);
        rijen = venster ? venster->mainView->topLevelItemCount() : -1;
        return int(QDialog::Accepted);
    });
    ToonMaximaalServiceResultaat(test, false, nullptr, diensten());
    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmMaximaalServiceResultaat")});
    EXPECT_EQ(rijen, 4);
}
