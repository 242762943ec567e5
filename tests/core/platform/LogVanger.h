#pragma once

// Catches the lines of the program's debug log (TDebug::Log) while it
// lives, for tests that check what was logged.

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <algorithm>

class LogVangerT
{
public:
    LogVangerT()
    {
        sRegels = &regels;
        QLoggingCategory::setFilterRules(QStringLiteral("tarvo.log.debug=true"));
        fVorige = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &aRegel) {
            if (sRegels)
                sRegels->append(aRegel);
        });
    }
    ~LogVangerT()
    {
        qInstallMessageHandler(fVorige);
        QLoggingCategory::setFilterRules(QStringLiteral("tarvo.log.debug=false"));
        sRegels = nullptr;
    }
    LogVangerT(const LogVangerT &) = delete;
    LogVangerT &operator=(const LogVangerT &) = delete;

    // Whether a caught line holds the text.
    bool bevat(const QString &aTekst) const
    {
        return std::any_of(regels.begin(), regels.end(), [&](const QString &r) { return r.contains(aTekst); });
    }

    QStringList regels;

private:
    static inline QStringList *sRegels = nullptr;
    QtMessageHandler fVorige;
};
