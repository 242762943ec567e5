// The files of an outgoing message: the name with its receiver and stamp,
// the sequence number kept in "Volgnummer.txt", and the envelopes.

#include "hdn/definitions/HDNObject.h"

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "products/records/BlackboxRecords.h"
#include "tests/hdn/HDNTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TDateTime maart2024() // 5 March 2024, 14:07:09
{
    return MakeDate(5, 3, 2024) + (14 * 3600 + 7 * 60 + 9) / 86400.0;
}

// The services of a fixed moment with GUIDs that differ in their first
// characters ("1000000000...", "2000000000...").
HDNWandelOmgevingT vasteOmgeving(TDateTime aNu)
{
    HDNWandelOmgevingT omgeving = HDNWandelOmgevingT::programma();
    auto teller = std::make_shared<int>(0);
    omgeving.diensten.nu = [aNu] { return aNu; };
    omgeving.diensten.nieuweGUID = [teller] {
        return QStringLiteral("%1").arg(++*teller).leftJustified(32, QLatin1Char('0'));
    };
    return omgeving;
}

// A message object on a folder of its own, with its own stamps and a fixed
// moment; its error callback's messages are kept.
struct BestandenT
{
    explicit BestandenT(HDNProductGegevensT aProducten = GedeeldeHDNProductDb().gegevens(), TDateTime aNu = maart2024())
        : object(QString(), [this](const QString &t) { meldingen << t; }, std::move(aProducten), map.path())
    {
        object.setWandelOmgeving(vasteOmgeving(aNu));
        object.setStempels(std::make_shared<HDNBestandsStempelsT>());
    }

    QString volgnummerPad() const { return map.filePath(QStringLiteral("Volgnummer.txt")); }
    void legVolgnummer(const QByteArray &aInhoud) const
    {
        QFile bestand(volgnummerPad());
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(aInhoud);
    }
    QByteArray volgnummerInhoud() const
    {
        QFile bestand(volgnummerPad());
        return bestand.open(QIODevice::ReadOnly) ? bestand.readAll().trimmed() : QByteArray("<geen>");
    }

    QTemporaryDir map;
    QStringList meldingen;
    HDNObjectT object;
};

std::unique_ptr<HypotheekBerekeningItemDataT> berekeningBij(const QString &anArrangement)
{
    auto berekening = std::make_unique<HypotheekBerekeningItemDataT>();
    berekening->ArrangementId.setValue(anArrangement);
    return berekening;
}

} // namespace

TEST(HDNBerichtBestanden, AXNaarStaterKrijgtHetStaterNummerEnDeStempel)
{
    BestandenT b;
    const auto berekening = berekeningBij(HDNProductDbT::arrangement(QStringLiteral("MT")));
    EXPECT_EQ(b.object.MakeMessageFileName(QStringLiteral("AX"), nullptr, QStringLiteral("0"), nullptr, berekening.get()),
              QStringLiteral("AX319668_050324140709.xml"));
    // The name drew a sequence number.
    EXPECT_EQ(b.volgnummerInhoud(), QByteArray("2"));
}

TEST(HDNBerichtBestanden, OntvangerNaarSoortEnGeldverstrekker)
{
    // Lender 2 of arrangement "ARR" (owned by company 1) has EchteHDN per case.
    for (const bool echt : {true, false}) {
        SCOPED_TRACE(echt);
        HDNProductGegevensT producten;
        producten.arrangement = [](const QString &anId) -> ArrangementBlackboxP {
            if (anId != QLatin1String("ARR"))
                return nullptr;
            auto arrangement = std::make_shared<ArrangementBlackboxT>();
            arrangement->MaatschappijGUID = 1;
            arrangement->LeningMaatschappijID = 2;
            return arrangement;
        };
        producten.maatschappij = [echt](int anId) {
            auto m = std::make_shared<BlackboxMaatschappijT>();
            m->GUID = anId;
            m->MaatspCode = QStringLiteral("QQ");
            m->EchteHDN = echt;
            m->HDNcode = QStringLiteral("HDN%1").arg(anId);
            m->FictiefHDNcode = QStringLiteral("FICT%1").arg(anId);
            return m;
        };
        BestandenT b(producten);
        const auto berekening = berekeningBij(QStringLiteral("ARR"));
        const auto onbekend = berekeningBij(QStringLiteral("ONBEKEND"));
        EXPECT_EQ(b.object.MakeMessageFileName(QStringLiteral("AX"), nullptr, QStringLiteral("0"), nullptr, berekening.get())
                      .section(QLatin1Char('_'), 0, 0),
                  echt ? QStringLiteral("AXHDN1") : QStringLiteral("AXFICT1"));
        EXPECT_EQ(b.object.MakeMessageFileName(QStringLiteral("LX"), nullptr, QStringLiteral("0"), nullptr, berekening.get())
                      .section(QLatin1Char('_'), 0, 0),
                  QStringLiteral("LXHDN1"));
        EXPECT_EQ(b.object.MakeMessageFileName(QStringLiteral("TX"), nullptr, QStringLiteral("777"), nullptr, berekening.get())
                      .section(QLatin1Char('_'), 0, 0),
                  QStringLiteral("TX777"));
        EXPECT_EQ(b.object.MakeMessageFileName(QStringLiteral("AX"), nullptr, QStringLiteral("0"), nullptr, onbekend.get())
                      .section(QLatin1Char('_'), 0, 0),
                  QStringLiteral("AX"));
    }
}

