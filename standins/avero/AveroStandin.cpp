#include "standins/avero/AveroStandin.h"

#include "standins/core/SiKern.h"

#include <QDate>
#include <QXmlStreamReader>

#include <cmath>
#include <vector>

namespace si::avero {

namespace {

QDate avrDatum(const QString &aTekst)
{
    return QDate::fromString(aTekst, QStringLiteral("dd-MM-yyyy"));
}

double avrGetal(const QXmlStreamAttributes &a, const char *aNaam)
{
    return a.value(QLatin1String(aNaam)).toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

int avrTermijnen(const QString &aTermijn)
{
    if (aTermijn == QLatin1String("K"))
        return 4;
    if (aTermijn == QLatin1String("H"))
        return 2;
    if (aTermijn == QLatin1String("J"))
        return 1;
    return 12;
}

struct FondsT
{
    QString code;
    double deel = 0;
    double rendement = 0;
};

QString attr(const char *aNaam, const QString &aWaarde)
{
    return QLatin1String(aNaam) + QStringLiteral("=\"") + aWaarde + QStringLiteral("\" ");
}

} // namespace

std::optional<QString> bereken(const QString &aVerzoek, ScenarioT aScenario)
{
    if (aScenario == ScenarioT::Ontbrekend)
        return std::nullopt;
    if (aScenario == ScenarioT::Leeg)
        return QString();
    if (aScenario == ScenarioT::Weigering)
        return QStringLiteral("<REKENSET_UITVOER FOUTCODE=\"45\" >\r\n</REKENSET_UITVOER>\r\n");

    QDate start;
    QDate einde;
    QDate premieEinde;
    bool premieBerekenen = false;
    double premieGegeven = 0;
    int termijnen = 12;
    double doel = 0;
    double hypotheekRente = -1;
    double koopsom = 0;
    std::vector<FondsT> fondsen;
    double risicoJaar = 0;

    QXmlStreamReader xml(aVerzoek);
    QString dekkingType;
    double dekkingBedrag = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QStringView naam = xml.name();
        if (naam == QLatin1String("CTR")) {
            start = avrDatum(a.value(QLatin1String("INGANGSDATUM_POLIS")).toString());
            einde = avrDatum(a.value(QLatin1String("EINDDATUM_POLIS")).toString());
        } else if (naam == QLatin1String("STORTING")) {
            const QString type = a.value(QLatin1String("TYPE")).toString();
            if (type == QLatin1String("PRM")) {
                premieBerekenen = a.value(QLatin1String("CODE_BEREKENINGSWIJZE")) == QLatin1String("5");
                premieGegeven = avrGetal(a, "BEDRAG");
                termijnen = avrTermijnen(a.value(QLatin1String("TERMIJN")).toString());
                premieEinde = avrDatum(a.value(QLatin1String("EINDDATUM")).toString());
            } else if (type == QLatin1String("KPS")) {
                koopsom = avrGetal(a, "BEDRAG");
            }
        } else if (naam == QLatin1String("VERMOGENSDEKKING")) {
            doel = std::max(avrGetal(a, "DOELVERMOGEN"), avrGetal(a, "VERZEKERDBEDRAG"));
            if (a.hasAttribute(QLatin1String("HYPOTHEEKRENTE")))
                hypotheekRente = avrGetal(a, "HYPOTHEEKRENTE");
        } else if (naam == QLatin1String("FONDS")) {
            fondsen.push_back({a.value(QLatin1String("CODE")).toString(), avrGetal(a, "PERCENTAGE_INLEG_PREMIE"),
                               avrGetal(a, "PERCENTAGE_USER")});
        } else if (naam == QLatin1String("RISICODEKKING")) {
            dekkingType = a.value(QLatin1String("TYPE")).toString();
            dekkingBedrag = std::max(avrGetal(a, "VERZEKERDBEDRAG"), avrGetal(a, "VERZEKERD_BEDRAG"));
        } else if (naam == QLatin1String("VZD") && !dekkingType.isEmpty()) {
            // The person insured by the cover just opened.
            if (dekkingBedrag > 0 && (dekkingType == QLatin1String("OVLR") || dekkingType == QLatin1String("ANN")
                                      || dekkingType == QLatin1String("LIN"))) {
                PersoonT p;
                const QDate geboren = avrDatum(a.value(QLatin1String("GEBOORTEDATUM")).toString());
                if (geboren.isValid() && start.isValid())
                    p.leeftijd = geboren.daysTo(start) / 365.25;
                p.vrouw = a.value(QLatin1String("GESLACHT")) == QLatin1String("V");
                DekkingT d;
                d.bedrag = dekkingBedrag;
                d.maanden = start.isValid() && einde.isValid() ? int(start.daysTo(einde) / 30.4375 + 0.5) : 240;
                if (dekkingType == QLatin1String("LIN"))
                    d.verloop = VerloopT::Lineair;
                risicoJaar += risicoJaarpremie(p, d, d.maanden);
            }
            dekkingType.clear();
        }
    }
    if (xml.hasError() && !start.isValid())
        return QStringLiteral("<REKENSET_UITVOER FOUTCODE=\"53\" >\r\n</REKENSET_UITVOER>\r\n");

