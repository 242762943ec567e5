#include "calculation/maximum/NormWaarden.h"

#include "calculation/maximum/MaximaalProductDb.h"
#include "core/base/Numbers.h"
#include "core/platform/Log.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

// The shipped product data is a resource of the product library; a value
// asked for while the program's statics are still being made (before that
// library's own registration ran) must find it too. Outside any namespace,
// as the resource's registration function is.
static void laadVerscheepteData()
{
    Q_INIT_RESOURCE(productdb);
}

namespace NormWaarde {

namespace {

struct StandaardT
{
    int id;
    double waarde;
};

// The defaults of the values the shipped product data does not hold (the
// lenders' own discounts and switches, the ratio's surcharge band). A value
// the shipped data holds is read from it and never repeated here, so a norm
// of the year cannot be left behind in the code when the data moves on.
constexpr StandaardT kStandaarden[] = {
    {GrensZelfverklaard1, 500000},
    {GrensZelfverklaard2, 500000},
    {PercentageZelfverklaard1, 70},
    {PercentageZelfverklaard2, 90},
    {OpslagZelfverklaard1, 0.15},
    {OpslagZelfverklaard2, 0.6},
    {ActieTijdelijkeKorting, 0},
    {KortingNieuwbouw128, 0.2},
    {ActieNieuwbouwNN, 0},
    {KortingNieuwbouwNN, 0.2},
    {CorrectieNieuwbouwNN, 0.4},
    {Actie13, 0},
    {KortingNieuwbouwpakket, 0.3},
    {KortingStarterspakket, 0.3},
    {KortingExtrapakket, 0.2},
    {KortingVoordeelPlus, 0.1},
    {OpslagDagrente18, 0},
    {OpslagDalrente18, 0.2},
    {ActieDoorstromersNN, 0},
    {Opslag167, 0.2},
    {ActieNHGDeltaLloyd, 0},
    {Opslag283, 0.2},
    {GeenAdviseurskorting128, 1},
    {AfzienBetaalrekening272, 0.25},
    {DeelOverdrachtsbelasting, 0},
    {LooptijdOpslag167, 3},
    {ActieRente60Dagen, 0},
    {ActieRente60DagenOpslag, 0},
    {MaxEnergiebesparingING, 8000},
    {InkomensgrensEnergie, 0},
    {WoonquoteBandBoven, 30000},
    {WoonquoteBandOnder, 19500},
};

// The numbered values of the shipped product data, read once from the SQL
// text the product database is built from.
const QHash<int, double> &verscheepteWaarden()
{
    static const QHash<int, double> theWaarden = [] {
        QHash<int, double> waarden;
        laadVerscheepteData();
        QFile bestand(QStringLiteral(":/productdb/productdb.sql"));
        if (!bestand.open(QIODevice::ReadOnly)) {
            TDebug::Log(QStringLiteral("De meegeleverde productgegevens zijn niet te lezen; "
                                       "normwaarden zonder rij in de productdatabase tellen als 0."),
                        QStringLiteral("NormWaarden"));
            return waarden;
        }
        static const QRegularExpression rij(QStringLiteral(
            R"(INSERT\s+INTO\s+WaardenAllerlei\s+VALUES\s*\(\s*(\d+)\s*,\s*([-+0-9.eE]+)\s*,)"));
        const QString tekst = QString::fromUtf8(bestand.readAll());
        for (auto treffers = rij.globalMatch(tekst); treffers.hasNext();) {
            const QRegularExpressionMatch m = treffers.next();
            waarden.insert(m.captured(1).toInt(), m.captured(2).toDouble());
        }
        return waarden;
    }();
    return theWaarden;
}

// A missing row is said once per value in the log, with what was used.
void meldStandaard(int anId, double aWaarde)
{
    static QMutex theLock;
    static QSet<int> theGemeld;
    {
        QMutexLocker locker(&theLock);
        if (theGemeld.contains(anId))
            return;
        theGemeld.insert(anId);
    }
    TDebug::Log(QStringLiteral("De productdatabase mist normwaarde %1; de standaardwaarde %2 (uit de "
                               "meegeleverde productgegevens waar die haar hebben) wordt gebruikt. "
                               "Werk de productdatabase bij.")
                    .arg(anId)
                    .arg(aWaarde),
                QStringLiteral("NormWaarden"));
}

} // namespace

double Standaard(int anId)
{
    const QHash<int, double> &verscheept = verscheepteWaarden();
    if (const auto it = verscheept.constFind(anId); it != verscheept.constEnd())
        return it.value();
    for (const StandaardT &s : kStandaarden)
        if (s.id == anId)
            return s.waarde;
    return 0;
}

double Lees(MaximaalProductDbT &aDb, int anId)
{
    const double waarde = aDb.waarde(anId, std::numeric_limits<double>::quiet_NaN());
    if (!std::isnan(waarde))
        return waarde;
    const double standaard = Standaard(anId);
    meldStandaard(anId, standaard);
    return standaard;
}

int LeesInt(MaximaalProductDbT &aDb, int anId)
{
    const double afgerond = RoundHalfEven(Lees(aDb, anId));
    if (!std::isfinite(afgerond) || std::fabs(afgerond) > std::numeric_limits<int>::max())
        return int(RoundHalfEven(Standaard(anId)));
    return int(afgerond);
}

double LeengrensOpWaarde(double aWaarde, double anEnergieBesteed, double aMarge, double aMargeEnergie)
{
    const double metMarge = (1 + aMarge) * aWaarde;
    if (!(anEnergieBesteed > 0))
        return metMarge;
    const double energie = std::min(anEnergieBesteed, aMargeEnergie * aWaarde);
    return std::max(metMarge, aWaarde + energie);
}

double LeengrensOpWaarde(MaximaalProductDbT &aDb, double aWaarde, double anEnergieBesteed)
{
    return LeengrensOpWaarde(aWaarde, anEnergieBesteed, Lees(aDb, MargeBovenMarktwaarde),
                             Lees(aDb, MargeEnergiebesparend));
}

double NHGKostengrensMetEnergie(double anEnergieBesteed, double aKostengrens, double aKostengrensEnergie)
{
    if (!(anEnergieBesteed > 0))
        return aKostengrens;
    return std::max(aKostengrens, std::min(aKostengrens + anEnergieBesteed, aKostengrensEnergie));
}

double NHGKostengrensMetEnergie(MaximaalProductDbT &aDb, double anEnergieBesteed)
{
    return NHGKostengrensMetEnergie(anEnergieBesteed, Lees(aDb, KostengrensNHG),
                                    Lees(aDb, KostengrensNHGEnergiebesparend));
}

} // namespace NormWaarde
