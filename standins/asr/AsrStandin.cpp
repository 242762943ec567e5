#include "standins/asr/AsrStandin.h"

#include "standins/core/SiKern.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace si::asr {

namespace {

using SleutelsT = QHash<QString, QString>;

// The request's lines by key, letter case ignored.
SleutelsT asrSleutels(const QString &aTekst)
{
    SleutelsT w;
    for (const QString &ruw : aTekst.split(QLatin1Char('\n'))) {
        const QString regel = ruw.trimmed();
        const qsizetype is = regel.indexOf(QLatin1Char('='));
        if (is > 0)
            w.insert(regel.left(is).toLower(), regel.mid(is + 1));
    }
    return w;
}

QString asrWaarde(const SleutelsT &w, const char *aSleutel)
{
    return w.value(QString::fromLatin1(aSleutel).toLower());
}

double asrGetal(const SleutelsT &w, const QString &aSleutel)
{
    QString t = w.value(aSleutel.toLower()).trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

double asrGetal(const SleutelsT &w, const char *aSleutel)
{
    return asrGetal(w, QString::fromLatin1(aSleutel));
}

int asrMaanden(const QDate &aVan, const QDate &aTot)
{
    if (!aVan.isValid() || !aTot.isValid())
        return 0;
    return (aTot.year() - aVan.year()) * 12 + aTot.month() - aVan.month();
}

double asrLeeftijd(const QDate &aGeboren, const QDate &aOp)
{
    return aGeboren.isValid() && aOp.isValid() ? aGeboren.daysTo(aOp) / 365.25 : 40;
}

QString asrKey(const char *aSleutel, int n)
{
    return QString::fromLatin1(aSleutel) + QLatin1Char('[') + QString::number(n) + QLatin1Char(']');
}

} // namespace

QString berekenBPLeven(const QString &aVerzoek, ScenarioT aScenario)
{
    if (aScenario == ScenarioT::Leeg)
        return QString();
    if (aScenario == ScenarioT::Weigering)
        return QStringLiteral("Premie.dBedrag[1]=0\r\nerror.serror[1]=") + weigeringTekst(QLatin1String(kBPLeven))
               + QStringLiteral("\r\n");
    if (aScenario == ScenarioT::Ontbrekend)
        return QStringLiteral("error.serror[1]=0\r\n");
    if (aScenario == ScenarioT::TeLang)
        return QStringLiteral("Opvulling=") + QString(300000, QLatin1Char('x'));

    const SleutelsT w = asrSleutels(aVerzoek);
    const QString decimaal = asrWaarde(w, "Alg.Format.Decimal").isEmpty() ? QStringLiteral(".")
                                                                          : asrWaarde(w, "Alg.Format.Decimal");
    const auto getal = [&decimaal](double aWaarde) {
        return bedrag(aWaarde).replace(QLatin1Char('.'), decimaal);
    };
    const auto datum = [&w](const char *aSleutel) {
        return QDate::fromString(asrWaarde(w, aSleutel), QStringLiteral("yyyyMMdd"));
    };
    const QDate start = datum("Alg.IngangsDatVerz");
    const int maanden = std::max(1, asrMaanden(start, datum("Alg.EindDatVerz")));
    const int premieMaanden = std::clamp(asrMaanden(start, datum("Premie.Einddatum[1]")), 1, maanden);
    int perJaar = int(asrGetal(w, "Premie.iBetalingstermPerJaar[1]"));
    if (perJaar != 1 && perJaar != 2 && perJaar != 4)
        perJaar = 12;

    const QString fonds = asrWaarde(w, "Fondsen.sNaam[1]");
    const bool risico = fonds == QLatin1String("VR");
    const bool garantie = fonds == QLatin1String("UWU");
    double doel = 0;
    double rendement = kRendementStandaard;
    if (fonds == QLatin1String("HPV")) {
        doel = asrGetal(w, "Alg.dVoorbeeldOpbrengst");
        rendement = asrGetal(w, "Fondsen.dGarPerc[1]");
    } else if (fonds == QLatin1String("HRR")) {
        doel = asrGetal(w, "Fondsen.dDoelKapitaal[1]");
        rendement = asrGetal(w, "Fondsen.dPerc[1][2]");
    } else if (garantie) {
        doel = asrGetal(w, "Alg.dVoorbeeldOpbrengst");
        rendement = asrGetal(w, "Fondsen.dPerc[2][4]");
    } else if (!risico) {
        doel = asrGetal(w, "Alg.dVoorbeeldOpbrengst");
        rendement = asrGetal(w, "Alg.dTeGebruikenVbldPerc");
    }

    double risicoJaar = 0;
    for (int n = 1; n <= 2; ++n) {
        const QDate geboren = QDate::fromString(w.value(asrKey("verzekerde.geboortedatum", n)), QStringLiteral("yyyyMMdd"));
        const QString vorm = w.value(asrKey("verzekerde.srisvorm", n));
        if (!geboren.isValid() || vorm.isEmpty() || vorm == QLatin1String("GEEN") || vorm == QLatin1String("CONTRACT_WAARDE"))
            continue;
        PersoonT p;
        p.leeftijd = asrLeeftijd(geboren, start);
        p.vrouw = w.value(asrKey("verzekerde.cgeslacht", n)) == QLatin1String("V");
        p.roker = w.value(asrKey("verzekerde.preflife.brokerstarief", n)).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        DekkingT d;
        d.bedrag = asrGetal(w, asrKey("verzekerde.driskap", n));
        d.eindbedrag = asrGetal(w, asrKey("verzekerde.driskapeind", n));
        d.maanden = maanden;
        if (vorm == QLatin1String("ANNUITEIT")) {
            d.verloop = VerloopT::Annuitair;
            d.rente = asrGetal(w, asrKey("verzekerde.dannuiteitperc", n));
        } else if (vorm.startsWith(QLatin1String("LINEAIR"))) {
            d.verloop = VerloopT::Lineair;
        }
        risicoJaar += risicoJaarpremie(p, d, premieMaanden);
    }

    const double koopsom = asrGetal(w, "Xtra.dBedrag[1]");
    std::vector<BetalingT> eenheid;
    for (int m : betaalMaanden(perJaar, premieMaanden))
        eenheid.push_back({m, 1.0});
    const double factor = waarde(eenheid, rendement, maanden);
    const double spaar =
        doel > 0 && factor > 0 ? std::max(0.0, doel - waarde({{0, koopsom}}, rendement, maanden)) / factor : 0;
    double premie = spaar + risicoJaar / perJaar;
    if (asrGetal(w, "Alg.dPremieAfsluitProvPerc") > 0)
        premie *= 1.05;
    premie = std::round(premie * 100) / 100;

    std::vector<BetalingT> betalingen{{0, koopsom}};
    for (const BetalingT &b : eenheid)
        betalingen.push_back({b.maand, spaar});
    const auto kapitaal = [&](double aRendement, int aMaand) { return waarde(betalingen, aRendement, aMaand); };

    QString uit = QStringLiteral("Premie.dBedrag[1]=") + getal(premie) + QStringLiteral("\r\n");
    uit += QStringLiteral("dGarantieEerstePremielaag=") + getal(garantie ? kapitaal(kRisicoRente, maanden) : 0)
           + QStringLiteral("\r\n");
    for (int m = 12; m <= maanden; m += 12) {
        const QString mk = QLatin1Char('[') + QString::number(m) + QStringLiteral("]=");
        const double rendementen[] = {kRendementHistorisch, kRendementStandaard, kRendementPessimistisch, rendement};
        for (int s = 0; s < 4; ++s)
            uit += QStringLiteral("dVbldKapMndBedrag[") + QString::number(s + 1) + QLatin1Char(']') + mk
                   + getal(kapitaal(rendementen[s], m)) + QStringLiteral("\r\n");
        uit += QStringLiteral("dGarMndBedrag[1]") + mk + getal(kapitaal(rendement, m)) + QStringLiteral("\r\n");
    }
    return uit + QStringLiteral("error.serror[1]=0\r\n");
}

VbOUitvoerT berekenVbO(const VbOInvoerT &anInvoer, ScenarioT aScenario)
{
    VbOUitvoerT uit;
    if (aScenario == ScenarioT::Weigering) {
        uit.resultaat = 1;
        uit.melding = weigeringTekst(QLatin1String(kVbO));
        return uit;
    }
    const QString vorm = QStringLiteral("dd-MM-yyyy");
    const QDate start = QDate::fromString(anInvoer.start, vorm);
    const int maanden = std::clamp(asrMaanden(start, QDate::fromString(anInvoer.einde, vorm)), 1, 480);
    int perJaar = 12;
    switch (anInvoer.termijn) {
    case 'K': perJaar = 4; break;
    case 'H': perJaar = 2; break;
    case 'J': perJaar = 1; break;
    default: break;
    }

    struct VerzekerdeT
    {
        PersoonT persoon;
        DekkingT dekking;
    };
    std::vector<VerzekerdeT> verzekerden;
    const auto voegToe = [&](const QString &aGeboorte, bool aRookt, double aBedrag, double anEind) {
        VerzekerdeT v;
        v.persoon.leeftijd = asrLeeftijd(QDate::fromString(aGeboorte, vorm), start);
        v.persoon.roker = aRookt;
        v.dekking.bedrag = aBedrag;
        v.dekking.eindbedrag = anEind;
        v.dekking.maanden = maanden;
        if (anInvoer.dalend)
            v.dekking.verloop = anInvoer.annuiteit > 0 ? VerloopT::Annuitair : VerloopT::Lineair;
        v.dekking.rente = anInvoer.annuiteit;
        verzekerden.push_back(v);
    };
    voegToe(anInvoer.geboorte1, anInvoer.rookt1, anInvoer.bedrag1, anInvoer.eind1);
    if (anInvoer.twee)
        voegToe(anInvoer.geboorte2, anInvoer.rookt2, anInvoer.bedrag2, anInvoer.eind2);
    for (const VerzekerdeT &v : verzekerden)
        if (std::floor(v.persoon.leeftijd) + maanden / 12.0 > 75) {
            uit.resultaat = 2;
            uit.melding = QStringLiteral("Demonstratie: de eindleeftijd is hoger dan 75 jaar.");
            return uit;
        }

    double niveau = 0;
    for (const VerzekerdeT &v : verzekerden)
        niveau += risicoJaarpremie(v.persoon, v.dekking, maanden);
    for (int m = 0; m < maanden; ++m) {
        double jaar = niveau;
        if (anInvoer.soort == 'E') {
            jaar = 0;
            for (const VerzekerdeT &v : verzekerden)
                jaar += sterftekans(v.persoon, v.persoon.leeftijd + m / 12) * dekkingInJaar(v.dekking, m / 12)
                        * (1 + kOpslag);
        }
        uit.premies[std::size_t(m)] = std::round(jaar / perJaar * 100) / 100;
    }
    return uit;
}

} // namespace si::asr
