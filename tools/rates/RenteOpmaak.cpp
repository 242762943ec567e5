#include "tools/rates/RenteOpmaak.h"

#include "core/base/Dates.h"
#include "core/base/Windows1252.h"
#include "tools/planners/PlannerGrafiek.h"

#include <QDateTime>
#include <QFile>
#include <cmath>

namespace {

const char *const kRenteDagen[] = {"maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag", "zondag"};
const char *const kRenteMaanden[] = {"jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"};

} // namespace

QString FormatRente(double aRente)
{
    const double afgerond = QString::number(aRente, 'g', 4).toDouble();
    QString tekst = QString::number(afgerond, 'f', 3);
    if (tekst.endsWith(QLatin1Char('0')))
        tekst.chop(1);
    // Dutch whatever the system's language: "5,10".
    return tekst.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString RenteLangeDatum(TDateTime aDatum)
{
    const QDate dag = QDateFromDate(aDatum);
    if (!dag.isValid())
        return QString();
    return QStringLiteral("%1, %2 %3 %4")
        .arg(QLatin1String(kRenteDagen[dag.dayOfWeek() - 1]))
        .arg(dag.day())
        .arg(QLatin1String(kRenteMaanden[dag.month() - 1]))
        .arg(dag.year());
}

QString RenteLangeDatumTijd(TDateTime aMoment)
{
    const double seconden = std::round((aMoment - std::floor(aMoment)) * 86400.0);
    const QTime tijd = QTime(0, 0).addSecs(int(seconden) % 86400);
    return RenteLangeDatum(std::floor(aMoment)) + QStringLiteral("   ") + tijd.toString(QStringLiteral("hh:mm:ss"));
}

QString RenteHtmlTekst(const QString &aTekst) { return aTekst.toHtmlEscaped(); }

TDateTime RenteGeenDatum() { return MakeDate(31, 12, 1980); }

QStringList RenteSlotRegels(TDateTime aNu)
{
    return {QStringLiteral("<br> <b>Alle rentes zijn onder voorbehoud van typefouten, rentewijzigingen en/of "
                           "programmeerfouten.<br>Er kunnen geen enkele rechten aan dit overzicht worden onttrokken.</b><p>"),
            QStringLiteral("Dit rente-overzicht is gemaakt op ") + RenteLangeDatumTijd(aNu) + QStringLiteral("<br>")};
}

RentePaginaBestandenT::~RentePaginaBestandenT() { ruimOp(); }

QString RentePaginaBestandenT::schrijf(const QStringList &someRegels, QString *aNaam)
{
    const QString bestand = nieuweNaam();
    if (aNaam)
        *aNaam = bestand;
    return schrijfNaar(bestand, someRegels) ? bestand : QString();
}

QString RentePaginaBestandenT::nieuweNaam()
{
    const QString bestand = PlannerTijdelijkBestand(QStringLiteral(".html"));
    if (!bestand.isEmpty())
        fBestanden << bestand;
    return bestand;
}

bool RentePaginaBestandenT::schrijfNaar(const QString &aBestand, const QStringList &someRegels)
{
    return !aBestand.isEmpty() && SchrijfPlannerPagina(aBestand, someRegels);
}

void RentePaginaBestandenT::ruimOp()
{
    for (const QString &bestand : std::as_const(fBestanden))
        QFile::remove(bestand);
    fBestanden.clear();
}

QString LeesRentePagina(const QString &aBestand)
{
    QFile bestand(aBestand);
    if (!bestand.open(QIODevice::ReadOnly))
        return QString();
    return Windows1252T::decode(bestand.readAll());
}
