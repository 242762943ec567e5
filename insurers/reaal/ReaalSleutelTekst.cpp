#include "insurers/reaal/ReaalSleutelTekst.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"

#include <cmath>

namespace reaal {

QString regel(const QString &aSleutel, const QString &aWaarde)
{
    return QLatin1Char('[') + aSleutel + QStringLiteral("]=") + aWaarde + QStringLiteral("\r\n");
}

QString bedrag(double aWaarde)
{
    return FixedText(aWaarde, 2, u'.');
}

QString heelBedrag(double aWaarde)
{
    return QString::number(qint64(std::trunc(aWaarde)));
}

QString datum(TDateTime aDatum)
{
    return ProgramFormatT().datum(aDatum, QStringLiteral("ddmmyyyy"));
}

TDateTime ingangsdatum(TDateTime aDatum)
{
    return DayOfDate(aDatum) == 1 ? DateOf(aDatum) : NextMonthStart(aDatum);
}

AntwoordT AntwoordT::lees(const QString &aTekst)
{
    AntwoordT antwoord;
    const QString tekst = aTekst.trimmed();
    if (tekst.isEmpty())
        return antwoord;
    for (QString r : tekst.split(QStringLiteral("\r\n"))) {
        // A library that ends its lines with LF alone is read the same way.
        for (const QString &deel : r.split(QLatin1Char('\n'))) {
            const qsizetype is = deel.indexOf(QLatin1Char('='));
            if (is < 0)
                antwoord.fRegels.append({deel.trimmed(), QString()});
            else
                antwoord.fRegels.append({deel.left(is).trimmed(), deel.mid(is + 1).trimmed()});
        }
    }
    return antwoord;
}

QString AntwoordT::TekstWaarde(const QString &aNaam) const
{
    const QString sleutel = QLatin1Char('[') + aNaam.toUpper() + QLatin1Char(']');
    for (const auto &r : fRegels)
        if (r.first.compare(sleutel, Qt::CaseInsensitive) == 0)
            return r.second;
    return QString();
}

double AntwoordT::GetalWaarde(const QString &aNaam) const
{
    return ProgramFormatT::leesGetalOf0(TekstWaarde(aNaam));
}

} // namespace reaal
