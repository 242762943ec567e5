#include "calculation/engine/Sterftetafel.h"

#include "calculation/engine/IniBestand.h"
#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"

#include <QMutex>
#include <QMutexLocker>
#include <cmath>
#include <map>

namespace {

const QString kIngebouwdeTafelMap = QStringLiteral(":/tarvo/etc/ini/");
const QString kTafelSectie = QStringLiteral("Sterftetafel");

// Empty when the survivors form a table.
QString gebrek(const std::vector<double> &aLevenden)
{
    if (aLevenden.empty())
        return QStringLiteral("de tafel heeft geen leeftijden");
    if (!(aLevenden.front() > 0.0) || !std::isfinite(aLevenden.front()))
        return QStringLiteral("het aantal levenden op leeftijd 0 is niet groter dan 0");
    for (std::size_t x = 1; x < aLevenden.size(); ++x) {
        const double l = aLevenden[x];
        if (!std::isfinite(l) || l < 0.0 || l > aLevenden[x - 1])
            return QStringLiteral("het aantal levenden op leeftijd %1 is negatief of groter dan op de leeftijd ervoor")
                .arg(x);
    }
    return {};
}

struct TafelsSingleton
{
    QMutex mutex;
    std::shared_ptr<const SterftetafelsT> instance;
    std::optional<QString> map; // set by herlaad; else the environment's
};

TafelsSingleton &tafelSingleton()
{
    static TafelsSingleton s;
    return s;
}

SterftetafelT ingebouwd(const QString &aNaam)
{
    QString fout;
    auto tafel = SterftetafelT::laad(kIngebouwdeTafelMap + aNaam, &fout);
    if (!tafel)
        throw ETarvoError(QStringLiteral("De ingebouwde sterftetafel %1 is onbruikbaar: %2").arg(aNaam, fout));
    return std::move(*tafel);
}

// The table of the ini folder's file of that name, else the built-in one.
SterftetafelT tafelUit(const QString &anIniMap, const QString &aNaam)
{
    const QString bestand = zoekBestand(anIniMap, aNaam);
    if (!bestand.isEmpty()) {
        QString fout;
        if (auto tafel = SterftetafelT::laad(bestand, &fout))
            return std::move(*tafel);
        TDebug::Log(QStringLiteral("%1 wordt niet gebruikt: %2").arg(bestand, fout), QStringLiteral("Sterftetafel"));
    }
    return ingebouwd(aNaam);
}

} // namespace

SterftetafelT::SterftetafelT(std::vector<double> aLevenden) : fLevenden(std::move(aLevenden))
{
    const QString fout = gebrek(fLevenden);
    if (!fout.isEmpty())
        throw ETarvoError(QStringLiteral("Ongeldige sterftetafel: %1").arg(fout));
}

std::optional<SterftetafelT> SterftetafelT::laad(const QString &aBestand, QString *aFout)
{
    auto meld = [aFout](const QString &aTekst) -> std::optional<SterftetafelT> {
        if (aFout)
            *aFout = aTekst;
        return std::nullopt;
    };
    IniBestandT ini;
    if (!ini.laad(aBestand))
        return meld(QStringLiteral("het bestand kan niet worden gelezen"));
    std::map<int, double> perLeeftijd;
    for (const QString &sleutel : ini.sleutels(kTafelSectie)) {
        bool ok = false;
        const int leeftijd = sleutel.toInt(&ok);
        const auto tekst = ini.lees(kTafelSectie, sleutel);
        const auto aantal = tekst ? leesIniGetal(*tekst) : std::nullopt;
        if (!ok || leeftijd < 0 || !aantal)
            return meld(QStringLiteral("regel \"%1\" is geen leeftijd met een aantal").arg(sleutel));
        if (!perLeeftijd.emplace(leeftijd, *aantal).second)
            return meld(QStringLiteral("leeftijd %1 staat er twee keer in").arg(leeftijd));
    }
    std::vector<double> levenden;
    for (const auto &[leeftijd, aantal] : perLeeftijd) {
        if (leeftijd != static_cast<int>(levenden.size()))
            return meld(QStringLiteral("leeftijd %1 ontbreekt").arg(levenden.size()));
        levenden.push_back(aantal);
    }
    const QString fout = gebrek(levenden);
    if (!fout.isEmpty())
        return meld(fout);
    return SterftetafelT(std::move(levenden));
}

double SterftetafelT::levenden(int aLeeftijd) const
{
    return bevat(aLeeftijd) ? fLevenden[static_cast<std::size_t>(aLeeftijd)] : 0.0;
}

double SterftetafelT::levensverwachting(int aLeeftijd) const
{
    const double l = levenden(aLeeftijd);
    if (l <= 0.0)
        return 0.0;
    double som = 0.0;
    for (int x = aLeeftijd + 1; x <= laatsteLeeftijd(); ++x)
        som += levenden(x);
    return som / l + 0.5;
}

// ---------------------------------------------------------------------------

GeslachtT geslachtUitWaarde(int aWaarde)
{
    return aWaarde == static_cast<int>(GeslachtT::Vrouw) ? GeslachtT::Vrouw : GeslachtT::Man;
}

const QString SterftetafelsT::kBestandUniseks = QStringLiteral("Sterftetafel.ini");
const QString SterftetafelsT::kBestandMan = QStringLiteral("SterftetafelMan.ini");
const QString SterftetafelsT::kBestandVrouw = QStringLiteral("SterftetafelVrouw.ini");

SterftetafelsT::SterftetafelsT(const QString &anIniMap)
    : fUniseks(tafelUit(anIniMap, kBestandUniseks)), fMan(tafelUit(anIniMap, kBestandMan)),
      fVrouw(tafelUit(anIniMap, kBestandVrouw))
{
}

SterftetafelsT::SterftetafelsT(SterftetafelT aUniseks, SterftetafelT aMan, SterftetafelT aVrouw)
    : fUniseks(std::move(aUniseks)), fMan(std::move(aMan)), fVrouw(std::move(aVrouw))
{
}

std::shared_ptr<const SterftetafelsT> SterftetafelsT::getInstance()
{
    TafelsSingleton &s = tafelSingleton();
    QMutexLocker lock(&s.mutex);
    if (!s.instance) {
        const QString map = s.map ? *s.map : EnvironmentInstellingenObjectT::getInstance().getIniFolder();
        s.instance = std::make_shared<const SterftetafelsT>(map);
    }
    return s.instance;
}

void SterftetafelsT::herlaad(const QString &anIniMap)
{
    auto tafels = std::make_shared<const SterftetafelsT>(anIniMap);
    TafelsSingleton &s = tafelSingleton();
    QMutexLocker lock(&s.mutex);
    s.map = anIniMap;
    s.instance = std::move(tafels);
}

void SterftetafelsT::installeer(SterftetafelsT aTafels)
{
    auto tafels = std::make_shared<const SterftetafelsT>(std::move(aTafels));
    TafelsSingleton &s = tafelSingleton();
    QMutexLocker lock(&s.mutex);
    s.instance = std::move(tafels);
}

void SterftetafelsT::vergeet()
{
    TafelsSingleton &s = tafelSingleton();
    QMutexLocker lock(&s.mutex);
    s.map.reset();
    s.instance.reset();
}
