// The maximum-mortgage document of the reference dossier: made from the
// shipped template on the OpenXML medium into the dossier's folder, read
// back (the tested data, the table per lender, the variables of its
// selection) and handed to the opener; an unsafe dossier key, a refused
// fill and a second document in the same second.

#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/reports/generator/GeneratorTestSupport.h"

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "core/platform/PlatformPaths.h"
#include "model/ModelFinanciering.h"
#include "calculation/engine/FormatBedrag.h"
#include "reports/docx/Sjablonen.h"
#include "reports/generator/advice/MaximaalDocument.h"
#include "reports/generator/advice/MaximumBlok.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using namespace generator_test;

const QString kNaam = QStringLiteral("Maximaal berekening");

class MaximaalDocument : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        ASSERT_TRUE(fMappen.isValid());
        uitvoer = fMappen.filePath(QStringLiteral("uitvoer"));
        sjablonen = fMappen.filePath(QStringLiteral("sjablonen"));
        QDir().mkpath(uitvoer);
        dossier->HypotheekId.setValue(QStringLiteral("REFERENTIE"));
        advies().MaximaalhypLooptijd.setValue(30);
        advies().MaximaalRenteVastPeriode.setValue(11);
        // A purchase price and own money, so the advice needs a mortgage.
        BestaandeBouwDataT &aankoop = advies().AankoopBestaandeBouw.getBestaandeBouw();
        aankoop.Koopsom.setValue(350000.0);
        aankoop.EigenGeld.setValue(60000.0);
    }

    // The maximum pass as a stand-in: two arrangements of two lenders.
    MaximaalDocumentDienstenT diensten()
    {
        MaximaalDocumentDienstenT d;
        d.uitvoerRoot = uitvoer;
        d.sjabloonMap = sjablonen;
        d.openen = [this](const QString &aPad) {
            geopend << aPad;
            return true;
        };
        d.meldingen = meldingen;
        d.maakVoortgang = [] { return std::make_unique<OpnameVoortgangT>(); };
        d.nu = [] { return QDateTime(QDate(2026, 6, 26), QTime(10, 15, 30)); };
        d.aowLeeftijd = [](double) { return 67; };
        d.vergrendel = [this](const QString &aPad) { vergrendeld << aPad; };
        MaximumBronT bron;
        bron.ArrangementMaatschappij = [](const QString &anId) { return anId == QLatin1String("KL") ? 86 : -1; };
        bron.Bereken = [this](ReportGeneratorT &, int aMaatschappij) {
            gevraagd << aMaatschappij;
            auto info = std::make_shared<MaximaalCalculationResultInfoT>(QString(), 120, 0.0, true, 300000.0);
            for (const auto &[id, naam, bedrag] :
                 {std::tuple{86, "KL Hypotheek", 312000.0}, std::tuple{10, "Andere Bank Hypotheek", 287000.0}}) {
                auto r = std::make_unique<MaximaalCalculationResultT>();
                r->MaatschappijId = id;
                r->ArrangementNaam = QString::fromLatin1(naam);
                r->MaxHypotheek = bedrag;
                r->MaxHypotheekInkomen = bedrag;
                r->MaxHypotheekScenario = bedrag;
                r->Rente = 4.1;
                r->Toetsrente = 5.0;
                info->Add(std::move(r));
            }
            return info;
        };
        d.generator.MaximumBlok = [bron](ReportGeneratorT &g) { FillMaximumBlok(g, bron); };
        d.generator.Kantoor = [](const QString &) -> KantoorDataT * { return nullptr; };
        d.generator.ArrangementBekend = [](const QString &) { return true; };
        d.generator.ReferentieCode = [] { return QStringLiteral("PRODUCTDB-2026"); };
        return d;
    }

    QString maak(MaximaalDocumentDienstenT aDiensten)
    {
        return MakeMaximaalDocument(nullptr, kNaam, dossier->HypotheekId.getValue(), advies(),
                                    dossier->HuidigeSituatie, std::move(aDiensten));
    }

    QString uitvoer;
    QString sjablonen;
    QStringList geopend;
    QStringList vergrendeld;
    QList<int> gevraagd;
    std::shared_ptr<GescriptMeldingenT> meldingen = std::make_shared<GescriptMeldingenT>();
    // The back end's own complaints about a template.
    ScriptedDialogServiceT dialogen;

private:
    QTemporaryDir fMappen;
};

