#include "pages/results/scenario/ScenarioKolomUitleg.h"

#include "pages/results/scenario/ScenarioKeuzes.h"
#include "pages/support/MededelingenViewer.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFileInfo>

namespace ScenarioKolomUitleg {

QString anker(int aSoort) { return ScenarioKeuzes::anker(aSoort); }

QUrl adres(int aSoort, const QString &anIniMap, const QString &aIngebouwd)
{
    QUrl url;
    const QString geinstalleerd = anIniMap.isEmpty() ? QString() : QDir(anIniMap).filePath(kBestand);
    if (!geinstalleerd.isEmpty() && QFileInfo(geinstalleerd).isFile())
        url = QUrl::fromLocalFile(geinstalleerd);
    else if (aIngebouwd.startsWith(QLatin1Char(':')) && QFileInfo(aIngebouwd).isFile())
        url = QUrl(QStringLiteral("qrc") + aIngebouwd);
    else
        return {};
    const QString a = anker(aSoort);
    if (!a.isEmpty())
        url.setFragment(a);
    return url;
}

bool toon(int aSoort, const QString &anIniMap, TfrmMededelingen &aVenster,
          const std::function<void(TfrmMededelingen &)> &aToon, const QString &aIngebouwd)
{
    if (!aVenster.Navigeer(adres(aSoort, anIniMap, aIngebouwd))) {
        ShowMessageEx(kGeenHelp);
        return false;
    }
    aVenster.setWindowTitle(QStringLiteral("Uitleg van de kolommen"));
    aToon(aVenster);
    return true;
}

} // namespace ScenarioKolomUitleg
