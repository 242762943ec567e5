#include "tests/pages/reporting/RapportageTestSupport.h"

#include "core/base/Exceptions.h"
#include "pages/reporting/DocumentGeneratie.h"
#include "reports/framework/ReportMedium.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace rapportage_test;

namespace {

struct NaamGevalT
{
    QString berekening;
    QString naam;
    bool pdf;
    QString verwacht;
};

// The calculation's name in place of a bracketed mode, one space between
// the parts, and nothing a file system refuses from what the adviser typed.
TEST(GegenereerdeDocumentNaam, DateTimeCalculationNameDocumentAndExtension)
{
    const QDateTime moment(QDate(2026, 3, 4), QTime(9, 5, 7));
    const NaamGevalT gevallen[] = {
        {QStringLiteral("Aankoop eerste woning NHG"), QStringLiteral("Adviesrapport"), false,
         QStringLiteral("2026-03-04 09-05-07 Aankoop eerste woning NHG - Adviesrapport.docx")},
        {QString(), QStringLiteral("Adviesrapport"), false, QStringLiteral("2026-03-04 09-05-07 Adviesrapport.docx")},
        {QStringLiteral("   "), QStringLiteral("Offerte"), true, QStringLiteral("2026-03-04 09-05-07 Offerte.pdf")},
        {QStringLiteral("Kopie  Aankoop\twoning"), QStringLiteral("Lening a/b: deel"), false,
         QStringLiteral("2026-03-04 09-05-07 Kopie Aankoop woning - Lening a-b- deel.docx")},
        {QStringLiteral("../Jansen\\Pietersen*?\"<>|"), QStringLiteral("Adviesrapport"), true,
         QStringLiteral("2026-03-04 09-05-07 -Jansen-Pietersen------ - Adviesrapport.pdf")},
        {QStringLiteral("Oversluiten.\n"), QStringLiteral("Adviesrapport"), false,
         QStringLiteral("2026-03-04 09-05-07 Oversluiten - Adviesrapport.docx")},
    };
    for (const NaamGevalT &g : gevallen) {
        const QString naam = GegenereerdeDocumentNaam(moment, g.berekening, g.naam, g.pdf);
        EXPECT_EQ(naam, g.verwacht) << g.berekening.toStdString();
        EXPECT_FALSE(naam.contains(QStringLiteral("  "))) << naam.toStdString();
        EXPECT_FALSE(naam.contains(QLatin1Char('/')) || naam.contains(QLatin1Char('\\'))) << naam.toStdString();
    }
}

// A long name typed for the calculation keeps the file name within what a
// file system takes.
TEST(GegenereerdeDocumentNaam, ALongCalculationNameIsCut)
{
    const QString naam = GegenereerdeDocumentNaam(QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7)),
                                                  QString(300, QLatin1Char('x')), QStringLiteral("Adviesrapport"), false);
    EXPECT_LT(naam.toUtf8().size(), 255);
    EXPECT_TRUE(naam.endsWith(QStringLiteral(" - Adviesrapport.docx"))) << naam.toStdString();
}

// The personal financial advice comes with a stamp of runs of spaces and no
// calculation; it is renamed as the advice report is named, beside a file of
// that name already there, and a name without a stamp stays.
TEST(NoemMetBerekening, AStampedNameGetsTheCalculationsNameAndNeverOverwrites)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString pfa = map.filePath(QStringLiteral("2026-12-31   19-16-34    Persoonlijk Financieel Advies.docx"));
    schrijf(pfa, "pfa");
    const QString nieuw = NoemMetBerekening(pfa, QStringLiteral("Kopie  Aankoop eerste woning NHG"));
    EXPECT_EQ(QFileInfo(nieuw).fileName(),
              QStringLiteral("2026-12-31 19-16-34 Kopie Aankoop eerste woning NHG - Persoonlijk Financieel Advies.docx"));
    EXPECT_FALSE(QFileInfo::exists(pfa));
    EXPECT_TRUE(QFileInfo::exists(nieuw));

    // A second one of the same second keeps the first.
    schrijf(pfa, "tweede");
    const QString tweede = NoemMetBerekening(pfa, QStringLiteral("Kopie Aankoop eerste woning NHG"));
    EXPECT_EQ(QFileInfo(tweede).fileName(),
              QStringLiteral("2026-12-31 19-16-34 Kopie Aankoop eerste woning NHG - Persoonlijk Financieel Advies (2).docx"));
    QFile eerste(nieuw);
    ASSERT_TRUE(eerste.open(QIODevice::ReadOnly));
    EXPECT_EQ(eerste.readAll(), QByteArray("pfa"));

    const QString zonder = map.filePath(QStringLiteral("bijlage.docx"));
    schrijf(zonder, "x");
    EXPECT_EQ(NoemMetBerekening(zonder, QStringLiteral("Aankoop")), zonder);
    EXPECT_TRUE(QFileInfo::exists(zonder));
}