    const int maanden = start.isValid() && einde.isValid() ? std::max(12, int(std::lround(start.daysTo(einde) / 30.4375))) : 240;
    const int premieMaanden =
        start.isValid() && premieEinde.isValid() ? std::max(1, int(std::lround(start.daysTo(premieEinde) / 30.4375))) : maanden;
    double keuze = hypotheekRente >= 0 ? hypotheekRente : kRendementStandaard;
    if (!fondsen.empty()) {
        double som = 0, gewogen = 0;
        for (const FondsT &f : fondsen) {
            som += f.deel;
            gewogen += f.deel * f.rendement;
        }
        if (som > 0)
            keuze = gewogen / som;
    }
    std::vector<BetalingT> eenheid;
    for (int m : betaalMaanden(termijnen, premieMaanden))
        eenheid.push_back({m, 1.0});
    const double factor = waarde(eenheid, keuze, maanden);
    const double risicoTermijn = risicoJaar / termijnen;
    double spaar = premieGegeven - risicoTermijn;
    if (premieBerekenen)
        spaar = factor > 0 ? std::max(0.0, doel - waarde({{0, koopsom}}, keuze, maanden)) / factor : 0;
    const double premie = std::round((spaar + risicoTermijn) * 100) / 100;

    std::vector<BetalingT> betalingen{{0, koopsom}};
    for (const BetalingT &b : eenheid)
        betalingen.push_back({b.maand, spaar});
    const auto kapitaal = [&](double aRendement, int aMaand) { return waarde(betalingen, aRendement, aMaand); };

    QString uit = QStringLiteral("<REKENSET_UITVOER ") + attr("FOUTCODE", QStringLiteral("0"))
                  + attr("BEREKENDEPREMIE", bedrag(premie)) + attr("VOORBEELDKAPITAAL", bedrag(kapitaal(keuze, maanden)))
                  + attr("VERSIE", versie(QLatin1String(kComponent))) + QStringLiteral(">\r\n");
    const struct
    {
        const char *type;
        double rendement;
    } scenarios[] = {{"USER", keuze}, {"VIER_PROCENT_BRUTO", kRendementStandaard}, {"HISTORISCH", kRendementHistorisch},
                     {"PESSIMISTISCH", kRendementPessimistisch}};
    for (const auto &s : scenarios) {
        const double totaal = kapitaal(s.rendement, maanden);
        uit += QStringLiteral("<AFKOOPWAARDE ") + attr("TYPE", QLatin1String(s.type)) + attr("PRODUCTRENDEMENT", bedrag(s.rendement))
               + attr("UNITWAARDETOTAAL", bedrag(totaal)) + QStringLiteral(">\r\n");
        double som = 0;
        for (const FondsT &f : fondsen)
            som += f.deel;
        for (const FondsT &f : fondsen)
            uit += QStringLiteral("<FONDS ") + attr("CODE", f.code)
                   + attr("UNITWAARDE", bedrag(som > 0 ? totaal * f.deel / som : 0))
                   + attr("PESSIMISTISCH_RENDEMENT", bedrag(kRendementPessimistisch)) + QStringLiteral("/>\r\n");
        uit += QStringLiteral("</AFKOOPWAARDE>\r\n");
    }
    const int jaren = (maanden + 11) / 12;
    for (int j = 1; j <= jaren; ++j)
        uit += QStringLiteral("<AFKOOP ") + attr("JAARNR", j == jaren ? QStringLiteral("999") : QString::number(j))
               + attr("AFKOOPWAARDE", bedrag(std::round(kapitaal(keuze, std::min(j * 12, maanden)) * 100) / 100))
               + QStringLiteral("/>\r\n");
    return uit + QStringLiteral("</REKENSET_UITVOER>\r\n");
}

} // namespace si::avero
