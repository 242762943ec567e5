#include "shell/startup/Hoofdkantoren.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "products/productdb/ProductDb.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

std::unique_ptr<HoofdkantorenLijstT> &instantie()
{
    static std::unique_ptr<HoofdkantorenLijstT> lijst;
    return lijst;
}

QString programmaKeuze()
{
    KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
    KantoorDataT *kantoor = database ? database->getKantoor() : nullptr;
    return kantoor ? kantoor->HoofdkantorenKeuze.getValue() : QString();
}

} // namespace

HoofdkantorenLijstT &HoofdkantorenLijstT::getInstance()
{
    std::unique_ptr<HoofdkantorenLijstT> &lijst = instantie();
    if (!lijst) {
        auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
        try {
            QSqlDatabase database = ProductDb::instance().database();
            lijst = lees(database, programmaKeuze(), instellingen.getLayoutMaatschappijFolder(),
                         instellingen.getLayoutSpecialFolder());
        } catch (...) {
            // No product database: no head offices, an empty choice.
            TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("HoofdkantorenLijstT.getInstance"));
            lijst = std::make_unique<HoofdkantorenLijstT>();
        }
    }
    return *lijst;
}

void HoofdkantorenLijstT::vergeet() { instantie().reset(); }

std::unique_ptr<HoofdkantorenLijstT> HoofdkantorenLijstT::lees(QSqlDatabase &aDatabase, const QString &aKeuze,
                                                               const QString &aMaatschappijFolder,
                                                               const QString &aSpecialFolder)
{
    auto lijst = std::make_unique<HoofdkantorenLijstT>();
    if (!aDatabase.isOpen())
        return lijst;
    QSqlQuery query(aDatabase);
    if (!query.exec(QStringLiteral("select * from HK where not(NietTonen) order by HKnaam"))) {
        TDebug::Log(query.lastError().text(), QStringLiteral("HoofdkantorenLijstT.lees"));
        return lijst;
    }
    const QString reserve = QDir(aSpecialFolder).filePath(QStringLiteral("logo.png"));
    while (query.next()) {
        HoofdkantoorDataT hk;
        hk.naam = query.value(QStringLiteral("HKnaam")).toString();
        hk.tarvonaam = query.value(QStringLiteral("tarvonaam")).toString();
        hk.ipUrl = query.value(QStringLiteral("IPurl")).toString();
        hk.hkId = query.value(QStringLiteral("HKID")).toString();
        hk.warehouseId = query.value(QStringLiteral("WarehouseID")).toString();
        hk.moduleId = query.value(QStringLiteral("ModuleID")).toInt();
        if (hk.moduleId == 0)
            hk.moduleId = 9999;
        const QString logo = query.value(QStringLiteral("logo")).toString();
        const QString pad = QDir(QDir(aMaatschappijFolder).filePath(QStringLiteral("HK"))).filePath(logo);
        hk.logo = !logo.isEmpty() && QFileInfo(pad).isFile() ? pad : reserve;
        hk.gekozen = isGekozen(aKeuze, hk.moduleId);
        lijst->fHoofdkantoren << hk;
    }
    return lijst;
}

const HoofdkantoorDataT *HoofdkantorenLijstT::find(const QString &aHkId) const
{
    for (const HoofdkantoorDataT &hk : fHoofdkantoren)
        if (hk.hkId == aHkId)
            return &hk;
    return nullptr;
}

bool HoofdkantorenLijstT::isGekozen(const QString &aKeuze, int aModuleId)
{
    return aKeuze.contains(QLatin1Char('#') + QString::number(aModuleId) + QLatin1Char('#'));
}

QString HoofdkantorenLijstT::keuzeTekst(const QList<int> &someModules)
{
    QString tekst = QStringLiteral("#");
    for (int module : someModules)
        tekst += QString::number(module) + QLatin1Char('#');
    return tekst;
}