TEST_F(MaximaalDocument, TheReferenceDossiersDocumentHoldsTheTestedDataAndTheTableAndIsOpened)
{
    ASSERT_TRUE(MeegeleverdeSjablonen().contains(kNaam + QStringLiteral(".dotx")));
    const QString pad = maak(diensten());
    ASSERT_FALSE(pad.isEmpty()) << meldingen->meldingen.join('|').toStdString()
                                << meldingen->waarschuwingen.join('|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(sjablonen).filePath(kNaam + QStringLiteral(".dotx"))))
        << "the shipped template is installed";
    const QFileInfo document(pad);
    EXPECT_EQ(document.absolutePath(), QDir(uitvoer).filePath(QStringLiteral("REFERENTIE")));
    EXPECT_EQ(document.fileName(), QStringLiteral("2026-06-26   10-15-30    Maximaal berekening.docx"));
    EXPECT_EQ(geopend, QStringList{pad});
    EXPECT_EQ(vergrendeld, QStringList{pad});
    EXPECT_EQ(gevraagd, QList<int>{-1}) << "the maximum document tests every lender";
    EXPECT_TRUE(meldingen->meldingen.isEmpty()) << meldingen->meldingen.join('|').toStdString();
    for (const char *werk : {"docvar.xml", "bookmark.txt"})
        EXPECT_FALSE(QFileInfo::exists(QDir(document.absolutePath()).filePath(QLatin1String(werk)))) << werk;

    const QByteArray xml = docx_test::deel(pad, QStringLiteral("word/document.xml"));
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_TRUE(docx_test::xmlFout(xml).isEmpty()) << docx_test::xmlFout(xml).toStdString();
    const QString tekst = docx_test::tekst(xml);
    // The tested data.
    for (const QString &deel :
         {QStringLiteral("Gewenste hypotheek"), QStringLiteral("Benodigd hypotheekbedrag box 1:"),
          FormatBedrag(true, true, false, advies().getHypotheekbedrag()), QStringLiteral("box 3:€ 0,-"),
          QStringLiteral("Looptijd hypotheek:"), QStringLiteral("30 jaar"), QStringLiteral("10 jaar")})
        EXPECT_TRUE(tekst.contains(deel)) << deel.toStdString() << "\n" << tekst.toStdString();
    // The table: its heading row and the advice's arrangement; the other
    // lender has no row, as the overview is told the advice's lender.
    EXPECT_EQ(docx_test::aantal(xml, QStringLiteral("w:tbl")), 1);
    EXPECT_EQ(docx_test::aantal(xml, QStringLiteral("w:tr")), 2);
    for (const QString &deel : {QStringLiteral("Max bedrag*"), QStringLiteral("KL Hypotheek"),
                                QStringLiteral("€ 312.000"), QStringLiteral("4,10%")})
        EXPECT_TRUE(tekst.contains(deel)) << deel.toStdString() << "\n" << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("Andere Bank")));
    // The variables of its selection.
    EXPECT_TRUE(tekst.contains(QStringLiteral("PRODUCTDB-2026"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("[MaximaalBerekeningGegevens]"))) << "no placeholder is left";
    EXPECT_FALSE(tekst.contains(QStringLiteral("[TabelMaximaalOverzicht]")));
}

TEST_F(MaximaalDocument, ASecondDocumentInTheSameSecondKeepsTheFirst)
{
    const QString eerste = maak(diensten());
    const QString tweede = maak(diensten());
    ASSERT_FALSE(eerste.isEmpty());
    ASSERT_FALSE(tweede.isEmpty());
    EXPECT_NE(eerste, tweede);
    EXPECT_TRUE(QFileInfo::exists(eerste));
    EXPECT_TRUE(QFileInfo(tweede).fileName().endsWith(QStringLiteral("(2).docx"))) << tweede.toStdString();
    EXPECT_EQ(geopend, (QStringList{eerste, tweede}));
}

TEST_F(MaximaalDocument, AnUnsafeDossierKeyMakesAndOpensNothing)
{
    for (const char *sleutel : {"../buiten", "..", "", "a/b"}) {
        SCOPED_TRACE(sleutel);
        meldingen->meldingen.clear();
        dossier->HypotheekId.setValue(QString::fromLatin1(sleutel));
        EXPECT_TRUE(maak(diensten()).isEmpty());
        ASSERT_EQ(meldingen->meldingen.size(), 1);
        EXPECT_TRUE(meldingen->meldingen.first().startsWith(QStringLiteral("Mededeling|")));
    }
    EXPECT_TRUE(geopend.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(uitvoer).absolutePath() + QStringLiteral("/buiten")));
    EXPECT_TRUE(QDir(uitvoer).entryList(QDir::Files).isEmpty());
}

