#include "pages/support/ProfielVraagTeksten.h"

#include <QStringList>

namespace ProfielVraagTeksten {

QString NogNietBeantwoord(const QString &aVraag)
{
    return QStringLiteral("Vraag ") + aVraag + QStringLiteral(" is nog niet beantwoord");
}

QString Tegenstrijdig(const QString &aEerste, const QString &aTweede)
{
    return QStringLiteral("Het antwoord van vraag ") + aEerste
        + QStringLiteral(" is (mogelijk) tegenstrijdig met het antwoord van vraag ") + aTweede;
}

QString TegenstrijdigVraag(const QList<std::pair<QString, QString>> &somePairs, const QString &aTussen,
                           const QString &aVoorVraag)
{
    QStringList zinnen;
    for (const auto &[eerste, tweede] : somePairs)
        if (!eerste.isEmpty() && !tweede.isEmpty())
            zinnen << Tegenstrijdig(eerste, tweede);
    return zinnen.join(aTussen) + aVoorVraag + QStringLiteral("Wilt u dit negeren?");
}

} // namespace ProfielVraagTeksten
