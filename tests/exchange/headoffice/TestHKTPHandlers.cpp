// What the browse window relies on of the head-office exchange, the HDN
// folder and the mail program: the head office's document list, the
// question of the accompanying information, the offer messages and their
// order, and a mail offered to the mail program with every part an
// argument of its own.

#include "exchange/HDNOfferte.h"
#include "exchange/HKTPHandlers.h"
#include "exchange/HKTPHistorie.h"
#include "exchange/MailSender.h"

#include "core/base/Dates.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void schrijf(const QString &aPad, const QByteArray &aTekst, const QDateTime &aTijd = {})
{
    QFile file(aPad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(aTekst);
    file.close();
    if (aTijd.isValid()) {
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(aTijd, QFileDevice::FileModificationTime));
    }
}

const QByteArray kOfferte = R"(<?xml version="1.0"?>
<Offerte>
  <Header>
    <VerzenderNaam>Geldgever Demonstratie</VerzenderNaam>
    <VerzenderNrHDN>86</VerzenderNrHDN>
    <AanvraagVolgNr>A-123</AanvraagVolgNr>
    <AanvraagVersie>2</AanvraagVersie>
    <VerzendDt><Dag>3</Dag><Maand>2</Maand><Jaar>2026</Jaar></VerzendDt>
  </Header>
  <OfferteData>
    <AcceptatieDt><Dag>17</Dag><Maand>2</Maand><Jaar>2026</Jaar></AcceptatieDt>
    <GeldigheidsDt><Dag>3</Dag><Maand>5</Maand><Jaar>2026</Jaar></GeldigheidsDt>
  </OfferteData>
</Offerte>
)";

} // namespace

