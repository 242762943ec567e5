#include "standins/maximaal/MaximaalStandin.h"

#include "standins/core/SiTekst.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace si::maximaal {

namespace {

// The readable ratio tables as the product database ships them.
const char *const kNormTekst =
#include "si/Financieringslast2026.inc"
    ;

struct RatioTabelT
{
    std::vector<double> banden; // 13 bounds: 12 rate bands
    std::vector<std::pair<double, std::vector<double>>> rijen;
};

// The first table of the text ("Woonquote": below the state-pension age).
const RatioTabelT &ratioTabel()
{
    static const RatioTabelT theTabel = [] {
        RatioTabelT t;
        bool inTabel = false;
        for (const QString &ruw : QString::fromUtf8(kNormTekst).split(QLatin1Char('\n'))) {
            const QString regel = ruw.trimmed();
            if (regel.isEmpty() || regel.startsWith(QLatin1Char('#')))
                continue;
            const QStringList delen = regel.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (delen.front() == QLatin1String("tabel")) {
                if (inTabel)
                    break;
                inTabel = true;
                continue;
            }
            if (!inTabel)
                continue;
            if (delen.front() == QLatin1String("renteband")) {
                for (int i = 1; i < delen.size(); ++i)
                    t.banden.push_back(delen[i].toDouble());
                continue;
            }
            bool getal = false;
            const double vanaf = delen.front().toDouble(&getal);
            if (!getal)
                continue; // jaar, bron, status
            std::vector<double> percentages;
            for (int i = 1; i < delen.size(); ++i)
                percentages.push_back(delen[i].toDouble());
            t.rijen.emplace_back(vanaf, std::move(percentages));
        }
        return t;
    }();
    return theTabel;
}

QString antwoordBedrag(double aBedrag)
{
    return QString::number(std::max(0.0, aBedrag), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString element(const QString &aNaam, const QString &aWaarde)
{
    return QLatin1Char('<') + aNaam + QLatin1Char('>') + aWaarde + QStringLiteral("</") + aNaam + QLatin1Char('>');
}

std::optional<QString> storing(ScenarioT aScenario, const QString &aWortel)
{
    switch (aScenario) {
    case ScenarioT::Leeg: return QString();
    case ScenarioT::Ontbrekend: return element(aWortel, element(QStringLiteral("Versie"), QStringLiteral("Demonstratie")));
    case ScenarioT::TeLang: return element(aWortel, QString(5000, QLatin1Char('x')));
    default: return std::nullopt;
    }
}

} // namespace

double woonquote(double anInkomen, double aRente)
{
    const RatioTabelT &t = ratioTabel();
    if (t.rijen.empty() || t.banden.size() < 2)
        return 0;
    int band = 0;
    for (std::size_t i = 0; i + 1 < t.banden.size(); ++i)
        if (aRente > t.banden[i] && aRente <= t.banden[i + 1])
            band = int(i);
    if (aRente > t.banden.back())
        band = int(t.banden.size()) - 2;
    const std::vector<double> *rij = &t.rijen.front().second;
    for (const auto &[vanaf, percentages] : t.rijen)
        if (anInkomen >= vanaf)
            rij = &percentages;
    return band < int(rij->size()) ? (*rij)[std::size_t(band)] : 0.0;
}

double annuiteitLening(double aMaandlast, double aRente, int aMaanden)
{
    if (!(aMaandlast > 0) || aMaanden <= 0)
        return 0;
    const double i = aRente / 1200;
    if (i <= 0)
        return aMaandlast * aMaanden;
    return aMaandlast * (1 - std::pow(1 + i, -aMaanden)) / i;
}

QString berekenWUH(const QString &anInvoer, ScenarioT aScenario)
{
    const QString wortel = QStringLiteral("CSUitvoer");
    if (const std::optional<QString> anders = storing(aScenario, wortel))
        return *anders;
    auto antwoord = [&](int aCode, double aMaximum) {
        return element(wortel, element(QStringLiteral("RetCode"), QString::number(aCode)) +
                                   element(QStringLiteral("BdrMaxHyp"), antwoordBedrag(aMaximum)) +
                                   element(QStringLiteral("Versie"), QStringLiteral("Demonstratie 2026")));
    };
    if (aScenario == ScenarioT::Weigering)
        return antwoord(7, 0);
    const std::optional<XmlKnoopT> invoer = XmlKnoopT::lees(anInvoer);
    if (!invoer || invoer->naam != QLatin1String("CSInvoer"))
        return antwoord(7, 0);
    const int gezin = invoer->geheel(QStringLiteral("GezSit"));
    const bool partner = invoer->kind(QStringLiteral("Partner")) != nullptr;
    if (gezin < 1 || gezin > 3 || partner != (gezin > 1))
        return antwoord(1, 0);
    if (invoer->geheel(QStringLiteral("Aanvrager/xLft")) <= 0)
        return antwoord(2, 0);
    if (invoer->getal(QStringLiteral("Aanvrager/BdrInkBrt")) <= 0)
        return antwoord(3, 0);
    if (partner && invoer->geheel(QStringLiteral("Partner/xLft")) <= 0)
        return antwoord(4, 0);
    if (gezin == 3 && invoer->getal(QStringLiteral("Partner/BdrInkBrt")) <= 0)
        return antwoord(5, 0);

    double inkomen = 0;
    double lasten = 0;
    for (const QString &wie : {QStringLiteral("Aanvrager"), QStringLiteral("Partner")}) {
        inkomen += invoer->getal(wie + QStringLiteral("/BdrInkBrt")) - invoer->getal(wie + QStringLiteral("/BdrLstAftr"));
        lasten += invoer->getal(wie + QStringLiteral("/BdrLstOvr"));
    }
    const double rente = invoer->getal(QStringLiteral("iLen"));
    double maximum = annuiteitLening((inkomen * woonquote(inkomen, rente) / 100 - lasten) / 12, rente, 360);
    const double executiewaarde = invoer->getal(QStringLiteral("BdrEW"));
    if (executiewaarde > 0)
        maximum = std::min(maximum, 1.25 * executiewaarde);
    return antwoord(0, maximum);
}

QString berekenNN(const QString &anInvoer, ScenarioT aScenario)
{
    const QString wortel = QStringLiteral("TNNMaxOutput");
    if (const std::optional<QString> anders = storing(aScenario, wortel))
        return *anders;
    auto antwoord = [&](int aCode, double aWoonlast, double aPensioen) {
        return element(wortel, element(QStringLiteral("RetCode"), QString::number(aCode)) +
                                   element(QStringLiteral("MaxHypotheekWL"), antwoordBedrag(aWoonlast)) +
                                   element(QStringLiteral("MaxHypotheek"), antwoordBedrag(aPensioen)) +
                                   element(QStringLiteral("Versie"), QStringLiteral("Demonstratie 2026")));
    };
    if (aScenario == ScenarioT::Weigering)
        return antwoord(1, 0, 0);
    const std::optional<XmlKnoopT> invoer = XmlKnoopT::lees(anInvoer);
    if (!invoer || invoer->naam != QLatin1String("TNNMaxInput"))
        return antwoord(1, 0, 0);
    const double inkomen =
        invoer->getal(QStringLiteral("Aanvrager/JaarInkomen")) + invoer->getal(QStringLiteral("Partner/JaarInkomen"));
    const double pensioen = invoer->getal(QStringLiteral("Aanvrager/PensioenInkomen")) +
                            invoer->getal(QStringLiteral("Partner/PensioenInkomen"));
    const double lasten = invoer->getal(QStringLiteral("OverigeLasten")) + invoer->getal(QStringLiteral("BdrPrmStrt"));
    const double rente = invoer->getal(QStringLiteral("ToetsRente"));
    const int looptijd = invoer->geheel(QStringLiteral("Looptijd"));
    const int maanden = (looptijd > 0 ? looptijd : 30) * 12;
    auto maximum = [&](double anInkomen) {
        return annuiteitLening((anInkomen * woonquote(anInkomen, rente) / 100 - lasten) / 12, rente, maanden);
    };
    return antwoord(inkomen < 30000 ? -1 : 0, maximum(inkomen), maximum(pensioen));
}

} // namespace si::maximaal
