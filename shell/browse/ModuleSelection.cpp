#include "shell/browse/ModuleSelection.h"

#include "core/platform/Log.h"
#include "shell/browse/BrowseDialogs.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSettings>

#include <memory>

namespace {

const QString kSection = QStringLiteral("Module");

} // namespace

ModuleSelectionT::ModuleSelectionT(SoortT aSoort, QList<ModuleCatalogusT::ModuleT> aModules, QString aProgramFolder)
    : fSoort(aSoort), fModules(std::move(aModules)), fFolder(std::move(aProgramFolder))
{
}

QString ModuleSelectionT::caption() const
{
    return fSoort == SoortT::Geldverstrekkers ? QStringLiteral("Geldverstrekker Selectie")
                                              : QStringLiteral("Verzekeraars Selectie");
}

QString ModuleSelectionT::label() const
{
    return fSoort == SoortT::Geldverstrekkers ? QStringLiteral("Selecteer de geldverstrekkers die u wilt gebruiken")
                                              : QStringLiteral("Selecteer de verzekeraars die u wilt gebruiken");
}

QString ModuleSelectionT::fileName() const
{
    return QDir(fFolder).filePath(QString::fromLatin1(fSoort == SoortT::Geldverstrekkers
                                                          ? ModuleSchakelaarsT::kGeldverstrekkersBestand
                                                          : ModuleSchakelaarsT::kVerzekeraarsBestand));
}

bool ModuleSelectionT::listed(const ModuleCatalogusT::ModuleT &aModule) const
{
    if (aModule.nummer == 6)
        return false; // the general module is never switched off
    if (fSoort == SoortT::Geldverstrekkers)
        return aModule.geldverstrekker && aModule.nummer != 1 && aModule.nummer != 355;
    return aModule.verzekeraar;
}

QList<int> ModuleSelectionT::listedNumbers() const
{
    QList<int> numbers;
    for (const ModuleCatalogusT::ModuleT &module : fModules)
        if (listed(module))
            numbers << module.nummer;
    return numbers;
}

void ModuleSelectionT::fill(TfrmMaatschappijSelectie &aWindow) const
{
    // Only the value 2 switches a module off; a missing file, a missing key
    // or any other value leaves it checked. Every listed number is read,
    // also those above the range the product layer reads at start.
    std::unique_ptr<QSettings> file;
    if (QFileInfo::exists(fileName())) {
        file = std::make_unique<QSettings>(fileName(), QSettings::IniFormat);
        for (const QString &group : file->childGroups())
            if (group.compare(kSection, Qt::CaseInsensitive) == 0) {
                file->beginGroup(group);
                break;
            }
        if (file->group().isEmpty())
            file.reset();
    }
    for (const ModuleCatalogusT::ModuleT &module : fModules) {
        if (!listed(module))
            continue;
        bool uit = false;
        if (file) {
            bool ok = false;
            uit = file->value(QString::number(module.nummer)).toString().trimmed().toInt(&ok) == 2 && ok;
        }
        aWindow.addItem(module.naam, !uit, QString::number(module.nummer));
    }
}

bool ModuleSelectionT::write(const TfrmMaatschappijSelectie &aWindow) const
{
    QSettings file(fileName(), QSettings::IniFormat);
    // One section only, as "Module": an older spelling goes.
    for (const QString &group : file.childGroups())
        if (group.compare(kSection, Qt::CaseInsensitive) == 0)
            file.remove(group);
    file.beginGroup(kSection);
    const QListWidget *list = aWindow.list();
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *item = list->item(i);
        file.setValue(item->data(Qt::UserRole).toString(), item->checkState() == Qt::Checked ? 1 : 2);
    }
    file.endGroup();
    file.sync();
    return file.status() == QSettings::NoError;
}

bool ModuleSelectionT::run(const QString &anApplicationTitle, QWidget *aParent) const
{
    if (listedNumbers().isEmpty()) {
        MessageBoxEx(QStringLiteral("De lijst met maatschappijen kon niet worden gelezen; de keuze is niet gewijzigd."),
                     QStringLiteral("Fout"), MB_OK | MB_ICONERROR);
        return false;
    }
    TfrmMaatschappijSelectie window(caption(), label(), aParent);
    fill(window);
    if (window.execute() != QDialog::Accepted)
        return false;
    if (!write(window)) {
        TDebug::Log(QStringLiteral("Niet te schrijven: ") + fileName(), QStringLiteral("ModuleSelectionT.run"));
        MessageBoxEx(QStringLiteral("De keuze kon niet worden opgeslagen in ") + fileName() + QLatin1Char('.'),
                     QStringLiteral("Fout"), MB_OK | MB_ICONERROR);
        return false;
    }
    ShowMessageEx(QStringLiteral("Om wijzigingen door te voeren, moet ") + anApplicationTitle +
                  QStringLiteral(" opnieuw opgestart worden."));
    return true;
}
