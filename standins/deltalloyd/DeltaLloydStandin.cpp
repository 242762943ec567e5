#include "standins/deltalloyd/DeltaLloydStandin.h"

#include "standins/core/SiKern.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace si::deltalloyd {

namespace {

using ParametersT = QMap<QString, QString>;

QString itmOntsnap(QString aTekst)
{
    return aTekst.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

ParametersT itmParameters(const QString &aVerzoek)
{
    static const QRegularExpression theParameter(
        QStringLiteral("<parameter name=\"([^\"]*)\"[^>]*>([^<]*)</parameter>"));
    ParametersT p;
    for (auto it = theParameter.globalMatch(aVerzoek); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        p.insert(itmOntsnap(m.captured(1)), itmOntsnap(m.captured(2)));
    }
    return p;
}

QString itmTag(const QString &aVerzoek, const QString &aNaam)
{
    const QRegularExpression tag(QStringLiteral("<%1>([^<]*)</%1>").arg(aNaam));
    return tag.match(aVerzoek).captured(1);
}

QDate itmDag(const QString &aTekst)
{
    return QDate::fromString(aTekst.trimmed(), QStringLiteral("yyyyMMdd"));
}

double itmGetal(const QString &aTekst)
{
    return QString(aTekst).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble();
}

int itmMaanden(const QDate &aVan, const QDate &aTot)
{
    if (!aVan.isValid() || !aTot.isValid())
        return 0;
    return (aTot.year() - aVan.year()) * 12 + aTot.month() - aVan.month();
}

QString itmBericht(const QString &aVerzoek, int aStatus, const QString &aData)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><itm-message><head><status>%1</status>"
                          "<mode>1</mode><process>OFFNW</process><action>%2</action><group>%3</group>"
                          "<id>%4</id></head><body type=\"itm-c\"><data>%5</data></body></itm-message>")
        .arg(aStatus)
        .arg(itmTag(aVerzoek, QStringLiteral("action")), itmTag(aVerzoek, QStringLiteral("group")),
             itmTag(aVerzoek, QStringLiteral("id")), aData);
}

QString itmWeigering(const QString &aVerzoek, const QString &aTekst)
{
    return itmBericht(aVerzoek, 1,
                      QStringLiteral("<brp-errors><error number=\"12\">") + aTekst.toHtmlEscaped()
                          + QStringLiteral("</error></brp-errors>"));
}

QString itmParameter(const QString &aNaam, const QString &aWaarde, const QString &aType = QString())
{
    return QStringLiteral("<parameter name=\"%1\"%2>%3</parameter>")
        .arg(aNaam, aType.isEmpty() ? QString() : QStringLiteral(" type=\"%1\"").arg(aType), aWaarde);
}

bool itmPersoon(const ParametersT &p, const QString &aRol, const QDate &aStart, PersoonT &aPersoon)
{
    if (p.value(aRol) != QLatin1String("CONTAINER_ON"))
        return false;
    const QDate geboorte = itmDag(p.value(aRol + QStringLiteral(".geboortedatum")));
    aPersoon.leeftijd = geboorte.isValid() && aStart.isValid() ? geboorte.daysTo(aStart) / 365.25 : 40;
    aPersoon.vrouw = p.value(aRol + QStringLiteral(".geslacht")) == QLatin1String("v");
    aPersoon.roker = p.value(aRol + QStringLiteral(".ind_niet_rokerskorting")) == QLatin1String("0")
        && p.contains(aRol + QStringLiteral(".ind_niet_rokerskorting"));
    return true;
}

QString documenten(const QString &aVerzoek, const ParametersT &p)
{
    const QString map = p.value(QStringLiteral("itm.blackbox.printdir"));
    QFile document(QDir(map).filePath(QStringLiteral("Offerte Delta Lloyd.txt")));
    if (map.isEmpty() || !document.open(QIODevice::WriteOnly))
        return itmWeigering(aVerzoek, QStringLiteral("Demonstratie: de documentenmap kan niet worden beschreven."));
    document.write(QStringLiteral("Offerte %1 (%2)\nKantoor: %3\nAdviseur: %4\n")
                       .arg(itmTag(aVerzoek, QStringLiteral("group")), versie(QLatin1String(kComponent)),
                            p.value(QStringLiteral("rol.int.kantoornaam")), p.value(QStringLiteral("rol.int.naam")))
                       .toUtf8());
    return itmBericht(aVerzoek, 0, QString());
}

} // namespace

