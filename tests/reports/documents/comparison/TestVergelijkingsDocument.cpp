// The comparison document made: the shipped template filled by the
// advice-report generator, read back from the document; the failures that
// end a comparison without a document; the dossiers it opens are closed.

#include "tests/reports/documents/comparison/VergelijkerTestSupport.h"
#include "tests/reports/framework/DocxTestSupport.h"

#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/platform/Voortgang.h"
#include "reports/docx/Sjablonen.h"
#include "reports/framework/LibreOffice.h"
#include "reports/generator/advice/VergelijkingsGenerator.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

namespace {

using namespace vergelijker_test;

const QString kSjabloonBestand = QStringLiteral("PFANew/Hypotheek VergelijkingsDocument.dotx");

class VergelijkingsDocument : public VergelijkerTest
{
protected:
    void SetUp() override
    {
        VergelijkerTest::SetUp();
        ASSERT_TRUE(fMappen.isValid());
        sjablonen = fMappen.filePath(QStringLiteral("sjablonen"));
        uitvoer = fMappen.filePath(QStringLiteral("uitvoer"));
        QDir().mkpath(sjablonen);
        QDir().mkpath(uitvoer);
    }

    VergelijkerDienstenT documentDiensten()
    {
        VergelijkerDienstenT d = diensten();
        d.sjabloonMap = [this] { return sjablonen; };
        d.rapportUitvoerFolder = [this] { return uitvoer; };
        // The template only where the test installs it.
        d.installeerSjabloon = [](const QString &, const QString &) {};
        d.verwijderWerkbestanden = [this](const QString &aRoot, const QString &anId) {
            opgeruimd << aRoot + QLatin1Char('|') + anId;
        };
        return d;
    }