TEST(HDNBerichtBestanden, TweeNamenInEenSecondeVerschillen)
{
    BestandenT b;
    const auto berekening = berekeningBij(HDNProductDbT::arrangement(QStringLiteral("MT")));
    const QString eerste =
        b.object.MakeMessageFileName(QStringLiteral("AX"), nullptr, QStringLiteral("0"), nullptr, berekening.get());
    const QString tweede =
        b.object.MakeMessageFileName(QStringLiteral("AX"), nullptr, QStringLiteral("0"), nullptr, berekening.get());
    EXPECT_EQ(eerste, QStringLiteral("AX319668_050324140709.xml"));
    EXPECT_EQ(tweede, QStringLiteral("AX319668_050324140710.xml"));
}

TEST(HDNBerichtBestanden, StempelsLopenDoorNaEenEerdereSeconde)
{
    HDNBestandsStempelsT stempels;
    const TDateTime nu = maart2024();
    EXPECT_EQ(stempels.Stempel(nu), QStringLiteral("050324140709"));
    EXPECT_EQ(stempels.Stempel(nu - 1.0 / 86400), QStringLiteral("050324140710"));
    EXPECT_EQ(stempels.Stempel(nu + 5.0 / 86400), QStringLiteral("050324140714"));
}

TEST(HDNBerichtBestanden, VolgnummersUitHetBestand)
{
    const struct
    {
        QByteArray inhoud;
        QString nummer;
        QByteArray daarna;
    } kGevallen[] = {
        {"998", "998", "1"}, {"7", "007", "8"}, {"1234", "234", "1235"}, {"", "001", "2"}, {"12\r\nrest", "012", "13"},
    };
    for (const auto &geval : kGevallen) {
        SCOPED_TRACE(geval.inhoud.toStdString());
        BestandenT b;
        b.legVolgnummer(geval.inhoud);
        const HDNVolgnummerT volgnummer = b.object.NextVolgnummer();
        EXPECT_TRUE(volgnummer.ok()) << volgnummer.melding.toStdString();
        EXPECT_EQ(volgnummer.nummer, geval.nummer);
        EXPECT_EQ(b.volgnummerInhoud(), geval.daarna);
    }
}

TEST(HDNBerichtBestanden, VolgnummerLooptDoorEnBegintBijEen)
{
    BestandenT b;
    EXPECT_EQ(b.object.NextVolgnummer().nummer, QStringLiteral("001"));
    EXPECT_EQ(b.object.NextVolgnummer().nummer, QStringLiteral("002"));
    b.legVolgnummer("1234");
    EXPECT_EQ(b.object.NextVolgnummer().nummer, QStringLiteral("234"));
    EXPECT_EQ(b.object.NextVolgnummer().nummer, QStringLiteral("235"));
    // The lock is given back after every number.
    EXPECT_FALSE(QFile::exists(b.volgnummerPad() + QStringLiteral(".lock")));
}

TEST(HDNBerichtBestanden, OnleesbaarVolgnummerGeeftDeMeldingEnLaatHetBestand)
{
    for (const QByteArray &inhoud : {QByteArray("abc"), QByteArray("-5")}) {
        BestandenT b;
        b.legVolgnummer(inhoud);
        const HDNVolgnummerT volgnummer = b.object.NextVolgnummer();
        EXPECT_FALSE(volgnummer.ok());
        EXPECT_TRUE(volgnummer.nummer.isEmpty());
        EXPECT_TRUE(volgnummer.melding.startsWith(b.volgnummerPad() + QStringLiteral(" kan niet worden beschreven.\r")));
        EXPECT_EQ(b.volgnummerInhoud(), inhoud);
    }
    // A folder in the file's place cannot be read either.
    BestandenT b;
    ASSERT_TRUE(QDir(b.map.path()).mkdir(QStringLiteral("Volgnummer.txt")));
    EXPECT_TRUE(b.object.NextVolgnummer().melding.startsWith(b.volgnummerPad() +
                                                              QStringLiteral(" kan niet worden beschreven.")));
}

TEST(HDNBerichtBestanden, VolgnummerDatNietKanWordenGemaakt)
{
    BestandenT b;
    HDNObjectT object(QString(), {}, GedeeldeHDNProductDb().gegevens(), b.map.filePath(QStringLiteral("bestaat-niet")));
    const HDNVolgnummerT volgnummer = object.NextVolgnummer();
    EXPECT_FALSE(volgnummer.ok());
    EXPECT_TRUE(volgnummer.melding.endsWith(QStringLiteral(
        "Volgnummer.txt kan niet worden gecreëerd.\rHet volgnummer van de HDN-berichten kan nu niet worden "
        "bijgehouden en dit kan fouten veroorzaken in HDN-aanvragen.")));
}