QString voerUit(const QString &aVerzoek, ScenarioT aScenario)
{
    switch (aScenario) {
    case ScenarioT::Leeg:
        return QString();
    case ScenarioT::TeLang:
        return QString(700000, QLatin1Char('x'));
    case ScenarioT::Weigering:
        return itmWeigering(aVerzoek, weigeringTekst(QLatin1String(kComponent)));
    default:
        break;
    }
    const ParametersT p = itmParameters(aVerzoek);
    if (itmTag(aVerzoek, QStringLiteral("action")) == QLatin1String("PRINTBOX"))
        return documenten(aVerzoek, p);

    const QDate start = itmDag(p.value(QStringLiteral("prd.alg.ingangsdatum")));
    const int maanden = itmMaanden(start, itmDag(p.value(QStringLiteral("prd.alg.einddatum"))));
    const int premieMaanden =
        std::max(1, std::min(maanden, itmMaanden(start, itmDag(p.value(QStringLiteral("bet.alg.einddatum"))))));
    const int perJaar = std::max(1, p.value(QStringLiteral("bet.alg.termijn")).toInt());
    PersoonT eerste, tweede;
    if (!itmPersoon(p, QStringLiteral("rol.vz1"), start, eerste) || maanden < 12)
        return itmWeigering(aVerzoek, QStringLiteral("Demonstratie: verzekerde of looptijd ontbreekt."));
    const bool metTweede = itmPersoon(p, QStringLiteral("rol.vz2"), start, tweede);
    if (eerste.leeftijd + maanden / 12.0 > 80 || (metTweede && tweede.leeftijd + maanden / 12.0 > 80))
        return itmWeigering(aVerzoek, QStringLiteral("Demonstratie: de verzekerde is op de einddatum ouder dan 80 jaar."));

    double jaarRisico = 0;
    QString data;
    const bool risico = itmTag(aVerzoek, QStringLiteral("group")) == QLatin1String("ORV_S");
    if (risico) {
        DekkingT dekking;
        dekking.maanden = maanden;
        const int vorm = p.value(QStringLiteral("dkh.alg.verzekeringsvorm")).toInt();
        if (vorm == 2 || vorm == 3) {
            dekking.bedrag = itmGetal(p.value(QStringLiteral("dkh.alg.dalend_kapitaal")));
            dekking.verloop = vorm == 2 ? VerloopT::Lineair : VerloopT::Annuitair;
            dekking.rente = itmGetal(p.value(QStringLiteral("dkh.alg.daling_pct")));
        } else {
            dekking.bedrag = itmGetal(p.value(QStringLiteral("dkh.alg.kapitaal")));
        }
        jaarRisico = risicoJaarpremie(eerste, dekking, premieMaanden);
        if (metTweede)
            jaarRisico += risicoJaarpremie(tweede, dekking, premieMaanden);
    } else {
        for (const auto &[rol, persoon] : {std::pair{QStringLiteral("dkh.ris"), eerste}, std::pair{QStringLiteral("dkh.rix"), tweede}}) {
            if (p.value(rol) != QLatin1String("CONTAINER_ON"))
                continue;
            DekkingT dekking;
            dekking.maanden = maanden;
            dekking.bedrag = itmGetal(p.value(rol + QStringLiteral(".ak")));
            jaarRisico += risicoJaarpremie(persoon, dekking, premieMaanden);
        }
    }
    double spaarPremie = 0;
    std::vector<BetalingT> betalingen;
    double rendement = kRendementStandaard;
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        if (it.key().endsWith(QLatin1String(".extra_pct")))
            rendement = itmGetal(it.value());
    const double doel = itmGetal(p.value(QStringLiteral("prd.ug.opbrengst")));
    if (!risico && doel > 0) {
        std::vector<BetalingT> perEuro;
        for (int m : betaalMaanden(perJaar, premieMaanden))
            perEuro.push_back({m, 1.0});
        const double factor = waarde(perEuro, rendement, maanden);
        spaarPremie = factor > 0 ? doel / factor : 0;
        for (const BetalingT &b : perEuro)
            betalingen.push_back({b.maand, spaarPremie});
    }
    const double premie = spaarPremie + jaarRisico / perJaar;
    if (aScenario != ScenarioT::Ontbrekend)
        data += itmParameter(QStringLiteral("res.alg.premie"), bedrag(premie));
    if (!betalingen.empty())
        for (int j = 1; j <= maanden / 12; ++j) {
            data += itmParameter(QStringLiteral("res.ovz.waarde_datum[%1]").arg(j),
                                 start.addYears(j).toString(QStringLiteral("yyyyMMdd")), QStringLiteral("date"));
            data += itmParameter(QStringLiteral("res.ovz.waarde[%1]").arg(j),
                                 bedrag(waarde(betalingen, rendement, 12 * j)), QStringLiteral("num"));
        }
    if (aScenario != ScenarioT::Ontbrekend)
        data += itmParameter(QStringLiteral("bet.rego.bedrag"), bedrag(premie));
    return itmBericht(aVerzoek, 0, data);
}

} // namespace si::deltalloyd
