#include "standins/tielutrecht/TielUtrechtStandin.h"

#include "core/base/ProgramFormat.h"
#include "standins/core/SiKern.h"

#include <QDate>
#include <QStringList>

#include <cmath>
#include <vector>

namespace si::tielutrecht {

namespace {

// The content of the first element "(KEY ...)", nested groups included;
// nothing when the command has none.
std::optional<QString> tuElement(const QString &aTekst, const QString &aSleutel)
{
    // The outermost element of that key: the same key may occur inside
    // another element ("KAPITAAL" inside "DEKKING").
    const QString begin = u'(' + aSleutel + u' ';
    qsizetype start = -1;
    int minste = 0;
    for (qsizetype pos = aTekst.indexOf(begin); pos >= 0; pos = aTekst.indexOf(begin, pos + 1)) {
        const int open = int(aTekst.left(pos).count(u'(') - aTekst.left(pos).count(u')'));
        if (start < 0 || open < minste) {
            start = pos;
            minste = open;
        }
    }
    if (start < 0)
        return std::nullopt;
    int diepte = 1;
    qsizetype i = start + begin.size();
    for (; i < aTekst.size(); ++i) {
        if (aTekst.at(i) == u'(')
            ++diepte;
        else if (aTekst.at(i) == u')' && --diepte == 0)
            break;
    }
    return aTekst.mid(start + begin.size(), i - start - begin.size()).trimmed();
}

QStringList tuWoorden(const QString &aTekst)
{
    return aTekst.split(u' ', Qt::SkipEmptyParts);
}

double tuGetal(const QString &aTekst)
{
    return ProgramFormatT::leesGetalOf0(aTekst);
}

double tuGetal(const QString &aCommando, const QString &aSleutel)
{
    const std::optional<QString> e = tuElement(aCommando, aSleutel);
    return e ? tuGetal(tuWoorden(*e).value(0)) : 0;
}

QDate tuDatum(const QString &aTekst)
{
    return QDate::fromString(aTekst.left(8), QStringLiteral("yyyyMMdd"));
}

int tuPerJaar(const QString &aTerm)
{
    if (aTerm == QLatin1String("KWARTAAL"))
        return 4;
    if (aTerm == QLatin1String("HALFJAAR"))
        return 2;
    if (aTerm == QLatin1String("JAAR"))
        return 1;
    return 12;
}

int tuMaanden(const QDate &aVan, const QDate &aTot)
{
    return (aTot.year() - aVan.year()) * 12 + aTot.month() - aVan.month();
}

// "M 19800101 N" or, in the term-life form, "M 19800101 0 R".
PersoonT tuPersoon(const QString &anElement, const QDate &aStart)
{
    const QStringList w = tuWoorden(anElement);
    PersoonT p;
    p.vrouw = w.value(0) == QLatin1String("V");
    const QDate geboren = tuDatum(w.value(1));
    p.leeftijd = geboren.isValid() ? geboren.daysTo(aStart) / 365.25 : 40;
    const QString rook = w.value(w.size() - 1);
    p.roker = rook == QLatin1String("S") || rook == QLatin1String("R");
    return p;
}

QString tuDatumTekst(const QDate &aDatum)
{
    return aDatum.toString(QStringLiteral("yyyyMMdd"));
}

struct TUFondsT
{
    QString code;
    double deelname = 0;
    double rendement = 0;
};

AntwoordT tuUnitLinked(const QString &c)
{
    const QDate start = tuDatum(tuElement(c, QStringLiteral("INGDATUM")).value_or(QString()));
    const QDate eind = tuDatum(tuElement(c, QStringLiteral("EINDDATUM")).value_or(QString()));
    const int maanden = std::max(12, tuMaanden(start, eind));
    const int perJaar = tuPerJaar(tuElement(c, QStringLiteral("TERM")).value_or(QString()));

    // The funds and their weighted return.
    std::vector<TUFondsT> fondsen;
    double rendement = 0;
    for (const QString &deel : tuElement(c, QStringLiteral("FONDS")).value_or(QString()).split(u'(', Qt::SkipEmptyParts)) {
        const QStringList w = tuWoorden(QString(deel).remove(u')'));
        if (w.size() < 3)
            continue;
        fondsen.push_back({w.at(0), tuGetal(w.at(1)), tuGetal(w.at(2))});
        rendement += fondsen.back().deelname / 100 * fondsen.back().rendement;
    }

    // The risk part of a capital cover of the first insured.
    double risicoPerTermijn = 0;
    const std::optional<QString> dekking = tuElement(c, QStringLiteral("DEKKING"));
    if (dekking) {
        const std::optional<QString> kapitaal = tuElement(*dekking, QStringLiteral("KAPITAAL"));
        if (kapitaal && start.isValid()) {
            const PersoonT persoon = tuPersoon(tuElement(c, QStringLiteral("VERZEKERDE1")).value_or(QString()), start);
            DekkingT d;
            d.bedrag = tuGetal(*kapitaal);
            d.maanden = maanden;
            risicoPerTermijn = risicoJaarpremie(persoon, d, maanden) / perJaar;
        }
    }

    // The value of one euro a term and of one euro deposited, at a return.
    const std::vector<int> betaalMaanden = si::betaalMaanden(perJaar, maanden);
    const auto perEuro = [&](double aRendement) {
        std::vector<BetalingT> b;
        for (int m : betaalMaanden)
            b.push_back({m, 1.0});
        return waarde(b, aRendement, maanden);
    };
    const auto storting = [&](double aRendement) { return waarde({{0, 1.0}}, aRendement, maanden); };

    double premie = tuGetal(c, QStringLiteral("LPREMIE"));
    double koopsom = tuGetal(c, QStringLiteral("KOOPSOM"));
    const double doel = tuGetal(c, QStringLiteral("KAPITAAL"));
    const bool premieGevraagd = c.contains(QStringLiteral("(LPREMIE CALCIT)"));
    const bool koopsomGevraagd = c.contains(QStringLiteral("(KOOPSOM CALCIT)"));
    const double a = perEuro(rendement);
    const double b = storting(rendement);
    double factor = 0;
    if (premieGevraagd && koopsomGevraagd) {
        // The deposit is (ratio - 1) yearly premiums.
        factor = std::max(1.0, tuGetal(c, QStringLiteral("FACTHL")));
        const double k = perJaar * (factor - 1);
        premie = (doel + risicoPerTermijn * a) / (a + k * b);
        koopsom = premie * k;
    } else if (premieGevraagd) {
        premie = std::max(0.0, (doel - koopsom * b) / a + risicoPerTermijn);
    } else if (koopsomGevraagd) {
        koopsom = std::max(0.0, (doel - (premie - risicoPerTermijn) * a) / b);
    }
    const double spaar = premie - risicoPerTermijn;
    const auto kapitaalBij = [&](double aRendement, int aMaanden) {
        std::vector<BetalingT> betalingen{{0, koopsom}};
        for (int m : betaalMaanden)
            if (m < aMaanden)
                betalingen.push_back({m, spaar});
        return std::max(0.0, waarde(betalingen, aRendement, aMaanden));
    };

    const struct
    {
        const char *sleutel;
        double rendement;
    } theScenarios[] = {{"USR", rendement}, {"PES", kRendementPessimistisch}, {"AVG", kRendementHistorisch},
                        {"STD", kRendementStandaard}};
    QString kapitaalGroep = QStringLiteral("(KAPITAAL ");
    for (const auto &s : theScenarios) {
        const double kapitaal = kapitaalBij(s.rendement, maanden);
        kapitaalGroep += u'(' + QLatin1String(s.sleutel) + u' ' + bedrag(kapitaal) + u' ' + bedrag(s.rendement);
        for (const TUFondsT &f : fondsen)
            kapitaalGroep += QStringLiteral(" (%1 %2 %3 %4)")
                                 .arg(f.code, bedrag(s.rendement), bedrag(kapitaal * f.deelname / 100),
                                      bedrag(s.rendement - 0.5));
        kapitaalGroep += QStringLiteral(") ");
    }
    QString antwoord = kapitaalGroep + QStringLiteral(") (LPREMIE (TOTAAL ") + bedrag(premie)
                       + QStringLiteral(")) (KOOPSOM (TOTAAL ") + bedrag(koopsom) + QStringLiteral("))");
    if (factor > 0)
        antwoord += QStringLiteral(" (FACTHL ") + bedrag(factor) + u')';
    QString verloop = QStringLiteral(" (VERLOOP ");
    QString extra = QStringLiteral(" (EXTRAVERLOOP ");
    for (int jaar = 1; jaar * 12 <= maanden; ++jaar) {
        const QString datum = tuDatumTekst(start.addMonths(12 * jaar));
        verloop += QStringLiteral("(%1 %2 %3 0 %4)")
                       .arg(datum, bedrag(kapitaalBij(rendement, 12 * jaar)),
                            bedrag(kapitaalBij(kRendementStandaard, 12 * jaar)),
                            bedrag(kapitaalBij(kRendementPessimistisch, 12 * jaar)));
        extra += QStringLiteral("(%1 0 %2)").arg(datum, bedrag(kapitaalBij(kRendementHistorisch, 12 * jaar)));
    }
    return {antwoord + verloop + u')' + extra + u')', {}, {}};
}

AntwoordT tuRisico(const QString &c)
{
    const QDate start = tuDatum(tuElement(c, QStringLiteral("INGDATUM")).value_or(QString()));
    const QDate eind = tuDatum(tuElement(c, QStringLiteral("EINDDATUM")).value_or(QString()));
    const int maanden = std::max(12, tuMaanden(start, eind));
    const int perJaar = tuPerJaar(tuElement(c, QStringLiteral("TERM")).value_or(QString()));
    const QString premieDatum = tuElement(c, QStringLiteral("PREMIEDATUM")).value_or(QString());
    const int premieMaanden = premieDatum == QLatin1String("CALCIT") ? maanden : std::max(12, tuMaanden(start, tuDatum(premieDatum)));

    const QStringList d = tuWoorden(tuElement(c, QStringLiteral("DEKKING")).value_or(QString()).remove(u'(').remove(u')'));
    DekkingT dekking;
    dekking.bedrag = tuGetal(d.value(1));
    dekking.maanden = maanden;
    dekking.eindbedrag = 0;
    if (d.value(0) == QLatin1String("TRED"))
        dekking.verloop = VerloopT::Lineair;
    else if (d.value(0) == QLatin1String("TRAD")) {
        dekking.verloop = VerloopT::Annuitair;
        dekking.rente = tuGetal(d.value(6));
    }
    QString dekkingGroep = QStringLiteral("(DEKKING ");
    QString spremie = QStringLiteral("(SPREMIE ");
    double totaal = 0;
    const char *const theSleutels[] = {"VERZEKERDE1", "VERZEKERDE2"};
    const char *const theRollen[] = {"L", "J"};
    for (int i = 0; i < 2; ++i) {
        const std::optional<QString> v = tuElement(c, QLatin1String(theSleutels[i]));
        if (!v)
            continue;
        const double premie = risicoJaarpremie(tuPersoon(*v, start), dekking, premieMaanden) / perJaar;
        totaal += premie;
        dekkingGroep += QStringLiteral("(TRAS %1 %2 %3) ").arg(i + 1).arg(QLatin1String(theRollen[i]), bedrag(dekking.bedrag));
        spremie += QStringLiteral("(%1 %2) ").arg(QLatin1String(theRollen[i]), bedrag(premie));
    }
    return {QStringLiteral("(PREMIE ") + bedrag(totaal) + QStringLiteral(") ") + dekkingGroep + QStringLiteral(") ")
                + spremie + u')',
            {}, {}};
}

AntwoordT tuDepot(const QString &c)
{
    const double premie = tuGetal(c, QStringLiteral("LPREMIE"));
    const double rente = tuGetal(c, QStringLiteral("INTEREST")) / 100;
    const int jaren = int(std::lround(tuGetal(c, QStringLiteral("DUUR"))));
    double depot = 0;
    for (int n = 0; n < jaren; ++n)
        depot += premie / std::pow(1 + rente, n);
    return {QStringLiteral("(DEPOT ") + bedrag(depot) + QStringLiteral(") (DUUR ") + QString::number(jaren) + u')', {}, {}};
}

AntwoordT tuLijfrente(const QString &c)
{
    const QDate ingang = tuDatum(tuElement(c, QStringLiteral("INGDATUM")).value_or(QString()));
    const PersoonT persoon = tuPersoon(tuElement(c, QStringLiteral("VERZEKERDE1")).value_or(QString()), ingang);
    const double rente = tuGetal(c, QStringLiteral("INTEREST")) / 100;
    const std::optional<QString> duur = tuElement(c, QStringLiteral("DUUR"));
    const int jaren = duur ? int(tuGetal(*duur)) : std::max(1, 100 - int(persoon.leeftijd));
    double factor = 0;
    double leeft = 1;
    for (int t = 0; t < jaren; ++t) {
        factor += leeft / std::pow(1 + rente, t);
        leeft *= 1 - sterftekans(persoon, persoon.leeftijd + t);
    }
    double koopsom = tuGetal(c, QStringLiteral("KOOPSOM"));
    double jaarrente = tuGetal(c, QStringLiteral("JAARRENTE"));
    if (c.contains(QStringLiteral("(KOOPSOM ")))
        jaarrente = factor > 0 ? koopsom / factor : 0;
    else
        koopsom = jaarrente * factor;
    return {QStringLiteral("(JAARRENTE ") + bedrag(jaarrente) + QStringLiteral(") (KOOPSOM ") + bedrag(koopsom) + u')',
            {}, {}};
}

} // namespace

AntwoordT reken(const QString &aCommando, ScenarioT aScenario)
{
    const QString naam = tuElement(aCommando, QStringLiteral("NAME")).value_or(QString());
    if (naam == QLatin1String("BBOXINFO"))
        return {QStringLiteral("(VERSIE ") + versie(QLatin1String(kComponent)) + u')', {}, {}};
    if (aScenario == ScenarioT::Weigering)
        return {QString(), QStringLiteral("F"), weigeringTekst(QLatin1String(kComponent))};
    if (aScenario == ScenarioT::Ontbrekend)
        return {QStringLiteral("(ANTWOORD)"), {}, {}};
    if (naam.startsWith(QLatin1String("QUOTUL")))
        return tuUnitLinked(aCommando);
    if (naam == QLatin1String("QUOTTL01"))
        return tuRisico(aCommando);
    if (naam == QLatin1String("DEPOTCAL"))
        return tuDepot(aCommando);
    if (naam == QLatin1String("LIJFRIND"))
        return tuLijfrente(aCommando);
    return {QString(), QStringLiteral("F"), QStringLiteral("Onbekende berekening: ") + naam};
}

} // namespace si::tielutrecht