TEST_F(MaximaalDocument, ARefusedFillGeneratesAndOpensNothing)
{
    // A template the folder has that cannot be read as a template.
    QDir().mkpath(sjablonen);
    QFile kapot(QDir(sjablonen).filePath(kNaam + QStringLiteral(".dotx")));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("geen sjabloon");
    kapot.close();
    EXPECT_TRUE(maak(diensten()).isEmpty());
    EXPECT_TRUE(geopend.isEmpty());
    EXPECT_TRUE(vergrendeld.isEmpty());
    EXPECT_FALSE(meldingen->meldingen.isEmpty() && meldingen->waarschuwingen.isEmpty()) << "the adviser is told";
    EXPECT_TRUE(QDir(QDir(uitvoer).filePath(QStringLiteral("REFERENTIE")))
                    .entryList({QStringLiteral("*.docx")}, QDir::Files)
                    .isEmpty());
}

TEST_F(MaximaalDocument, ADocumentNoProgramCanOpenTellsTheAdviserWhereItIs)
{
    MaximaalDocumentDienstenT d = diensten();
    d.openen = [this](const QString &aPad) {
        geopend << aPad;
        return false; // no desktop handler and no LibreOffice
    };
    const QString pad = maak(std::move(d));
    ASSERT_FALSE(pad.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(pad));
    ASSERT_EQ(meldingen->meldingen.size(), 1);
    const QString melding = meldingen->meldingen.first();
    EXPECT_TRUE(melding.startsWith(QStringLiteral("Mededeling|Het document \"") + QFileInfo(pad).fileName()))
        << melding.toStdString();
    EXPECT_TRUE(melding.contains(QDir::toNativeSeparators(QFileInfo(pad).absolutePath()))) << melding.toStdString();
}

// The program's folder and an installation's data folder beside it, both
// read only; the user's data folder elsewhere.
class AlleenLezenProgramma
{
public:
    AlleenLezenProgramma()
    {
        QDir().mkpath(programma());
        QDir().mkpath(fMap.filePath(QStringLiteral("data/database")));
        PlatformPathsT::setProgramFile(programma() + QStringLiteral("/tarvo"));
        PlatformPathsT::setUserDataFolder(gebruiker());
        for (const QString &map : alleenLezen())
            QFile::setPermissions(map, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ~AlleenLezenProgramma()
    {
        for (const QString &map : alleenLezen())
            QFile::setPermissions(map, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        PlatformPathsT::resetOverrides();
    }
    QString programma() const { return fMap.filePath(QStringLiteral("bin")); }
    QString installatieData() const { return fMap.filePath(QStringLiteral("data")); }
    QString gebruiker() const { return fMap.filePath(QStringLiteral("gebruiker/tarvo")); }

private:
    QStringList alleenLezen() const
    {
        return {programma(), fMap.filePath(QStringLiteral("data/database")), installatieData()};
    }
    QTemporaryDir fMap;
};

TEST_F(MaximaalDocument, WithTheProgramFolderReadOnlyTheDocumentIsMadeInTheUsersDataFolder)
{
    const AlleenLezenProgramma installatie;
    MaximaalDocumentDienstenT d = diensten();
    // The settings' folders, as the program asks them.
    d.uitvoerRoot.clear();
    d.sjabloonMap.clear();
    const QString pad = maak(std::move(d));
    ASSERT_FALSE(pad.isEmpty()) << meldingen->meldingen.join('|').toStdString();
    EXPECT_EQ(QFileInfo(pad).absolutePath(), installatie.gebruiker() + QStringLiteral("/rapport/uitvoer/REFERENTIE"));
    EXPECT_TRUE(QFileInfo::exists(installatie.gebruiker() + QStringLiteral("/rapport/template/") + kNaam +
                                  QStringLiteral(".dotx")))
        << "the shipped template is installed in the user's data folder";
    EXPECT_EQ(QDir(installatie.installatieData()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("database")})
        << "nothing is written beside the program";
    EXPECT_TRUE(QDir(installatie.programma()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

} // namespace