TEST(HDNBerichtBestanden, TweeEnveloppenVanEenBasisnaamMetBestemming)
{
    BestandenT b;
    QTemporaryDir client;
    ASSERT_TRUE(b.object.WriteSBF(QStringLiteral("AX319668"), QStringLiteral("319668"),
                                  QStringLiteral("AX319668_050324140709.xml"), client.path()));
    ASSERT_TRUE(b.object.WriteSBF(QStringLiteral("AX319668"), QStringLiteral("319668"),
                                  QStringLiteral("AX319668_050324140710.xml"), client.path()));
    const QDir outdir(client.filePath(QStringLiteral("OUTDIR")));
    const QStringList enveloppen = outdir.entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(enveloppen, (QStringList{QStringLiteral("XML_AX31966810000.SBF"), QStringLiteral("XML_AX31966820000.SBF")}));
    QFile eerste(outdir.filePath(enveloppen.first()));
    ASSERT_TRUE(eerste.open(QIODevice::ReadOnly));
    const QString inhoud = QString::fromUtf8(eerste.readAll());
    EXPECT_EQ(inhoud, QStringLiteral("NAME=") + QDir::toNativeSeparators(outdir.filePath(QStringLiteral("AX319668_050324140709.xml"))) +
                          QStringLiteral("\r\nDEST=319668\r\n"));
    EXPECT_TRUE(b.meldingen.isEmpty());
}

TEST(HDNBerichtBestanden, EnvelopZonderBestemmingHeeftAlleenDeNaam)
{
    BestandenT b;
    QTemporaryDir client;
    ASSERT_TRUE(b.object.WriteSBF(QStringLiteral("TX5"), QString(), QStringLiteral("TX5_050324140709.xml"), client.path()));
    const QDir outdir(client.filePath(QStringLiteral("OUTDIR")));
    QFile envelop(outdir.filePath(outdir.entryList(QDir::Files).value(0)));
    ASSERT_TRUE(envelop.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(envelop.readAll()),
              QStringLiteral("NAME=") + QDir::toNativeSeparators(outdir.filePath(QStringLiteral("TX5_050324140709.xml"))) +
                  QStringLiteral("\r\n"));
}

TEST(HDNBerichtBestanden, EnvelopInDeBestaandeOutMapWatDeSchrijfwijze)
{
    BestandenT b;
    QTemporaryDir client;
    ASSERT_TRUE(QDir(client.path()).mkdir(QStringLiteral("outdir")));
    ASSERT_TRUE(b.object.WriteSBF(QStringLiteral("TX5"), QString(), QStringLiteral("TX5_050324140709.xml"), client.path()));
    EXPECT_EQ(QDir(client.filePath(QStringLiteral("outdir"))).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(QDir(client.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("outdir")});
}

TEST(HDNBerichtBestanden, EnvelopDieNietKanWordenGeschrevenMeldtEnGeeftOnwaar)
{
    BestandenT b;
    QTemporaryDir client;
    // A file where the out folder should be.
    QFile inDeWeg(client.filePath(QStringLiteral("OUTDIR")));
    ASSERT_TRUE(inDeWeg.open(QIODevice::WriteOnly));
    inDeWeg.close();
    EXPECT_FALSE(b.object.WriteSBF(QStringLiteral("AX1"), QString(), QStringLiteral("AX1_050324140709.xml"), client.path()));
    ASSERT_EQ(b.meldingen.size(), 1);
    EXPECT_TRUE(b.meldingen.first().startsWith(
        QStringLiteral("De SBF-file kon niet worden aangemaakt. Versturen naar HDN is niet mogelijk.\r\nFilenaam: ")));
    // A base name that would leave the out folder is refused the same way.
    QTemporaryDir client2;
    EXPECT_FALSE(b.object.WriteSBF(QStringLiteral("../AX1"), QString(), QStringLiteral("AX1.xml"), client2.path()));
    EXPECT_EQ(b.meldingen.size(), 2);
}

TEST(HDNBerichtBestanden, NaamMeldtEenVolgnummerDatNietKanWordenBijgehouden)
{
    BestandenT b;
    b.legVolgnummer("kapot");
    const auto berekening = berekeningBij(HDNProductDbT::arrangement(QStringLiteral("MT")));
    EXPECT_EQ(b.object.MakeMessageFileName(QStringLiteral("AX"), nullptr, QStringLiteral("0"), nullptr, berekening.get()),
              QStringLiteral("AX319668_050324140709.xml"));
    ASSERT_EQ(b.meldingen.size(), 1);
    EXPECT_TRUE(b.meldingen.first().contains(QStringLiteral(" kan niet worden beschreven.")));
}
