#pragma once

// Offering a mail to the adviser's own mail program: the program opens with
// the mail filled in (recipient, subject, body, attachments) and the
// adviser sends it from there.

#include <QString>
#include <QStringList>

#include <functional>

struct MailT
{
    QString to;
    QString subject;
    QString body;
    // Full paths.
    QStringList attachments;
};

class MailSenderT
{
public:
    virtual ~MailSenderT() = default;
    // True when the mail program was started with the mail. Nothing is
    // offered without a body.
    virtual bool send(const MailT &aMail) = 0;
};

// Through the desktop's "xdg-email": every part of the mail is an argument
// of its own, never a command line for a shell.
class XdgEmailSenderT : public MailSenderT
{
public:
    // Starts a program detached with its arguments; true when it started.
    using StartT = std::function<bool(const QString &aProgram, const QStringList &anArguments)>;

    explicit XdgEmailSenderT(StartT aStart = {});

    bool send(const MailT &aMail) override;
    // The arguments for a mail. A recipient that is no plain e-mail address
    // (a leading "-", a "mailto:" address with its own fields, blanks) is
    // left out: the adviser fills it in himself.
    static QStringList arguments(const MailT &aMail);
    static bool isPlainAddress(const QString &anAddress);

private:
    StartT fStart;
};
