// What arrives in the HDN in folder is outside input, on SQLite and
// PostgreSQL: a file that is no acceptable message is set aside in
// "HDN apart" with its reason and the adviser's message, and its dossier is
// left as it was; a sender's name never leads a file outside the dossier's
// folder; an envelope never removes anything outside the in folder.

#include "core/platform/Achtergrond.h"
#include "hdn/exchange/HDNXml.h"
#include "hdn/exchange/incoming/HDNBerichtBestanden.h"
#include "tests/hdn/exchange/HDNInkomendTestSupport.h"

#include <QTemporaryDir>

using namespace hypotheek_test;
using namespace hdn_inkomend_test;

namespace hdn_vijandig_test {

[[maybe_unused]] const auto *const kLogMap = ::testing::AddGlobalTestEnvironment(new LogMapOmgevingT);

class HDNVijandigTest : public HDNInkomendFixtureT
{
protected:
    // The dossier as it was made: no status, no history.
    void onveranderd(const QString &anId)
    {
        auto storage = opgeslagen(anId);
        ASSERT_NE(storage, nullptr);
        NewDossierDataT &d = dossier(*storage);
        EXPECT_EQ(blok(d).HDNStatusHistory.getCount(), 0);
        EXPECT_EQ(d.HDNStatus.getValue(), 0);
        EXPECT_TRUE(d.LockedBy.getValue().isEmpty());
    }
    int status(const QString &anId)
    {
        auto storage = opgeslagen(anId);
        return blok(dossier(*storage)).HDNStatus.getValue();
    }
    QString reden(const QString &aNaam)
    {
        QFile bestand(QDir(apartMap()).filePath(aNaam + HDNBestandTeksten::kRedenAchtervoegsel));
        return bestand.open(QIODevice::ReadOnly) ? QString::fromUtf8(bestand.readAll()) : QString();
    }
};

// A valid status message whose deepest element lies at level aDiepte: the
// status padded with nested elements.
QString genestBericht(const QString &anId, int aDiepte)
{
    const int opvulling = aDiepte - 2; // "StatusMelding" and "Status" above it
    QString open;
    QString dicht;
    open.reserve(opvulling * 3);
    dicht.reserve(opvulling * 4);
    for (int i = 0; i < opvulling; ++i) {
        open += QStringLiteral("<X>");
        dicht += QStringLiteral("</X>");
    }
    return statusBericht(anId, QStringLiteral("AX"), QStringLiteral("06"))
        .replace(QStringLiteral("</Status>"), open + dicht + QStringLiteral("</Status>"));
}

struct ApartGevalT
{
    const char *naam;
    std::function<void(HDNClientNepT &, const QString &anId)> lever;
    const char *reden;
};

TEST_P(HDNVijandigTest, AFileThatIsNoAcceptableMessageIsSetAsideWithItsReason)
{
    const ApartGevalT gevallen[] = {
        {"entities.xml",
         [](HDNClientNepT &c, const QString &a) {
             c.lever(QStringLiteral("entities.xml"),
                     QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE lol [<!ENTITY a \"aaaaaaaaaa\">"
                                    "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n"
                                    "<StatusMelding><Header><AanvraagVolgNr>%1</AanvraagVolgNr></Header>"
                                    "<Status><ResponsOpBerichtSoort>&b;</ResponsOpBerichtSoort></Status>"
                                    "</StatusMelding>")
                         .arg(a));
         },
         "het bericht bevat een DOCTYPE-declaratie"},
        {"groot.xml",
         [](HDNClientNepT &c, const QString &a) {
             const QString pad = c.lever(QStringLiteral("groot.xml"), statusBericht(a, "AX", QStringLiteral("06")));
             QFile bestand(pad);
             ASSERT_TRUE(bestand.resize(60LL * 1024 * 1024));
         },
         "het bestand is groter dan 50 MB"},
        {"ander.xml",
         [](HDNClientNepT &c, const QString &a) {
             c.lever(QStringLiteral("ander.xml"),
                     statusBericht(a, "AX", QStringLiteral("06"))
                         .replace(QStringLiteral("<OntvangerNrHDN>123456</OntvangerNrHDN>"),
                                  QStringLiteral("<OntvangerNrHDN>999999</OntvangerNrHDN>")));
         },
         "het bericht is bestemd voor HDN-nummer 999999, niet voor dit kantoor (123456)"},
        {"geennummer.xml",
         [](HDNClientNepT &c, const QString &) {
             c.lever(QStringLiteral("geennummer.xml"), QStringLiteral("<FoutMelding><Header/><Fout><FoutCode>1"
                                                                      "</FoutCode></Fout></FoutMelding>"));
         },
         "het element Header/AanvraagVolgNr ontbreekt"},
        {"kvk.xml",
         [](HDNClientNepT &c, const QString &a) {
             c.lever(QStringLiteral("kvk.xml"), offerte(a, QStringLiteral("Bank"), true)
                                                    .replace(QStringLiteral("33031431"), QStringLiteral("33O31431")));
         },
         "OfferteData/KvKNummer is geen geheel getal: \"33O31431\""},
        {"base64.xml",
         [](HDNClientNepT &c, const QString &a) {
             c.lever(QStringLiteral("base64.xml"),
                     offerte(a, QStringLiteral("Bank"), true, {"%PDF"}).replace(QStringLiteral("JVBERg=="),
                                                                                QStringLiteral("JV!ERg==")));
         },
         "de bijlage (PrintDoc/EncodedData) bevat geen geldige Base64-gegevens"},
        {"kapot.xml",
         [](HDNClientNepT &c, const QString &a) {
             c.lever(QStringLiteral("kapot.xml"), QStringLiteral("<Offerte><Header><AanvraagVolgNr>%1</Header>").arg(a));
         },
         "het bestand is geen geldige XML"},
        {"datum.xml",
         [](HDNClientNepT &c, const QString &a) {
             c.lever(QStringLiteral("datum.xml"),
                     documentAanvraag(a, {}, {}).replace(QStringLiteral("<Dag>1</Dag><Maand>3</Maand>"),
                                                         QStringLiteral("<Dag>31</Dag><Maand>2</Maand>")));
         },
         "Header/VerzendDt ontbreekt of is geen geldige datum"},
    };
    for (const ApartGevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const QString naam = QString::fromLatin1(geval.naam);
        const QString id = dossierMet();
        fMeldingen.clear();
        geval.lever(*fClient, id);
        ronde();
        ASSERT_EQ(fMeldingen.size(), 1);
        const QString melding = fMeldingen.front();
        EXPECT_TRUE(melding.startsWith(QStringLiteral("Het HDN-bericht %1 is apart gezet: %2").arg(naam, geval.reden)))
            << melding.toStdString();
        EXPECT_TRUE(melding.endsWith(QLatin1Char('.')));
        EXPECT_FALSE(QFile::exists(QDir(indir()).filePath(naam)));
        EXPECT_TRUE(QFile::exists(QDir(apartMap()).filePath(naam)));
        QFile reden(QDir(apartMap()).filePath(naam + HDNBestandTeksten::kRedenAchtervoegsel));
        ASSERT_TRUE(reden.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(reden.readAll()).contains(QString::fromUtf8(geval.reden)));
        onveranderd(id);
        EXPECT_FALSE(QDir(hdnMap(id)).exists(naam));
    }
    // Nothing of them reached the document-status database.
    EXPECT_TRUE(kestrum().LoadAanvragen(QStringLiteral("X")).isEmpty());
}

TEST_P(HDNVijandigTest, AMessageNestedDeeperThanTheBoundIsSetAsideBeforeItsTreeIsBuilt)
{
    struct DiepteT
    {
        int diepte;
        bool verwerkt;
    };
    const int grens = hdn_xml::kDiepsteNesting;
    const DiepteT gevallen[] = {{100, true}, {grens, true}, {grens + 1, false}, {100000, false}};
    for (const DiepteT &geval : gevallen) {
        SCOPED_TRACE(geval.diepte);
        const QString naam = QStringLiteral("diep%1.xml").arg(geval.diepte);
        const QString id = dossierMet();
        fMeldingen.clear();
        fClient->lever(naam, genestBericht(id, geval.diepte));
        ronde();
        EXPECT_FALSE(QFile::exists(QDir(indir()).filePath(naam)));
        if (geval.verwerkt) {
            EXPECT_EQ(fMeldingen, QStringList());
            EXPECT_EQ(bestanden(hdnMap(id)), QStringList{naam});
            EXPECT_EQ(status(id), 62);
            continue;
        }
        const QString waarom = QStringLiteral("het bericht is dieper genest dan een HDN-bericht kan zijn (meer dan "
                                              "%1 niveaus, regel 2)")
                                   .arg(grens);
        EXPECT_EQ(fMeldingen, QStringList{QStringLiteral("Het HDN-bericht %1 is apart gezet: %2.").arg(naam, waarom)});
        EXPECT_TRUE(QFile::exists(QDir(apartMap()).filePath(naam)));
        EXPECT_TRUE(reden(naam).contains(waarom)) << reden(naam).toStdString();
        onveranderd(id);
    }
}

TEST_P(HDNVijandigTest, AFileWhoseNameStartsWithTwoDotsIsHandledAsAnyOther)
{
    const QString id = dossierMet();
    fClient->lever(QStringLiteral("..bericht.xml"), statusBericht(id, QStringLiteral("AX"), QStringLiteral("06")));
    const QString ander = dossierMet();
    fClient->lever(QStringLiteral("..kapot.xml"), QStringLiteral("<StatusMelding><Header>"));
    // Without extension: given its ".xml" as any other name is.
    fClient->lever(QStringLiteral(".status"), statusBericht(ander, QStringLiteral("AX"), QStringLiteral("06")));
    ronde();
    EXPECT_EQ(bestanden(indir()), QStringList());
    EXPECT_EQ(bestanden(hdnMap(id)), QStringList{"..bericht.xml"});
    EXPECT_EQ(status(id), 62);
    EXPECT_EQ(bestanden(hdnMap(ander)), QStringList{".status.xml"});
    EXPECT_EQ(status(ander), 62);
    ASSERT_EQ(fMeldingen.size(), 1);
    EXPECT_TRUE(fMeldingen.front().startsWith(
        QStringLiteral("Het HDN-bericht ..kapot.xml is apart gezet: het bestand is geen geldige XML")))
        << fMeldingen.front().toStdString();
    EXPECT_TRUE(QFile::exists(QDir(apartMap()).filePath(QStringLiteral("..kapot.xml"))));
    EXPECT_FALSE(reden(QStringLiteral("..kapot.xml")).isEmpty());
}

TEST_P(HDNVijandigTest, AStoppedPassEndsBetweenMessagesAndTheRestWaitsForTheNext)
{
    QStringList ids;
    for (int i = 0; i < 3; ++i) {
        ids << dossierMet();
        fClient->lever(QStringLiteral("s%1.xml").arg(i), statusBericht(ids.back(), QStringLiteral("AX"),
                                                                        QStringLiteral("06")));
    }
    // The files are read off this thread, as in the program.
    HDNBerichtDienstenT d = diensten();
    int gelezen = 0;
    d.achtergrond = [&gelezen](const std::function<void()> &aWerk) {
        ++gelezen;
        return VoerUitTerwijlLusDraait(aWerk);
    };
    fProcessor = std::make_unique<HDNBerichtProcessorT>(
        QString(), QString(), [this](const QString &aTekst) { fMeldingen << aTekst; }, d);
    fPunt = [this](const QString &aPunt, BDEObjectTreeStorageT *) {
        if (aPunt == QLatin1String("opgeslagen"))
            fProcessor->Stop();
    };
    ronde();
    EXPECT_EQ(gelezen, 1);
    EXPECT_EQ(bestanden(indir()).size(), 2);
    EXPECT_EQ(fMeldingen, QStringList{QStringLiteral("Het verwerken van de HDN-berichten is afgebroken: 2 bericht(en) "
                                                     "worden de volgende keer verwerkt.")});
    fPunt = nullptr;
    fMeldingen.clear();
    ronde();
    EXPECT_EQ(gelezen, 3);
    EXPECT_EQ(bestanden(indir()), QStringList());
    EXPECT_EQ(fMeldingen, QStringList());
    for (const QString &id : std::as_const(ids))
        EXPECT_EQ(status(id), 62);
}

TEST_P(HDNVijandigTest, ASecondFileOfTheSameNameIsSetAsideBesideTheFirst)
{
    const QString id = dossierMet();
    fClient->lever(QStringLiteral("kapot.xml"), QStringLiteral("<Offerte>"));
    ronde();
    fClient->lever(QStringLiteral("kapot.xml"), QStringLiteral("<Offerte><"));
    ronde();
    EXPECT_EQ(bestanden(apartMap()), (QStringList{"kapot.xml", "kapot.xml.reden.txt", "kapot_260302100000.xml",
                                                  "kapot_260302100000.xml.reden.txt"}));
    onveranderd(id);
}

TEST_P(HDNVijandigTest, ASendersPathStaysInsideTheDossiersFolder)
{
    const QString id = dossierMet();
    fClient->lever(QStringLiteral("offerte.xml"), offerte(id, QStringLiteral("../../x"), true, {"%PDF pad"}));
    ronde();
    EXPECT_EQ(bestanden(bijlageMap(id)), QStringList{"Offerte_.._.._x.pdf"});
    EXPECT_FALSE(QFile::exists(path("x.pdf")));
    EXPECT_FALSE(QFile::exists(path("rapport/x.pdf")));
    EXPECT_EQ(VeiligeVerzender(QStringLiteral("Bank/Hypo\\theken:\"*?<>|\tB.V. é")),
              QStringLiteral("Bank_Hypo_theken________B.V. é"));
}

TEST_P(HDNVijandigTest, AnEnvelopeNeverTouchesAFileOutsideTheInFolder)
{
    QTemporaryDir buiten;
    ASSERT_TRUE(buiten.isValid());
    const QString vreemd = buiten.filePath(QStringLiteral("vreemd.txt"));
    QFile bestand(vreemd);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write("blijft");
    bestand.close();
    fClient->lever(QStringLiteral("eigen.dat"), QByteArray("weg"));
    fClient->envelop(QStringLiteral("HDN_XX.sbf"),
                     {QStringLiteral("A=") + vreemd, QStringLiteral("B=/etc/passwd"),
                      QStringLiteral("C=") + indir() + QStringLiteral("/../indir/../../vreemd.txt"),
                      QStringLiteral("D=C:\\HDN\\indir\\..\\..\\Windows\\win.ini"),
                      QStringLiteral("E=C:\\HDN\\indir\\eigen.dat")});
    EXPECT_TRUE(ronde());
    EXPECT_TRUE(QFile::exists(vreemd));
    EXPECT_TRUE(QFile::exists(QStringLiteral("/etc/passwd")));
    // The in folder's own file, named the way the client on Windows names it.
    EXPECT_FALSE(QFile::exists(QDir(indir()).filePath(QStringLiteral("eigen.dat"))));
    EXPECT_FALSE(QFile::exists(QDir(indir()).filePath(QStringLiteral("HDN_XX.sbf"))));
}

TEST_P(HDNVijandigTest, ALinkInTheInFolderIsNotFollowed)
{
    const QString id = dossierMet();
    QTemporaryDir buiten;
    const QString doel = buiten.filePath(QStringLiteral("status.xml"));
    QFile bestand(doel);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write(statusBericht(id, QStringLiteral("AX"), QStringLiteral("06")).toUtf8());
    bestand.close();
    ASSERT_TRUE(QFile::link(doel, QDir(indir()).filePath(QStringLiteral("link.xml"))));
    ronde();
    EXPECT_TRUE(QFile::exists(doel));
    onveranderd(id);
}

INSTANTIATE_TEST_SUITE_P(Engines, HDNVijandigTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace hdn_vijandig_test