TEST(DocumentList, NamesAreSplitAtTheSeparatorAndKeepTheirCommas)
{
    const struct
    {
        QString lijst;
        QStringList namen;
    } cases[] = {
        {QString(), {}},
        {QStringLiteral("offerte.pdf"), {QStringLiteral("offerte.pdf")}},
        {QStringLiteral("taxatie, deel 1.pdf####loonstrook.pdf"),
         {QStringLiteral("taxatie, deel 1.pdf"), QStringLiteral("loonstrook.pdf")}},
        {QStringLiteral("a b.pdf####c|d.pdf####"), {QStringLiteral("a b.pdf"), QStringLiteral("c|d.pdf")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitDocumentList(c.lijst), c.namen) << c.lijst.toStdString();
}

TEST(AskHistory, AsksWithThePromptAndGivesTheAnswerOrNone)
{
    EXPECT_FALSE(HKTPHandlerT().AskHistory(QStringLiteral("Maak Snapshot")).has_value()) << "nobody to ask";

    QString gevraagdActie;
    QString gevraagdPrompt;
    std::optional<QString> antwoord = QStringLiteral("Gewijzigde inkomensgegevens");
    const HKTPHandlerT handler([&](const QString &anAction, const QString &aPrompt) {
        gevraagdActie = anAction;
        gevraagdPrompt = aPrompt;
        return antwoord;
    });
    EXPECT_EQ(handler.AskHistory(QStringLiteral("Maak Snapshot")), antwoord);
    EXPECT_EQ(gevraagdActie, QStringLiteral("Maak Snapshot"));
    EXPECT_EQ(gevraagdPrompt, QStringLiteral("<Type hier de begeleidende informatie>"));
    antwoord.reset();
    EXPECT_FALSE(handler.AskHistory(QStringLiteral("Maak Snapshot")).has_value()) << "cancelled";
}

TEST(OfferMessage, HeaderAndDatesAreReadAndOtherMessagesAreNoOffer)
{
    QTemporaryDir map;
    schrijf(map.filePath(QStringLiteral("ox.xml")), kOfferte);
    const std::optional<OfferteBerichtT> offerte = LeesOfferte(map.filePath(QStringLiteral("ox.xml")));
    ASSERT_TRUE(offerte.has_value());
    EXPECT_EQ(offerte->verzenderNaam, QStringLiteral("Geldgever Demonstratie"));
    EXPECT_EQ(offerte->verzenderNrHDN, 86);
    EXPECT_EQ(offerte->aanvraagVolgNr, QStringLiteral("A-123"));
    EXPECT_EQ(offerte->aanvraagVersie, 2);
    EXPECT_DOUBLE_EQ(offerte->verzendDatum, MakeDate(3, 2, 2026));
    EXPECT_EQ(offerte->acceptatieDatum, QStringLiteral("17-2-2026"));
    EXPECT_EQ(offerte->geldigheidsDatum, QStringLiteral("3-5-2026"));

    schrijf(map.filePath(QStringLiteral("sx.xml")), "<Statusbericht><Header/></Statusbericht>");
    EXPECT_FALSE(LeesOfferte(map.filePath(QStringLiteral("sx.xml"))).has_value());
    schrijf(map.filePath(QStringLiteral("kapot.xml")), "<Offerte><Header>");
    EXPECT_THROW(LeesOfferte(map.filePath(QStringLiteral("kapot.xml"))), ETarvoError);
    EXPECT_THROW(LeesOfferte(map.filePath(QStringLiteral("weg.xml"))), ETarvoError);
}

TEST(OfferMessage, FilesComeOldestFirstThenByName)
{
    QTemporaryDir map;
    const QDateTime basis(QDate(2026, 2, 3), QTime(10, 0));
    schrijf(map.filePath(QStringLiteral("c.xml")), "<a/>", basis);
    schrijf(map.filePath(QStringLiteral("a.xml")), "<a/>", basis.addSecs(60));
    schrijf(map.filePath(QStringLiteral("b.xml")), "<a/>", basis);
    schrijf(map.filePath(QStringLiteral("d.pdf")), "%PDF", basis);
    QStringList namen;
    for (const QString &pad : FilesByTime(map.path(), QStringLiteral("*.xml")))
        namen << QFileInfo(pad).fileName();
    EXPECT_EQ(namen, (QStringList{QStringLiteral("b.xml"), QStringLiteral("c.xml"), QStringLiteral("a.xml")}));
    EXPECT_EQ(FilesByTime(map.filePath(QStringLiteral("nergens")), QStringLiteral("*.xml")), QStringList());
}

TEST(OfferMessage, TheHdnFolderLiesBelowTheCalculationsOwnFolderOnly)
{
    QTemporaryDir map;
    const QString hdn = GetDossierHDNDir(map.path(), QStringLiteral("ABC123"));
    EXPECT_EQ(hdn, QDir(map.path()).filePath(QStringLiteral("ABC123/HDN")));
    EXPECT_TRUE(QFileInfo(hdn).isDir()) << "created when missing";
    for (const char *sleutel : {"../buiten", "a/b", "", ".."})
        EXPECT_THROW(GetDossierHDNDir(map.path(), QString::fromLatin1(sleutel)), ETarvoError) << sleutel;
    EXPECT_FALSE(QFileInfo::exists(QDir(map.path()).filePath(QStringLiteral("../buiten"))));
}

TEST(MailProgram, EveryPartIsAnArgumentOfItsOwn)
{
    QString programma;
    QStringList argumenten;
    int starts = 0;
    XdgEmailSenderT sender([&](const QString &aProgram, const QStringList &anArguments) {
        ++starts;
        programma = aProgram;
        argumenten = anArguments;
        return true;
    });
    MailT mail;
    mail.to = QStringLiteral("adviseur@voorbeeld.nl");
    mail.subject = QStringLiteral("Offerte Doorsturen[de Vries; rm -rf ~]");
    mail.body = QStringLiteral("Geachte mevrouw, mijnheer,\n\r$(reboot)");
    mail.attachments = {QStringLiteral("/data/ABC/offerte 1.pdf"), QStringLiteral("/data/ABC/b.pdf")};
    EXPECT_TRUE(sender.send(mail));
    EXPECT_EQ(programma, QStringLiteral("xdg-email"));
    EXPECT_EQ(argumenten, (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), mail.subject,
                                       QStringLiteral("--body"), mail.body, QStringLiteral("--attach"),
                                       mail.attachments.at(0), QStringLiteral("--attach"), mail.attachments.at(1),
                                       mail.to}));

    mail.attachments.clear();
    EXPECT_TRUE(sender.send(mail));
    EXPECT_FALSE(argumenten.contains(QStringLiteral("--attach"))) << "no attachment without files";

    mail.body.clear();
    EXPECT_FALSE(sender.send(mail));
    EXPECT_EQ(starts, 2) << "nothing is offered without a body";
}

TEST(MailProgram, ARecipientThatIsNoPlainAddressIsLeftToTheAdviser)
{
    const struct
    {
        const char *to;
        bool plain;
    } cases[] = {
        {"adviseur@voorbeeld.nl", true},
        {"j.de-vries+hdn@kantoor.example.com", true},
        {"--attach=/etc/passwd", false},
        {"-x@y.nl", false},
        {"mailto:a@b.nl?attach=/home/adviseur/.ssh/id_rsa", false},
        {"a@b.nl c@d.nl", false},
        {"", false},
    };
    for (const auto &c : cases) {
        MailT mail;
        mail.to = QString::fromLatin1(c.to);
        mail.body = QStringLiteral("tekst");
        const QStringList argumenten = XdgEmailSenderT::arguments(mail);
        EXPECT_EQ(XdgEmailSenderT::isPlainAddress(mail.to), c.plain) << c.to;
        EXPECT_EQ(argumenten.last() == mail.to && !mail.to.isEmpty(), c.plain) << c.to;
    }
}
