// The pension-overview reader on files written from the export format: the
// three mappings, the age texts, the summary, a key shared by two entries,
// keyless entries, the owner per list, and files that fail (no
// "PensioenGegevens", a bad number, bad XML, a DTD) leaving the list as it
// was.

#include "pages/income/MijnPensioenOverzichtReader.h"

#include "core/base/Exceptions.h"
#include "model/ModelInkomen.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kCaption = QStringLiteral("Geimporteerde UPO's van mijnpensioenoverzicht.nl");

// An export file: the entries of each group as XML elements.
QString bestand(const QString &anOuderdom, const QString &aPartner = {},
                const QString &aWezen = {})
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<PensioenGegevens><Algemeen naam=\"J. Jansen\"/><Details>");
    if (!anOuderdom.isEmpty())
        xml += QStringLiteral("<OuderdomsPensioen>") + anOuderdom + QStringLiteral("</OuderdomsPensioen>");
    if (!aPartner.isEmpty())
        xml += QStringLiteral("<PartnerPensioen>") + aPartner + QStringLiteral("</PartnerPensioen>");
    if (!aWezen.isEmpty())
        xml += QStringLiteral("<WezenPensioen>") + aWezen + QStringLiteral("</WezenPensioen>");
    return xml + QStringLiteral("</Details></PensioenGegevens>\n");
}

QString ouderdom(const QString &aSleutel, const QString &aVan, const QString &aTot,
                 int aTeBereiken = 12000, int anOpgebouwd = 8000,
                 const QString &aUitvoerder = QStringLiteral("Pensioenfonds Zorg"))
{
    return QStringLiteral("<Pensioen herkenningsnummer=\"%1\" pensioenuitvoerder=\"%2\" "
                          "tebereiken=\"%3\" opgebouwd=\"%4\" van=\"%5\" tot=\"%6\"/>")
        .arg(aSleutel, aUitvoerder)
        .arg(aTeBereiken)
        .arg(anOpgebouwd)
        .arg(aVan, aTot);
}

class MijnPensioenOverzicht : public ::testing::Test
{
protected:
    QString schrijf(const QString &aTekst)
    {
        const QString pad = fMap.filePath(QStringLiteral("upo%1.xml").arg(++fTeller));
        QFile file(pad);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(aTekst.toUtf8());
        return pad;
    }
    // Reads the file into the client's list; the summary answered with OK.
    bool lees(const QString &aTekst, int anEigenaar = 0, UPOArrayFieldT *aLijst = nullptr)
    {
        dialogs.addAnswer(IDOK);
        return MijnPensioenOverzichtReaderT().ReadFile(schrijf(aTekst), aLijst ? *aLijst : upos(),
                                                       anEigenaar);
    }
    UPOArrayFieldT &upos() { return inkomen.UPOCL; }
    UPODataT &upo(int i) { return upos().getUPO(i); }

    AnalyseInkomenDataT inkomen;
    ScriptedDialogServiceT dialogs;

private:
    QTemporaryDir fMap;
    int fTeller = 0;
};

TEST_F(MijnPensioenOverzicht, OnlyTheStatePensionImportsNothing)
{
    EXPECT_TRUE(lees(bestand(QStringLiteral("<AOW herkenningsnummer=\"1\" tebereiken=\"x\"/>"))));
    EXPECT_EQ(upos().getCount(), 0);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests().at(0).text, QStringLiteral("Er zijn geen UPO's geimporteerd"));
    EXPECT_EQ(dialogs.requests().at(0).caption, kCaption);
    EXPECT_EQ(dialogs.requests().at(0).flags & MB_OKCANCEL, MB_OKCANCEL);
}

TEST_F(MijnPensioenOverzicht, LifelongAndTemporaryOldAgePension)
{
    lees(bestand(ouderdom("A1", "067", "overlijden", 15000, 15000)
                 + ouderdom("A2", "067", "070", 4000, 1000, "Vroegpensioen BV")));
    ASSERT_EQ(upos().getCount(), 2);
    EXPECT_EQ(upo(0).UpoLeeftijd.getValue(), 67);
    EXPECT_EQ(upo(0).UpoOP.getValue(), 15000);
    EXPECT_TRUE(upo(0).UpoVroegPensioen.isNull());
    EXPECT_EQ(upo(0).UpoDienstVerband.getValue(), 0) << "accrued equals the amount to reach";
    EXPECT_EQ(upo(0).UpoWerkgever.getValue(), QStringLiteral("Pensioenfonds Zorg"));
    EXPECT_EQ(upo(0).UpoEigenaar.getValue(), 0);

    EXPECT_EQ(upo(1).UpoStartLeeftijdVroegPensioen.getValue(), 67);
    EXPECT_EQ(upo(1).UpoEindLeeftijdVroegPensioen.getValue(), 70);
    EXPECT_EQ(upo(1).UpoVroegPensioen.getValue(), 4000);
    EXPECT_TRUE(upo(1).UpoOP.isNull());
    EXPECT_EQ(upo(1).UpoDienstVerband.getValue(), 1) << "still accruing";
    EXPECT_EQ(dialogs.requests().at(0).text,
              QStringLiteral("Pensioenfonds Zorg\rVroegpensioen BV\r"));
}