TEST(DossierDocumentenMap, OnlyAPlainKeyInsideTheRootGivesAFolder)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    EXPECT_EQ(DossierDocumentenMap(root.path(), QStringLiteral("D123")), QDir(root.path()).filePath(QStringLiteral("D123")));
    for (const QString &sleutel : {QString(), QStringLiteral(".."), QStringLiteral("."), QStringLiteral("../x"),
                                   QStringLiteral("a/b"), QStringLiteral("a\\b"), QStringLiteral("/etc")})
        EXPECT_TRUE(DossierDocumentenMap(root.path(), sleutel).isEmpty()) << sleutel.toStdString();
    EXPECT_TRUE(DossierDocumentenMap(QString(), QStringLiteral("D1")).isEmpty());
}

// A run over templates in a temporary folder, with a generator that writes
// the document's name into its file.
class DocumentenAanmakenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sjablonen.isValid());
        ASSERT_TRUE(uitvoer.isValid());
        run.uitvoerRoot = uitvoer.path();
        run.hypotheekId = QStringLiteral("D42");
        run.berekeningNaam = QStringLiteral("Aankoop");
        diensten.maakMedium = [this](const QString &anId, const QString &aRoot) {
            ++media;
            return std::make_unique<OpenXMLReportMediumT>(anId, aRoot);
        };
        diensten.maakVoortgang = [this](bool, int) {
            ++vensters;
            return std::make_unique<TelVoortgangT>(afbrekenNa);
        };
        diensten.genereer = [this](const DocumentOpdrachtT &o, QString &aReden, bool &, bool) {
            if (mislukt.contains(o.document->Naam)) {
                aReden = QStringLiteral("het sjabloon kon niet worden gevuld");
                return false;
            }
            schrijf(o.pad(false), o.document->Naam.toUtf8());
            return true;
        };
        diensten.verwijderWerkbestanden = [](const QString &, const QString &) {};
        diensten.nu = [] { return QDateTime(QDate(2026, 12, 16), QTime(9, 0, 0)); };
        diensten.fout = [this](const QString &aTekst) { fouten << aTekst; };
        diensten.mededeling = [this](const QString &aTekst, const QString &) { fouten << aTekst; };
    }

    DocumentInfoT document(const QString &aNaam, bool aGenereren = true, bool aGekozen = true)
    {
        const QString pad = QDir(sjablonen.path()).filePath(aNaam + QStringLiteral(".docx"));
        schrijf(pad, "sjabloon " + aNaam.toUtf8());
        DocumentInfoT d;
        d.Naam = aNaam;
        d.Bestand = pad;
        d.Genereren = aGenereren;
        d.Gekozen = aGekozen;
        return d;
    }
    QString map() const { return QDir(uitvoer.path()).filePath(run.hypotheekId); }
    QStringList bestanden() const
    {
        return QDir(map()).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir sjablonen;
    QTemporaryDir uitvoer;
    DocumentenAanmakenT run;
    DocumentenAanmakenDienstenT diensten;
    int media = 0;
    int vensters = 0;
    int afbrekenNa = -1;
    QStringList mislukt;
    QStringList fouten;
};

