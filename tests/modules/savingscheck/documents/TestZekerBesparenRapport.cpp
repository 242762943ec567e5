// The savings document made from the shipped template on the reference
// household: which tables it gets, where the document goes and what the run
// leaves behind.

#include "tests/analysis/scenarios/ReferentieDossier.h"

#include "core/base/Clock.h"
#include "core/base/Exceptions.h"
#include "core/platform/Voortgang.h"
#include "model/BespaarRapport.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "model/ModelLosseProducten.h"
#include "modules/savingscheck/documents/ZekerBesparenRapport.h"
#include "reports/docx/DocxPakket.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

class ZBVoortgangT : public VoortgangT
{
public:
    explicit ZBVoortgangT(QStringList &aTeksten) : fTeksten(aTeksten) {}
    void SetCaption(const QString &aText) override { fTeksten << aText; }
    void SetTopTitle(const QString &aText) override { fTeksten << aText; }
    void StartMain(int) override {}
    void SetMainMax(int) override {}
    void StepMain() override {}
    void StartDetail(int, const QString &) override {}
    void SetDetailMax(int) override {}
    void SetDetailTitle(const QString &) override {}
    void StepDetail() override {}
    void ShowAndRepaint() override {}

private:
    QStringList &fTeksten;
};

// The texts of a document's main part, one per text run, in order.
QString zbDocumentTekst(const QString &aDocument)
{
    const QByteArray xml = DocxPakketT::lees(aDocument).deel(QStringLiteral("word/document.xml"));
    QXmlStreamReader lezer(xml);
    QString tekst;
    while (!lezer.atEnd())
        if (lezer.readNext() == QXmlStreamReader::StartElement && lezer.qualifiedName() == QLatin1String("w:t"))
            tekst += lezer.readElementText() + QLatin1Char('|');
    return tekst;
}

class ZekerBesparenRapport : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { registerDossierModelClasses(); }
    void SetUp() override
    {
        ASSERT_TRUE(fMap.isValid());
        dossier = referentie::kopieReferentieDossier();
        dossier->HypotheekId.setValue(QStringLiteral("ZB-1"));
        kantoor.bedrijfsnaam.setValue(QStringLiteral("Demonstratie Advies"));
        d.pfa.kantoor = [this] { return &kantoor; };
        d.pfa.sjabloonMap = [this] { return fMap.path() + QStringLiteral("/sjablonen"); };
        d.pfa.uitvoerMap = [this] { return fMap.path() + QStringLiteral("/uitvoer"); };
        d.pfa.maakVoortgang = [this]() -> std::unique_ptr<VoortgangT> {
            return std::make_unique<ZBVoortgangT>(voortgang);
        };
        d.pfa.verwerkGebeurtenissen = [] {};
        d.pfa.bewaarWerkbestanden = [] { return false; };
        d.mailbox = [] { return QStringLiteral("post@collectief.example"); };
        d.vandaag = [] { return referentie::referentieVandaag(); };
    }
    void rapport(const BespaarRapportXML &aRapport, const QString &aVerslag = QString())
    {
        BesparingDataT &b = dossier->Besparingen.getCount() ? dossier->Besparingen.getItems(0)
                                                            : dossier->Besparingen.addNew();
        b.BespaarRapportXML.setValue(aRapport.ToXML());
        b.GespreksverslagBespaar.setValue(aVerslag);
    }
    QString maak(const QString &anId)
    {
        ZekerBesparenRapportT r(d);
        r.MakeSavingsReportDocument(nullptr, dossier->HuidigeSituatie, nullptr, anId);
        return r.Document();
    }
    QString dossierMap() const { return fMap.path() + QStringLiteral("/uitvoer/ZB-1/"); }
    bool werkbestandenWeg() const
    {
        for (const char *naam : {"docvar.xml", "bookmark.txt", "missingdoc.txt"})
            if (QFileInfo::exists(dossierMap() + QLatin1String(naam)))
                return false;
        return true;
    }

    QTemporaryDir fMap;
    std::unique_ptr<NewDossierDataT> dossier;
    KantoorDataT kantoor;
    ZekerBesparenDienstenT d;
    QStringList voortgang;
};