TEST(MijnPensioenOverzichtLeeftijd, FourOrFiveCharactersKeepTheirLastThree)
{
    const struct
    {
        const char *tekst;
        const char *verwacht;
    } gevallen[] = {{"A067", "067"}, {"00067", "067"}, {"67", "67"}, {"067", "067"},
                    {"000067", "000067"}, {"overlijden", "overlijden"}, {"", ""}};
    for (const auto &geval : gevallen)
        EXPECT_EQ(MijnPensioenOverzichtReaderT::AgeText(QString::fromLatin1(geval.tekst)),
                  QString::fromLatin1(geval.verwacht))
            << geval.tekst;
}

TEST_F(MijnPensioenOverzicht, AgeTextsAreCutBeforeTheyConvert)
{
    lees(bestand(ouderdom("A", "A067", "overlijden") + ouderdom("B", "00067", "A070")));
    ASSERT_EQ(upos().getCount(), 2);
    EXPECT_EQ(upo(0).UpoLeeftijd.getValue(), 67);
    EXPECT_EQ(upo(1).UpoLeeftijd.getValue(), 67);
    EXPECT_EQ(upo(1).UpoEindLeeftijdVroegPensioen.getValue(), 70);
}

TEST_F(MijnPensioenOverzicht, OnlyTot018SelectsTheAmountsTill18)
{
    lees(bestand({}, {},
                 QStringLiteral("<W herkenningsnummer=\"W1\" bedrag=\"900\" tot=\"18\" perkind=\"true\"/>"
                                "<W herkenningsnummer=\"W2\" bedrag=\"700\" tot=\"A018\" perkind=\"true\"/>")));
    ASSERT_EQ(upos().getCount(), 2);
    EXPECT_EQ(upo(0).upoWPvoorPD.getValue(), 900);
    EXPECT_EQ(upo(0).upoWPNaPD.getValue(), 900);
    EXPECT_TRUE(upo(0).upoWP18voorPD.isNull());
    EXPECT_EQ(upo(1).upoWP18voorPD.getValue(), 700);
    EXPECT_EQ(upo(1).upoWP18NaPD.getValue(), 700);
    EXPECT_TRUE(upo(1).upoWPvoorPD.isNull());
    EXPECT_EQ(dialogs.requests().at(0).text, QStringLiteral("Er zijn geen UPO's geimporteerd"))
        << "orphan's pensions per child add no note";
}

TEST_F(MijnPensioenOverzicht, ASharedKeyFillsOneStatementAndPerKindAbsentWarns)
{
    lees(bestand(ouderdom("77", "067", "overlijden"),
                 QStringLiteral("<P herkenningsnummer=\"77\" pensioenuitvoerder=\"x\" bedrag=\"5000\" "
                                "van=\"overlijdenpartner\" tot=\"overlijden\"/>"
                                "<P herkenningsnummer=\"77\" bedrag=\"nee\" van=\"nu\" tot=\"067\"/>"),
                 QStringLiteral("<W herkenningsnummer=\"77\" bedrag=\"1200\" tot=\"021\"/>")));
    ASSERT_EQ(upos().getCount(), 1);
    EXPECT_EQ(upo(0).UpoNPnaPD.getValue(), 5000);
    EXPECT_EQ(upo(0).UpoNPvoorPD.getValue(), 5000);
    EXPECT_EQ(upo(0).upoWPvoorPD.getValue(), 1200);
    EXPECT_EQ(dialogs.requests().at(0).text,
              QStringLiteral("Pensioenfonds Zorg"
                             "\r      Let op: Voor dit pensioen geldt dat het wezenpensioen een"
                             "\r      totaalbedrag is, en niet een bedrag per kind. U moet het "
                             "\r      ingevulde bedrag nog delen door het aantal meetellende kinderen"
                             "\r"));
}

TEST_F(MijnPensioenOverzicht, ASecondImportWhileOpenUpdatesInPlace)
{
    const QString xml = bestand(ouderdom("A1", "067", "overlijden", 15000));
    lees(xml);
    upo(0).UpoOP.setValue(1);
    lees(xml);
    ASSERT_EQ(upos().getCount(), 1);
    EXPECT_EQ(upo(0).UpoOP.getValue(), 15000);
}

// Statements read from the database have no key: an entry without one must
// not overwrite them, nor another keyless entry.
TEST_F(MijnPensioenOverzicht, KeylessEntriesAreAlwaysAppended)
{
    UPODataT &handmatig = static_cast<UPODataT &>(upos().addNew());
    handmatig.UpoWerkgever.setValue(QStringLiteral("Met de hand"));
    handmatig.UpoOP.setValue(3000);
    lees(bestand(ouderdom("", "067", "overlijden") + ouderdom("", "065", "overlijden")));
    ASSERT_EQ(upos().getCount(), 3);
    EXPECT_EQ(upo(0).UpoWerkgever.getValue(), QStringLiteral("Met de hand"));
    EXPECT_EQ(upo(0).UpoOP.getValue(), 3000);
    EXPECT_EQ(upo(1).UpoLeeftijd.getValue(), 67);
    EXPECT_EQ(upo(2).UpoLeeftijd.getValue(), 65);
}