    QString sjablonen;
    QString uitvoer;
    QStringList opgeruimd;

private:
    QTemporaryDir fMappen;
};

TEST_F(VergelijkingsDocument, TwoCalculationsAreComparedInADocumentOfTheDossiersFolder)
{
    ASSERT_TRUE(MeegeleverdeSjablonen().contains(kSjabloonBestand));
    InstalleerSjabloon(sjablonen, kSjabloonBestand);
    VergelijkerDienstenT d = documentDiensten();
    QList<QString> gevraagd;
    d.maakDocument = [&gevraagd](const VergelijkingsDocumentT &aDocument, QString &aReden) {
        gevraagd << aDocument.sjabloon << aDocument.motivatie;
        EXPECT_EQ(aDocument.lijst->Scenarios.size(), 2u);
        return MaakVergelijkingsDocument(aDocument, aReden);
    };
    VergelijkerHandlerT handler(d);
    QString fout;
    handler.compareCalculations(*dossier, {0, 1}, QString(), 2, QStringLiteral("Het tweede advies is goedkoper."),
                                fout);
    ASSERT_TRUE(fout.isEmpty()) << fout.toStdString();
    ASSERT_EQ(gevraagd.size(), 2);
    EXPECT_EQ(QFileInfo(gevraagd[0]).canonicalFilePath(),
              QFileInfo(QDir(sjablonen).filePath(kSjabloonBestand)).canonicalFilePath());

    // In the dossier's folder, named by date and time of the clock.
    const QFileInfo document(handler.Uitvoerbestand);
    ASSERT_TRUE(document.isFile());
    EXPECT_EQ(document.absolutePath(), QDir(uitvoer).filePath(QStringLiteral("REFERENTIE")));
    EXPECT_EQ(document.fileName(), VergelijkerHandlerT::Bestandsnaam(Now()));
    // The work files were cleared before and after.
    EXPECT_EQ(opgeruimd, QStringList(2, uitvoer + QStringLiteral("|REFERENTIE")));

    // Read back: well formed, with its title and the adviser's motivation.
    const QByteArray xml = docx_test::deel(handler.Uitvoerbestand, QStringLiteral("word/document.xml"));
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_TRUE(docx_test::xmlFout(xml).isEmpty()) << docx_test::xmlFout(xml).toStdString();
    const QString tekst = docx_test::tekst(xml);
    EXPECT_TRUE(tekst.contains(QStringLiteral("Vergelijking hypotheekadviezen"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Het tweede advies is goedkoper."))) << tekst.toStdString();

    // And as PDF where LibreOffice is installed.
    const LibreOfficeT libreOffice;
    if (!libreOffice.Installed())
        TARVO_SKIP_OR_FAIL_IN_CI("LibreOffice is niet geïnstalleerd: de PDF van het vergelijkingsdocument is niet gemaakt");
    const QString pdf = libreOffice.ConvertToPdf(handler.Uitvoerbestand, document.absolutePath());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pdf.toStdString();
    EXPECT_TRUE(f.read(5).startsWith("%PDF-"));
}

// A progress window that records what the run shows and presses
// "Afbreken" after a number of steps (never when negative).
class VgVoortgangT : public VoortgangT
{
public:
    VgVoortgangT(QStringList &aLog, int anAfbrekenNa) : fLog(aLog), fAfbrekenNa(anAfbrekenNa) {}
    void SetCaption(const QString &aText) override { fLog << QStringLiteral("caption ") + aText; }
    void SetTopTitle(const QString &) override {}
    void StartMain(int aMax) override { fLog << QStringLiteral("start %1").arg(aMax); }
    void SetMainMax(int) override {}
    void StepMain() override { ++fStappen; }
    void StartDetail(int, const QString &) override {}
    void SetDetailMax(int) override {}
    void SetDetailTitle(const QString &) override {}
    void StepDetail() override {}
    void ShowAndRepaint() override { fLog << QStringLiteral("shown"); }
    bool Afgebroken() const override { return fAfbrekenNa >= 0 && fStappen >= fAfbrekenNa; }
    ~VgVoortgangT() override { fLog << QStringLiteral("closed after %1").arg(fStappen); }

private:
    QStringList &fLog;
    int fAfbrekenNa;
    int fStappen = 0;
};

// The comparison runs under the progress window, stepped per run and
// handed to the document; "Afbreken" stops it before the next step with no
// document and no failure text.
TEST_F(VergelijkingsDocument, TheRunShowsTheProgressWindowAndStopsOnAfbreken)
{
    InstalleerSjabloon(sjablonen, kSjabloonBestand);
    struct GevalT
    {
        int afbrekenNa;
        bool document;
        const char *gesloten;
    };
    // Two calculations: the current situation's two runs, two per
    // calculation, then the document's step.
    for (const GevalT &g : {GevalT{-1, true, "closed after 7"}, GevalT{3, false, "closed after 3"},
                            GevalT{7, false, "closed after 7"}}) {
        QStringList log;
        VergelijkerDienstenT d = documentDiensten();
        d.maakVoortgang = [&log, g]() -> std::unique_ptr<VoortgangT> {
            return std::make_unique<VgVoortgangT>(log, g.afbrekenNa);
        };
        int gemaakt = 0;
        d.maakDocument = [&](const VergelijkingsDocumentT &aDocument, QString &) {
            ++gemaakt;
            EXPECT_NE(aDocument.voortgang, nullptr);
            QFile f(aDocument.uitvoerbestand);
            return f.open(QIODevice::WriteOnly) && f.write("docx") == 4;
        };
        VergelijkerHandlerT handler(d);
        QString fout;
        handler.compareCalculations(*dossier, {0, 1}, QString(), 2, QString(), fout);
        EXPECT_TRUE(fout.isEmpty()) << fout.toStdString();
        EXPECT_EQ(gemaakt, g.document ? 1 : 0) << g.afbrekenNa;
        EXPECT_EQ(handler.Afgebroken, !g.document) << g.afbrekenNa;
        EXPECT_EQ(handler.Uitvoerbestand.isEmpty(), !g.document) << g.afbrekenNa;
        EXPECT_EQ(log, (QStringList{QStringLiteral("caption Voortgang..."), QStringLiteral("start 7"),
                                    QStringLiteral("shown"), QString::fromLatin1(g.gesloten)}))
            << g.afbrekenNa;
    }
}

TEST_F(VergelijkingsDocument, TheProgramInstallsTheTemplateItShipsOnce)
{
    VergelijkerDienstenT d = documentDiensten();
    d.installeerSjabloon = {}; // the program's
    const QString pad = QDir(sjablonen).filePath(kSjabloonBestand);
    int gemaakt = 0;
    d.maakDocument = [&](const VergelijkingsDocumentT &aDocument, QString &) {
        ++gemaakt;
        EXPECT_EQ(aDocument.sjabloon, pad);
        return false;
    };
    VergelijkerHandlerT handler(d);
    QString fout;
    handler.compareCalculations(*dossier, {0, 1}, QString(), 2, QString(), fout);
    EXPECT_TRUE(QFileInfo(pad).isFile());
    EXPECT_EQ(gemaakt, 1);

    // An office's own template is never overwritten.
    QFile eigen(pad);
    ASSERT_TRUE(eigen.open(QIODevice::WriteOnly | QIODevice::Truncate));
    eigen.write("eigen sjabloon");
    eigen.close();
    handler.compareCalculations(*dossier, {0, 1}, QString(), 2, QString(), fout);
    ASSERT_TRUE(eigen.open(QIODevice::ReadOnly));
    EXPECT_EQ(eigen.readAll(), QByteArray("eigen sjabloon"));
}

TEST_F(VergelijkingsDocument, AMissingTemplateEndsTheComparisonWithoutDocument)
{
    VergelijkerDienstenT d = documentDiensten();
    int gemaakt = 0;
    d.maakDocument = [&gemaakt](const VergelijkingsDocumentT &, QString &) { return ++gemaakt > 0; };
    VergelijkerHandlerT handler(d);
    QString fout;
    handler.compareCalculations(*dossier, {0, 1}, QString(), 2, QString(), fout);
    const QString pad = QDir::toNativeSeparators(QDir(sjablonen).filePath(kSjabloonBestand));
    EXPECT_EQ(fout, QStringLiteral("Het template voor dit document (") + pad + QStringLiteral(") kan niet worden gevonden."));
    EXPECT_TRUE(handler.Uitvoerbestand.isEmpty());
    EXPECT_EQ(gemaakt, 0);
}

TEST_F(VergelijkingsDocument, OnlyADocumentThatExistsIsHandedBack)
{
    InstalleerSjabloon(sjablonen, kSjabloonBestand);
    struct GevalT
    {
        bool gelukt;
        QString reden;
        QString fout;
    };
    const GevalT gevallen[] = {
        {false, VergelijkerTeksten::kGeenWord, VergelijkerTeksten::kGeenWord},
        {false, QStringLiteral("Fout: kapot"), QStringLiteral("Fout: kapot")},
        // Said to be made, yet not there: a failure all the same.
        {true, QString(), QStringLiteral("Fout: het document is niet opgeslagen")},
    };
    for (const GevalT &g : gevallen) {
        VergelijkerDienstenT d = documentDiensten();
        d.maakDocument = [g](const VergelijkingsDocumentT &, QString &aReden) {
            aReden = g.reden;
            return g.gelukt;
        };
        VergelijkerHandlerT handler(d);
        QString fout;
        handler.compareCalculations(*dossier, {0, 1}, uitvoer, 2, QString(), fout);
        EXPECT_EQ(fout, g.fout);
        EXPECT_TRUE(handler.Uitvoerbestand.isEmpty()) << handler.Uitvoerbestand.toStdString();
    }
}

// Two comparisons within one second: the second is a document of its own
// beside the first; one said to be made that is not there is a failure,
// the earlier document of that moment notwithstanding.
TEST_F(VergelijkingsDocument, ASecondComparisonWithinTheSameSecondKeepsTheFirst)
{
    InstalleerSjabloon(sjablonen, kSjabloonBestand);
    QByteArray inhoud;
    bool schrijven = true;
    VergelijkerDienstenT d = documentDiensten();
    d.maakDocument = [&](const VergelijkingsDocumentT &aDocument, QString &) {
        QFile f(aDocument.uitvoerbestand);
        return !schrijven || (f.open(QIODevice::NewOnly) && f.write(inhoud) == inhoud.size());
    };
    VergelijkerHandlerT handler(d);
    QString fout;
    QStringList gemaakt;
    for (const char *keer : {"eerste", "tweede"}) {
        inhoud = keer;
        handler.compareCalculations(*dossier, {0, 1}, QString(), 2, QString(), fout);
        ASSERT_TRUE(fout.isEmpty()) << keer << ' ' << fout.toStdString();
        gemaakt << handler.Uitvoerbestand;
    }
    const QString map = QDir(uitvoer).filePath(QStringLiteral("REFERENTIE"));
    const QString naam = VergelijkerHandlerT::Bestandsnaam(Now());
    EXPECT_EQ(gemaakt, (QStringList{QDir(map).filePath(naam),
                                    QDir(map).filePath(naam.chopped(5) + QStringLiteral(" (2).docx"))}));
    for (qsizetype i = 0; i < gemaakt.size(); ++i) {
        QFile f(gemaakt[i]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << gemaakt[i].toStdString();
        EXPECT_EQ(f.readAll(), QByteArray(i == 0 ? "eerste" : "tweede"));
    }

    schrijven = false;
    handler.compareCalculations(*dossier, {0, 1}, QString(), 2, QString(), fout);
    EXPECT_EQ(fout, QStringLiteral("Fout: het document is niet opgeslagen"));
    EXPECT_TRUE(handler.Uitvoerbestand.isEmpty()) << handler.Uitvoerbestand.toStdString();
}

TEST_F(VergelijkingsDocument, AFailedRunEndsTheComparisonWithItsText)
{
    InstalleerSjabloon(sjablonen, kSjabloonBestand);
    const struct
    {
        std::function<void()> gooi;
        QString fout;
    } gevallen[] = {
        {[] { throw ETarvoError(QStringLiteral("geen rente")); }, QStringLiteral("Fout tijdens berekening: geen rente")},
        {[] { throw 42; }, QStringLiteral("Onbekende fout tijdens berekening")},
    };
    for (const auto &g : gevallen) {
        VergelijkerDienstenT d = documentDiensten();
        int gemaakt = 0;
        d.bereken = [&g](const HuidigeSituatieFieldT &, const NewDossierDataT &,
                         const HypotheekBerekeningItemDataT *) -> std::unique_ptr<CalculationResultsT> {
            g.gooi();
            return nullptr;
        };
        d.maakDocument = [&gemaakt](const VergelijkingsDocumentT &, QString &) { return ++gemaakt > 0; };
        VergelijkerHandlerT handler(d);
        QString fout;
        handler.compareCalculations(*dossier, {0, 1}, QString(), 2, QString(), fout);
        EXPECT_EQ(fout, g.fout);
        EXPECT_EQ(gemaakt, 0);
        EXPECT_TRUE(handler.Uitvoerbestand.isEmpty());
    }
}

TEST(VergelijkingsBestandsnaam, DateAndTimeNeverHoldAColonOrSlash)
{
    const TDateTime moment = MakeDate(9, 2, 2026) + (13 * 3600 + 5 * 60 + 7) / 86400.0;
    const QString naam = VergelijkerHandlerT::Bestandsnaam(moment);
    EXPECT_EQ(naam, QStringLiteral("2026-02-09   13-05-07    Hypotheek VergelijkingsDocument.docx"));
    EXPECT_FALSE(naam.contains(QLatin1Char(':')));
    EXPECT_FALSE(naam.contains(QLatin1Char('/')));
}

// ---- Dossiers ----------------------------------------------------------------------------

// Dossiers of the test, counted as they are opened and closed.
struct DossierBoekT
{
    std::map<QString, std::unique_ptr<NewDossierDataT>> dossiers;
    QStringList open;
    int geopend = 0;
};

class BoekDossierT : public GeopendDossierT
{
public:
    BoekDossierT(DossierBoekT &aBoek, const QString &anId) : fBoek(aBoek), fId(anId)
    {
        ++fBoek.geopend;
        fBoek.open << anId;
    }
    ~BoekDossierT() override { fBoek.open.removeOne(fId); }
    NewDossierDataT *dossier() const override { return fBoek.dossiers.at(fId).get(); }

private:
    DossierBoekT &fBoek;
    QString fId;
};

class VergelijkingDossiers : public VergelijkingsDocument
{
protected:
    void SetUp() override
    {
        VergelijkingsDocument::SetUp();
        for (const char *id : {"A", "B"}) {
            auto d = huurder();
            d->HypotheekId.setValue(QString::fromLatin1(id));
            d->Scenarios.getHypotheekBerekening(0).Omschrijving.setValue(QStringLiteral("Advies ") + id);
            boek.dossiers[QString::fromLatin1(id)] = std::move(d);
        }
    }

    VergelijkerDienstenT dossierDiensten()
    {
        VergelijkerDienstenT d = documentDiensten();
        d.openDossier = [this](const QString &anId) -> std::unique_ptr<GeopendDossierT> {
            if (!boek.dossiers.count(anId))
                return nullptr;
            return std::make_unique<BoekDossierT>(boek, anId);
        };
        return d;
    }

    DossierBoekT boek;
};

TEST_F(VergelijkingDossiers, TheFirstCalculationOfEachDossierIsComparedAndEveryDossierClosed)
{
    VergelijkerHandlerT handler(dossierDiensten());
    const std::unique_ptr<ScenarioUitvoerLijstT> lijst = handler.buildListForDossiers({"A", "B"});
    ASSERT_EQ(lijst->Scenarios.size(), 2u);
    EXPECT_EQ(lijst->HuidigeSituatie.Omschrijving, QStringLiteral("HS: Huur"));
    EXPECT_EQ(lijst->Scenarios[0].Omschrijving, QStringLiteral("Scenario 0"));
    EXPECT_EQ(lijst->Scenarios[1].Omschrijving, QStringLiteral("Scenario 1"));
    EXPECT_EQ(lijst->Scenarios[0].Info.Leningdelen[0].Omschrijving, QStringLiteral("Advies A"));
    EXPECT_EQ(lijst->Scenarios[1].Info.Leningdelen[0].Omschrijving, QStringLiteral("Advies B"));
    EXPECT_EQ(boek.geopend, 2);
    EXPECT_TRUE(boek.open.isEmpty());
}

TEST_F(VergelijkingDossiers, ADossierThatCannotBeOpenedEndsTheComparisonAndTheOthersAreClosed)
{
    InstalleerSjabloon(sjablonen, kSjabloonBestand);
    VergelijkerDienstenT d = dossierDiensten();
    int gemaakt = 0;
    d.maakDocument = [&gemaakt](const VergelijkingsDocumentT &, QString &) { return ++gemaakt > 0; };
    VergelijkerHandlerT handler(d);
    QString fout;
    handler.compareDossiers({"A", "X", "B"}, QString(), QString(), fout);
    EXPECT_EQ(fout, QStringLiteral("Het dossier X kon niet worden geopend."));
    EXPECT_EQ(gemaakt, 0);
    EXPECT_TRUE(handler.Uitvoerbestand.isEmpty());
    EXPECT_EQ(boek.geopend, 1);
    EXPECT_TRUE(boek.open.isEmpty());
}

TEST_F(VergelijkingDossiers, TwoDossiersGiveADocumentInTheFirstDossiersFolder)
{
    InstalleerSjabloon(sjablonen, kSjabloonBestand);
    VergelijkerDienstenT d = dossierDiensten();
    d.maakDocument = &MaakVergelijkingsDocument;
    VergelijkerHandlerT handler(d);
    QString fout;
    handler.compareDossiers({"A", "B"}, QString(), QStringLiteral("Motivatie"), fout);
    ASSERT_TRUE(fout.isEmpty()) << fout.toStdString();
    EXPECT_EQ(QFileInfo(handler.Uitvoerbestand).absolutePath(), QDir(uitvoer).filePath(QStringLiteral("A")));
    EXPECT_TRUE(QFileInfo(handler.Uitvoerbestand).isFile());
    EXPECT_TRUE(boek.open.isEmpty());
}

} // namespace