// A run that makes nothing leaves no empty dossier folder in the output
// folder; a folder that holds an earlier document stays as it is.
TEST_F(DocumentenAanmakenTest, NothingTickedMakesNothingAndLeavesNoEmptyFolder)
{
    const std::vector<DocumentInfoT> lijst{document(QStringLiteral("A"), true, false),
                                           document(QStringLiteral("B"), false, false)};
    EXPECT_EQ(run.Maak(lijst, diensten), 0);
    EXPECT_FALSE(QFileInfo::exists(map()));
    EXPECT_TRUE(QDir(uitvoer.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    ASSERT_TRUE(QDir().mkpath(map()));
    schrijf(QDir(map()).filePath(QStringLiteral("eerder.docx")), "PK");
    EXPECT_EQ(run.Maak(lijst, diensten), 0);
    EXPECT_EQ(bestanden(), QStringList{QStringLiteral("eerder.docx")});
    EXPECT_EQ(media, 0);
    EXPECT_EQ(vensters, 0);
    EXPECT_TRUE(fouten.isEmpty());
}

TEST_F(DocumentenAanmakenTest, ACalculationWithoutANameGivesTheStampAndTheDocumentsName)
{
    run.berekeningNaam.clear();
    EXPECT_EQ(run.Maak({document(QStringLiteral("Advies"))}, diensten), 1);
    EXPECT_EQ(bestanden(), QStringList{QStringLiteral("2026-12-16 09-00-00 Advies.docx")});
}

TEST_F(DocumentenAanmakenTest, CopyOnlyDocumentReplacesAnEarlierCopy)
{
    QDir().mkpath(map());
    schrijf(QDir(map()).filePath(QStringLiteral("Folder.docx")), "oud");
    EXPECT_EQ(run.Maak({document(QStringLiteral("Folder"), false)}, diensten), 1);
    QFile f(QDir(map()).filePath(QStringLiteral("Folder.docx")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("sjabloon Folder"));
    EXPECT_EQ(bestanden(), QStringList{QStringLiteral("Folder.docx")});
}

TEST_F(DocumentenAanmakenTest, CancelAfterTheFirstOfThreeLeavesOne)
{
    afbrekenNa = 1;
    const std::vector<DocumentInfoT> lijst{document(QStringLiteral("A")), document(QStringLiteral("B")),
                                           document(QStringLiteral("C"))};
    EXPECT_EQ(run.Maak(lijst, diensten), 1);
    EXPECT_EQ(bestanden(), QStringList{QStringLiteral("2026-12-16 09-00-00 Aankoop - A.docx")});
    EXPECT_EQ(vensters, 1);
}

// The generator gets the dossier's documents folder for its pictures: the
// work folder there, made before the fill.
TEST_F(DocumentenAanmakenTest, TheGeneratorsPictureFolderIsTheDossiersWorkFolder)
{
    QStringList mappen;
    diensten.genereer = [&](const DocumentOpdrachtT &o, QString &, bool &, bool) {
        mappen << o.plaatjesMap;
        EXPECT_TRUE(QFileInfo(o.plaatjesMap).isDir()) << o.plaatjesMap.toStdString();
        EXPECT_EQ(o.map, map());
        return true;
    };
    EXPECT_EQ(run.Maak({document(QStringLiteral("A")), document(QStringLiteral("B"))}, diensten), 2);
    const QString werkmap = QDir(map()).filePath(QStringLiteral("pfa_temp")) + QLatin1Char('/');
    EXPECT_EQ(mappen, (QStringList{werkmap, werkmap}));
}

TEST_F(DocumentenAanmakenTest, AFailedFillIsReportedAndTheRunGoesOn)
{
    mislukt << QStringLiteral("B");
    const std::vector<DocumentInfoT> lijst{document(QStringLiteral("A")), document(QStringLiteral("B")),
                                           document(QStringLiteral("C"))};
    EXPECT_EQ(run.Maak(lijst, diensten), 2);
    EXPECT_EQ(fouten, QStringList{QStringLiteral("Fout: B: het sjabloon kon niet worden gevuld")});
    EXPECT_EQ(bestanden().size(), 2);
}

TEST_F(DocumentenAanmakenTest, TwoDocumentsOfOneNameInOneSecondAreBothKept)
{
    const std::vector<DocumentInfoT> lijst{document(QStringLiteral("A")), document(QStringLiteral("A"))};
    EXPECT_EQ(run.Maak(lijst, diensten), 2);
    EXPECT_EQ(bestanden(), (QStringList{QStringLiteral("2026-12-16 09-00-00 Aankoop - A (2).docx"),
                                        QStringLiteral("2026-12-16 09-00-00 Aankoop - A.docx")}));
}

// The run names what it made, so that the report documents can put a PDF
// beside each: a filled document at the path it was saved to, a copied one
// at its copy; a failed one not at all.
TEST_F(DocumentenAanmakenTest, TheRunNamesTheDocumentsItMadeInTheirOrder)
{
    mislukt << QStringLiteral("B");
    const std::vector<DocumentInfoT> lijst{document(QStringLiteral("A")), document(QStringLiteral("B")),
                                           document(QStringLiteral("Folder"), false),
                                           document(QStringLiteral("C"), true, false)};
    QStringList gemaakt;
    EXPECT_EQ(run.Maak(lijst, diensten, &gemaakt), 2);
    EXPECT_EQ(gemaakt,
              (QStringList{QDir(map()).filePath(QStringLiteral("2026-12-16 09-00-00 Aankoop - A.docx")),
                           QDir(map()).filePath(QStringLiteral("Folder.docx"))}));
    for (const QString &pad : gemaakt)
        EXPECT_TRUE(QFileInfo(pad).isFile()) << pad.toStdString();
}

TEST_F(DocumentenAanmakenTest, AKeyWithASeparatorMakesNoFolder)
{
    for (const QString &sleutel : {QStringLiteral("../buiten"), QStringLiteral("a/b")}) {
        run.hypotheekId = sleutel;
        EXPECT_THROW(run.Maak({document(QStringLiteral("A"))}, diensten), ETarvoError);
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(uitvoer.path()).filePath(QStringLiteral("../buiten"))));
    EXPECT_TRUE(QDir(uitvoer.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(media, 0);
}

TEST_F(DocumentenAanmakenTest, AMediumThatIsNotAvailableStopsWithTheWordMessage)
{
    diensten.maakMedium = [](const QString &, const QString &) {
        return std::make_unique<OpenXMLReportMediumT>(QStringLiteral("a/b"), QStringLiteral("/tmp"));
    };
    EXPECT_EQ(run.Maak({document(QStringLiteral("A"))}, diensten), 0);
    EXPECT_EQ(fouten, QStringList{RapportGeneratieTeksten::kGeenWord});
    EXPECT_EQ(vensters, 0);
    EXPECT_FALSE(QFileInfo::exists(map())) << "no empty dossier folder";
}

// Every fill failed: the message names it, and neither the pictures' work
// folder nor an empty dossier folder is left.
TEST_F(DocumentenAanmakenTest, AllFillsFailedLeavesNoEmptyFolder)
{
    mislukt << QStringLiteral("A");
    EXPECT_EQ(run.Maak({document(QStringLiteral("A"))}, diensten), 0);
    EXPECT_EQ(fouten, QStringList{QStringLiteral("Fout: A: het sjabloon kon niet worden gevuld")});
    EXPECT_FALSE(QFileInfo::exists(map()));
}

TEST(LeesDocumenten, AMissingTemplateStopsTheListAndKeepsWhatWasFound)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    schrijf(QDir(map.path()).filePath(QStringLiteral("a.docx")), "a");
    schrijf(QDir(map.path()).filePath(QStringLiteral("c.docx")), "c");
    DocumentCatalogusT catalogus;
    catalogus.bestand = [](const QString &aNaam) { return aNaam.toLower() + QStringLiteral(".docx"); };
    catalogus.genereren = [](const QString &aNaam) { return aNaam != QLatin1String("A"); };
    std::vector<DocumentInfoT> lijst;
    const QString fout = LeesDocumenten({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, map.path(),
                                        catalogus, lijst);
    EXPECT_EQ(fout, QStringLiteral("bestand niet gevonden: ") + QDir(map.path()).filePath(QStringLiteral("b.docx")));
    ASSERT_EQ(lijst.size(), 1u);
    EXPECT_EQ(lijst[0].Naam, QStringLiteral("A"));
    EXPECT_FALSE(lijst[0].Genereren);
    EXPECT_TRUE(LeesDocumenten({QStringLiteral("A"), QStringLiteral("C")}, map.path(), catalogus, lijst).isEmpty());
    EXPECT_EQ(lijst.size(), 2u);
}

} // namespace
