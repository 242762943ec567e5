#include "exchange/mail/MailSender.h"

#include <QProcess>
#include <QRegularExpression>

XdgEmailSenderT::XdgEmailSenderT(StartT aStart) : fStart(std::move(aStart))
{
    if (!fStart)
        fStart = [](const QString &aProgram, const QStringList &anArguments) {
            return QProcess::startDetached(aProgram, anArguments);
        };
}

bool XdgEmailSenderT::isPlainAddress(const QString &anAddress)
{
    // One address: no options, no URI with fields of its own (cc, attach).
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9._%+'\\-]+@[A-Za-z0-9.\\-]+$"));
    return !anAddress.startsWith(QLatin1Char('-')) && pattern.match(anAddress).hasMatch();
}

QStringList XdgEmailSenderT::arguments(const MailT &aMail)
{
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), aMail.subject,
                          QStringLiteral("--body"), aMail.body};
    for (const QString &attachment : aMail.attachments)
        arguments << QStringLiteral("--attach") << attachment;
    const QString to = aMail.to.trimmed();
    if (isPlainAddress(to))
        arguments << to;
    return arguments;
}

bool XdgEmailSenderT::send(const MailT &aMail)
{
    if (aMail.body.isEmpty())
        return false;
    return fStart(QStringLiteral("xdg-email"), arguments(aMail));
}