TEST_F(ZekerBesparenRapport, WithAllGroupsOffOnlyTheFixedTablesAreInTheDocument)
{
    ScopedClockOverrideT klok(DateTimeFromParts(QDate(2026, 12, 17), QTime(10, 11, 12)));
    BespaarRapportXML r;
    for (const int vlag : {76, 78, 75, 77, 79, 136, 148, 149, 134, 135, 257, 258})
        r.SetValue(vlag, 0);
    rapport(r, QStringLiteral("Besproken: de vaste lasten van het huishouden"));
    const QString document = maak(QStringLiteral("ZB-1"));

    ASSERT_FALSE(document.isEmpty());
    EXPECT_EQ(QFileInfo(document).absolutePath() + QLatin1Char('/'), dossierMap());
    EXPECT_EQ(QFileInfo(document).fileName(), QStringLiteral("2026-12-17   10-11-12    BespaarRapport.docx"));
    const QString tekst = zbDocumentTekst(document);
    // The fixed tables at their bookmarks, in the template's order.
    const QStringList inOrde = {"Demonstratie Advies", "Alle overige velden dienen verplicht", "Bijlagen:",
                                "post@collectief.example.", "Persoonsgegevens", "Kinderen",
                                "Besproken: de vaste lasten van het huishouden", "Besparen op vaste lasten"};
    qsizetype vanaf = 0;
    for (const QString &stuk : inOrde) {
        const qsizetype plek = tekst.indexOf(stuk, vanaf);
        EXPECT_GE(plek, 0) << stuk.toStdString();
        vanaf = std::max(vanaf, plek);
    }
    for (const char *weg : {"Woonhuis & Inboedel", "Aansprakelijkheidsverzekering", "Doorlopende reisverzekering",
                            "Ongevallenverzekering", "Rechtsbijstandsverzekering", "Aanvullende informatie",
                            "Zorgverzekering:", "TV/Internet/Vast bellen", "Mobiel nummer",
                            "Heeft u letselschade opgelopen?"})
        EXPECT_FALSE(tekst.contains(QString::fromUtf8(weg))) << weg;
    // No table's placeholder is left.
    EXPECT_FALSE(tekst.contains(QStringLiteral("[TabelZB"))) << tekst.toStdString();

    EXPECT_TRUE(QFileInfo::exists(dossierMap() + QStringLiteral("D4DR/docvar.xml")));
    EXPECT_TRUE(QFileInfo::exists(dossierMap() + QStringLiteral("D4DR/bookmark.txt")));
    EXPECT_TRUE(werkbestandenWeg());
    EXPECT_EQ(voortgang, QStringList({"Voortgang...", "Aanmaken bespaar document", "Document gereed..."}));
}

TEST_F(ZekerBesparenRapport, TheSwitchedOnGroupsAddTheirTables)
{
    BespaarRapportXML r;
    r.SetValue(136, 1);
    r.SetValue(34, 1);
    r.SetValue(35, QStringLiteral("AB-123-C"));
    r.SetValue(257, 1);
    r.SetValue(219, QStringLiteral("06-12345678"));
    rapport(r);
    const QString tekst = zbDocumentTekst(maak(QStringLiteral("ZB-1")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Aanvullende informatie autoverzekering(en):")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("AB-123-C")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("06-12345678")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("1) Polis(sen) Auto")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("Zorgverzekering:")));
}

TEST_F(ZekerBesparenRapport, AnIdThatIsNoPlainFileNameWritesNothing)
{
    rapport(BespaarRapportXML());
    for (const char *id : {"../buiten", "a/b", ".."}) {
        try {
            maak(QString::fromLatin1(id));
            ADD_FAILURE() << id;
        } catch (const ETarvoError &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Kan de directory "))) << e.message().toStdString();
            EXPECT_TRUE(e.message().endsWith(QStringLiteral(" niet aanmaken"))) << e.message().toStdString();
        }
    }
    // Nothing outside the output folder, nothing in it, not even a template:
    // the folder is checked before anything is written.
    EXPECT_EQ(QDir(fMap.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(ZekerBesparenRapport, AFailedFolderLeavesNoWorkFiles)
{
    rapport(BespaarRapportXML());
    ASSERT_FALSE(maak(QStringLiteral("ZB-1")).isEmpty());
    // The next run cannot make "pfa_temp": a file of that name is in the way.
    QDir(dossierMap() + QStringLiteral("pfa_temp")).removeRecursively();
    QFile hinder(dossierMap() + QStringLiteral("pfa_temp"));
    ASSERT_TRUE(hinder.open(QIODevice::WriteOnly));
    hinder.close();
    QFile oud(dossierMap() + QStringLiteral("bookmark.txt"));
    ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
    oud.write("van een eerdere run");
    oud.close();
    ZekerBesparenRapportT r(d);
    EXPECT_THROW(r.MakeSavingsReportDocument(nullptr, dossier->HuidigeSituatie, nullptr, QStringLiteral("ZB-1")),
                 ETarvoError);
    EXPECT_TRUE(r.Document().isEmpty());
    EXPECT_TRUE(werkbestandenWeg());
    EXPECT_TRUE(QFileInfo::exists(dossierMap() + QStringLiteral("D4DR/bookmark.txt")));
}

} // namespace

namespace {

// A premium with cents stands as "Euro 137", a tab, ",50", in a cell whose
// paragraph has the template's tab stop, so the commas line up.
TEST_F(ZekerBesparenRapport, AnAmountWithCentsHasItsTabBeforeTheCommaOnTheTablesTabStop)
{
    BespaarRapportXML r;
    r.SetValue(136, 1);
    r.SetValue(34, 1);
    r.SetValue(37, 137.5);
    rapport(r);
    const QString document = maak(QStringLiteral("ZB-1"));
    ASSERT_FALSE(document.isEmpty());
    const QString xml = QString::fromUtf8(DocxPakketT::lees(document).deel(QStringLiteral("word/document.xml")));
    // The XML writer orders an element's attributes as it likes.
    static const QRegularExpression kCel(QStringLiteral(
        "<w:p><w:pPr><w:tabs><w:tab (?:w:val=\"left\" w:pos=\"1134\"|w:pos=\"1134\" w:val=\"left\")/>"
        "</w:tabs>[^§]*?</w:pPr>"
        "<w:r><w:t xml:space=\"preserve\">Euro 137</w:t></w:r><w:r><w:tab/></w:r>"
        "<w:r><w:t xml:space=\"preserve\">,50</w:t></w:r>"));
    EXPECT_TRUE(kCel.match(xml).hasMatch()) << xml.mid(xml.indexOf(QStringLiteral("Euro 137")) - 400, 700).toStdString();
}

} // namespace
