#include "ui/controls/WeergaveNamen.h"

#include <QRegularExpression>

#include <array>
#include <utility>

namespace {

// Whole words only: "Clientprofiel" and "TarvoClient" are other words.
const std::array<std::pair<QRegularExpression, QString>, 4> &vervangingen()
{
    static const std::array<std::pair<QRegularExpression, QString>, 4> lijst{{
        {QRegularExpression(QStringLiteral("\\b([Cc])lient\\b")), QStringLiteral("\\1liënt")},
        {QRegularExpression(QStringLiteral("\\b([Aa])nnuitai")), QStringLiteral("\\1nnuïtai")},
        {QRegularExpression(QStringLiteral("\\b([Aa])nnuiteit")), QStringLiteral("\\1nnuïteit")},
        // The scenario tab's word for it.
        {QRegularExpression(QStringLiteral("(?i)\\bbreak even point\\b")), QStringLiteral("Terugverdienpunt")},
    }};
    return lijst;
}

} // namespace

QString WeergaveNaam(const QString &aNaam)
{
    QString naam = aNaam;
    for (const auto &[woord, weergave] : vervangingen())
        naam.replace(woord, weergave);
    return naam;
}
