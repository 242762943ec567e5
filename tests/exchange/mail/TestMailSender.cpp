// A mail offered to the adviser's mail program: every part an argument of
// its own, and a recipient that is no plain address left to the adviser.

#include "exchange/mail/MailSender.h"

#include <gtest/gtest.h>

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
