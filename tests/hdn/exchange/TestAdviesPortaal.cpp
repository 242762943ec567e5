// The advice portal's form post against the demonstration portal
// (standins/si-adviesportaal), started on a free loopback port with the
// loopback test certificate: the fields in the portal's order, an upload
// that arrives whole, nothing sent without a configuration, and errors for
// a portal that is down or whose certificate is not trusted.

#include "core/platform/Wachttijd.h"
#include "core/base/Exceptions.h"
#include "hdn/exchange/messages/AdviesPortaal.h"
#include "tests/hdn/exchange/AdviesPortaalStandin.h"
#include "tests/shell/LoopbackHttpServer.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace hdn_adviesportaal_test {

using adviesportaaltest::PortaalStandinT;


// The field names of a form body, in order, and one field's decoded value.
QStringList portaalNamen(const QByteArray &aBody)
{
    QStringList namen;
    for (const QByteArray &paar : aBody.split('&'))
        namen << QString::fromUtf8(QByteArray::fromPercentEncoding(paar.left(paar.indexOf('='))));
    return namen;
}

QString portaalWaarde(const QByteArray &aBody, const char *aNaam)
{
    for (const QByteArray &paar : aBody.split('&'))
        if (paar.left(paar.indexOf('=')) == aNaam)
            return QString::fromUtf8(QByteArray::fromPercentEncoding(paar.mid(paar.indexOf('=') + 1)));
    return QString();
}

TEST(AdviesPortaalTest, ALeadRequestSendsTheFieldsInOrderWithoutActionOrXml)
{
    PortaalStandinT portaal;
    QString antwoord;
    ASSERT_TRUE(CallAdviesPortaalHDN(true, QStringLiteral("<genegeerd/>"), antwoord, portaal.instellingen()));

    EXPECT_TRUE(antwoord.startsWith(QStringLiteral("<?xml "))) << antwoord.toStdString();
    const QList<QByteArray> verzoeken = portaal.verzoeken();
    ASSERT_EQ(verzoeken.size(), 1);
    EXPECT_EQ(portaalNamen(verzoeken.first()),
              (QStringList{"username", "password", "method", "afm", "license"}));
    EXPECT_EQ(portaalWaarde(verzoeken.first(), "username"), QStringLiteral("tarvo"));
    EXPECT_EQ(portaalWaarde(verzoeken.first(), "password"), QStringLiteral("test portaal=geheim&1"));
    EXPECT_EQ(portaalWaarde(verzoeken.first(), "method"), QStringLiteral("hdn"));
    EXPECT_EQ(portaalWaarde(verzoeken.first(), "afm"), QStringLiteral("12345678"));
    EXPECT_EQ(portaalWaarde(verzoeken.first(), "license"), QStringLiteral("LIC-0042"));
}

TEST(AdviesPortaalTest, AnUploadArrivesWhole)
{
    PortaalStandinT portaal;
    const QString xml = QStringLiteral("<?xml version=\"1.0\"?>\r\n<Aanvraag a=\"1 & 2\">x = y < z\n  regel 2</Aanvraag>");
    QString antwoord;
    ASSERT_TRUE(CallAdviesPortaalHDN(false, xml, antwoord, portaal.instellingen()));

    EXPECT_TRUE(antwoord.contains(QStringLiteral("<message>OK</message>"))) << antwoord.toStdString();
    const QList<QByteArray> verzoeken = portaal.verzoeken();
    ASSERT_EQ(verzoeken.size(), 1);
    EXPECT_EQ(portaalNamen(verzoeken.first()),
              (QStringList{"username", "password", "method", "action", "xml", "afm", "license"}));
    EXPECT_EQ(portaalWaarde(verzoeken.first(), "action"), QStringLiteral("import"));
    EXPECT_EQ(portaalWaarde(verzoeken.first(), "xml"), xml);
}

