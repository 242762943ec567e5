// What arrives in the HDN in folder is outside input, on SQLite and
// PostgreSQL: a file that is no acceptable message is set aside in
// "HDN apart" with its reason and the adviser's message, and its dossier is
// left as it was; a sender's name never leads a file outside the dossier's
// folder; an envelope never removes anything outside the in folder.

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
};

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
