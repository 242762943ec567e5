#include "standins/rekenprogramma/Rekenprogramma.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "core/base/Windows1252.h"
#include "standins/core/SiKern.h"

#include <QDate>
#include <QMap>
#include <QStringList>

namespace si::rekenprogramma {

namespace {

QMap<QString, QString> leesSectie(const QString &aTekst, const QString &aSectie)
{
    QMap<QString, QString> waarden;
    bool binnen = false;
    for (QString regel : aTekst.split(u'\n')) {
        regel = regel.trimmed();
        if (regel.startsWith(u'[')) {
            binnen = regel.compare(u'[' + aSectie + u']', Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype is = regel.indexOf(u'=');
        if (binnen && is > 0)
            waarden.insert(regel.left(is).trimmed().toLower(), regel.mid(is + 1));
    }
    return waarden;
}

QByteArray alsBestand(const QStringList &aRegels)
{
    return Windows1252T::encode(aRegels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

} // namespace

QByteArray antwoord(const QByteArray &aVerzoek, ScenarioT aScenario)
{
    const QString component = QLatin1String(kComponent);
    if (aScenario == ScenarioT::Leeg)
        return QByteArray();
    if (aScenario == ScenarioT::Weigering)
        return alsBestand({QStringLiteral("[Antwoord]"), QStringLiteral("Fout=") + weigeringTekst(component)});

    const QMap<QString, QString> v = leesSectie(Windows1252T::decode(aVerzoek), QStringLiteral("Verzoek"));
    const std::optional<TDateTime> geboorte =
        ProgramFormatT::leesDatum(v.value(QStringLiteral("geboortedatum")), QStringLiteral("dd-mm-yyyy"));
    const std::optional<double> bedrag = ProgramFormatT::leesGetal(v.value(QStringLiteral("bedrag")));
    const std::optional<double> looptijd = ProgramFormatT::leesGetal(v.value(QStringLiteral("looptijd")));
    if (!geboorte || !bedrag || !looptijd || *looptijd <= 0)
        return alsBestand({QStringLiteral("[Antwoord]"), QStringLiteral("Fout=Het verzoek is onvolledig.")});
    int termijnen = int(ProgramFormatT::leesGetalOf0(v.value(QStringLiteral("termijnen"))));
    if (termijnen != 1 && termijnen != 2 && termijnen != 4)
        termijnen = 12;

    PersoonT persoon;
    // Age at 1 January 2026, the demonstration's start date.
    persoon.leeftijd = (MakeDate(1, 1, 2026) - *geboorte) / 365.25;
    persoon.vrouw = v.value(QStringLiteral("geslacht")).trimmed().compare(QLatin1String("V"), Qt::CaseInsensitive) == 0;
    persoon.roker = v.value(QStringLiteral("roker")).trimmed().compare(QLatin1String("J"), Qt::CaseInsensitive) == 0;
    DekkingT dekking;
    dekking.bedrag = *bedrag;
    dekking.maanden = int(*looptijd);
    const double premie = risicoJaarpremie(persoon, dekking, dekking.maanden) / termijnen;

    QStringList regels = {QStringLiteral("[Antwoord]"), QStringLiteral("Naam=") + v.value(QStringLiteral("naam"))};
    if (aScenario != ScenarioT::Ontbrekend)
        regels << QStringLiteral("Premie=") + FixedText(RoundHalfEven(premie, 2), 2, u',');
    regels << QStringLiteral("Versie=") + versie(component);
    return alsBestand(regels);
}

} // namespace si::rekenprogramma