TEST_F(MijnPensioenOverzicht, ThePartnersStatementsAreThePartners)
{
    lees(bestand(ouderdom("A1", "067", "overlijden")), 1, &inkomen.UPOPA);
    ASSERT_EQ(inkomen.UPOPA.getCount(), 1);
    EXPECT_EQ(inkomen.UPOPA.getUPO(0).UpoEigenaar.getValue(), 1);
    EXPECT_EQ(upos().getCount(), 0);
}

TEST_F(MijnPensioenOverzicht, CancellingTheSummaryKeepsTheValuesAndAnswersFalse)
{
    dialogs.addAnswer(IDCANCEL);
    EXPECT_FALSE(MijnPensioenOverzichtReaderT().ReadFile(
        schrijf(bestand(ouderdom("A1", "067", "overlijden"))), upos(), 0));
    EXPECT_EQ(upos().getCount(), 1);
}

TEST_F(MijnPensioenOverzicht, AFileWithoutItsElementsChangesNothingAndSaysNothing)
{
    for (const QString &xml :
         {QStringLiteral("<Anders><Details><OuderdomsPensioen>%1</OuderdomsPensioen></Details></Anders>"),
          QStringLiteral("<PensioenGegevens><Detail><OuderdomsPensioen>%1</OuderdomsPensioen>"
                         "</Detail></PensioenGegevens>")}) {
        EXPECT_FALSE(MijnPensioenOverzichtReaderT().ReadFile(
            schrijf(xml.arg(ouderdom("A1", "067", "overlijden"))), upos(), 0));
        EXPECT_EQ(upos().getCount(), 0);
    }
    EXPECT_EQ(dialogs.count(), 0);
}

// The whole file is read before anything is applied: a bad number in the
// second entry leaves the list as it was, and the reason names the entry.
TEST_F(MijnPensioenOverzicht, AFailingFileLeavesTheListUnchanged)
{
    static_cast<UPODataT &>(upos().addNew()).UpoWerkgever.setValue(QStringLiteral("Bestaand"));
    const struct
    {
        QString xml;
        QString reden;
    } gevallen[] = {
        {bestand(ouderdom("A1", "067", "overlijden") + ouderdom("A2", "067", "overlijden", 0, 0)
                     .replace(QStringLiteral("tebereiken=\"0\""), QStringLiteral("tebereiken=\"12.000\""))),
         QStringLiteral("tebereiken")},
        {bestand(ouderdom("A1", "067", "overlijden") + ouderdom("A2", "zes", "overlijden")),
         QStringLiteral("van")},
        {bestand(ouderdom("A1", "067", "overlijden"), {},
                 QStringLiteral("<W herkenningsnummer=\"W\" tot=\"018\"/>")),
         QStringLiteral("bedrag")},
        {bestand(ouderdom("A1", "067", "overlijden")).replace(QStringLiteral("</Details>"), QString()),
         QStringLiteral("XML")},
        {QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE PensioenGegevens [<!ENTITY b \"9\">]>")
             + bestand(ouderdom("A1", "067", "overlijden")).section(QLatin1Char('\n'), 1),
         QStringLiteral("documenttypedefinitie")},
    };
    for (const auto &geval : gevallen) {
        SCOPED_TRACE(geval.reden.toStdString());
        try {
            MijnPensioenOverzichtReaderT().ReadFile(schrijf(geval.xml), upos(), 0);
            ADD_FAILURE() << "the file was accepted";
        } catch (const ETarvoError &fout) {
            EXPECT_TRUE(fout.message().contains(geval.reden)) << fout.message().toStdString();
        }
        ASSERT_EQ(upos().getCount(), 1);
        EXPECT_EQ(upo(0).UpoWerkgever.getValue(), QStringLiteral("Bestaand"));
        EXPECT_TRUE(upo(0).ImportNote.isEmpty());
    }
    EXPECT_EQ(dialogs.count(), 0) << "no summary";
    EXPECT_THROW(MijnPensioenOverzichtReaderT().ReadFile(QStringLiteral("/geen/bestand.xml"), upos(), 0),
                 ETarvoError);
}

TEST_F(MijnPensioenOverzicht, TheFileIsAskedForThroughTheProgramsDialog)
{
    OpenFileRequestT gevraagd;
    ScopedFormRunnerT runner([](QDialog &) { return int(QDialog::Rejected); },
                             [&](const OpenFileRequestT &aVraag) {
                                 gevraagd = aVraag;
                                 return QStringLiteral("/tmp/upo.xml");
                             });
    EXPECT_EQ(MijnPensioenOverzichtReaderT().AskFileName(), QStringLiteral("/tmp/upo.xml"));
    EXPECT_EQ(gevraagd.caption,
              QStringLiteral("Geef de locatie van het MijnPensioenOverzicht-bestand aan"));
    EXPECT_TRUE(gevraagd.filter.contains(QStringLiteral("*.xml")));
}

} // namespace
