#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// Base of the system's own exceptions. The message is the fixed (often Dutch)
// text that callers and tests compare; what() gives it as UTF-8.
class ETarvoError : public std::exception
{
public:
    explicit ETarvoError(QString aMessage)
        : fMessage(std::move(aMessage)), fUtf8(fMessage.toUtf8())
    {
    }

    const QString &message() const noexcept { return fMessage; }
    const char *what() const noexcept override { return fUtf8.constData(); }

private:
    QString fMessage;
    QByteArray fUtf8;
};

// A position outside a list: "List index out of bounds (%d)".
class EListError : public ETarvoError
{
public:
    explicit EListError(int anIndex)
        : ETarvoError(QStringLiteral("List index out of bounds (%1)").arg(anIndex))
    {
    }
};

// A text that is no valid date or number where one is required.
class EConvertError : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

// The message of a caught exception as the user sees it: the system's own
// text, or what() of a library exception (UTF-8), else aOnbekend.
inline QString ExceptionText(const std::exception_ptr &aFailure,
                             const QString &aOnbekend = QStringLiteral("Onbekende fout"))
{
    try {
        std::rethrow_exception(aFailure);
    } catch (const ETarvoError &error) {
        return error.message();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return aOnbekend;
    }
}