TEST(AdviesPortaalTest, WithoutAfmNumberLicencePasswordOrHostNothingIsSent)
{
    PortaalStandinT portaal;
    using ZetT = void (*)(AdviesPortaalInstellingenT &);
    const ZetT gevallen[] = {
        [](AdviesPortaalInstellingenT &i) { i.afm.clear(); },
        [](AdviesPortaalInstellingenT &i) { i.licentie = QStringLiteral("  "); },
        [](AdviesPortaalInstellingenT &i) { i.wachtwoord.clear(); },
        [](AdviesPortaalInstellingenT &i) { i.host.clear(); },
        [](AdviesPortaalInstellingenT &i) { i.host = QStringLiteral("127.0.0.1/elders?x="); },
    };
    for (const ZetT zet : gevallen) {
        AdviesPortaalInstellingenT instellingen = portaal.instellingen();
        zet(instellingen);
        QString antwoord = QStringLiteral("oud");
        EXPECT_FALSE(CallAdviesPortaalHDN(true, QString(), antwoord, instellingen));
        EXPECT_TRUE(antwoord.isEmpty());
    }
    EXPECT_TRUE(portaal.verzoeken().isEmpty());
}

TEST(AdviesPortaalTest, APortalThatIsDownOrNotTrustedGivesAnErrorAndAnEmptyReply)
{
    PortaalStandinT portaal;
    AdviesPortaalInstellingenT onbekend = portaal.instellingen();
    onbekend.caBestand.clear();
    QString antwoord = QStringLiteral("oud");
    EXPECT_THROW(CallAdviesPortaalHDN(true, QString(), antwoord, onbekend), ETarvoError);
    EXPECT_TRUE(antwoord.isEmpty());
    EXPECT_TRUE(portaal.verzoeken().isEmpty());

    QTcpServer vrij;
    vrij.listen(QHostAddress::LocalHost, 0);
    const quint16 gesloten = vrij.serverPort();
    vrij.close();
    AdviesPortaalInstellingenT weg = portaal.instellingen();
    weg.host = QStringLiteral("127.0.0.1:%1").arg(gesloten);
    antwoord = QStringLiteral("oud");
    try {
        CallAdviesPortaalHDN(true, QString(), antwoord, weg);
        ADD_FAILURE() << "no error for a portal that is down";
    } catch (const ETarvoError &fout) {
        EXPECT_TRUE(fout.message().startsWith(AdviesPortaalTeksten::kFoutVerbinding)) << fout.message().toStdString();
        EXPECT_FALSE(fout.message().contains(QStringLiteral("geheim")));
    }
    EXPECT_TRUE(antwoord.isEmpty());
}

// The portal dropping the connection or not answering in time: the error
// says why in Dutch, the reply stays empty, the form went out once.
TEST(AdviesPortaalTest, AMisbehavingPortalGivesItsErrorOnce)
{
    const ScopedWachttijdPlafondT plafond(1500);
    struct Geval
    {
        const char *gedrag;
        QString tekst;
    };
    const Geval gevallen[] = {{"verbreek", QStringLiteral("de verbinding werd verbroken voordat er een antwoord kwam")},
                              {"traag", QStringLiteral("er kwam geen antwoord binnen de tijd")}};
    for (const Geval &g : gevallen) {
        PortaalStandinT portaal(QString(), QLatin1String(g.gedrag));
        QString antwoord = QStringLiteral("oud");
        try {
            CallAdviesPortaalHDN(true, QString(), antwoord, portaal.instellingen());
            ADD_FAILURE() << g.gedrag << ": no error";
        } catch (const ETarvoError &fout) {
            EXPECT_EQ(fout.message(), AdviesPortaalTeksten::kFoutVerbinding + g.tekst) << g.gedrag;
        }
        EXPECT_TRUE(antwoord.isEmpty()) << g.gedrag;
        EXPECT_EQ(portaal.aantalVerzoeken(), 1) << g.gedrag;
    }
}

} // namespace hdn_adviesportaal_test
