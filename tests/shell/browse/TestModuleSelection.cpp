// The lender and insurer selection: the check list from the module
// catalogue and "ModulesM.ini" / "ModulesV.ini", written only on OK.

#include "shell/browse/ModuleSelection.h"

#include "shell/browse/BrowseDialogs.h"
#include "shell/login/FormRunner.h"
#include "ui/framework/controls/TarvoShowMessage.h"

#include <QFile>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QList<ModuleCatalogusT::ModuleT> catalogus()
{
    // number, name, lender, insurer
    return {{1, QStringLiteral("Algemeen"), true, false},          {6, QStringLiteral("Basis"), true, true},
            {12, QStringLiteral("Kustlicht Bank"), true, false},    {40, QStringLiteral("Duinrand Leven"), false, true},
            {355, QStringLiteral("Intern"), true, false},           {77, QStringLiteral("Polderhypotheek"), true, true},
            {512, QStringLiteral("Nieuwe Geldgever"), true, false}};
}

struct Rij
{
    QString naam;
    bool aan;
};

QList<Rij> rijen(const TfrmMaatschappijSelectie &aVenster)
{
    QList<Rij> result;
    for (int i = 0; i < aVenster.list()->count(); ++i)
        result << Rij{aVenster.list()->item(i)->text(), aVenster.list()->item(i)->checkState() == Qt::Checked};
    return result;
}

QMap<QString, QString> leesSectie(const QString &aBestand)
{
    QSettings ini(aBestand, QSettings::IniFormat);
    QMap<QString, QString> waarden;
    EXPECT_EQ(ini.childGroups(), QStringList{QStringLiteral("Module")});
    ini.beginGroup(QStringLiteral("Module"));
    for (const QString &key : ini.childKeys())
        waarden.insert(key, ini.value(key).toString());
    return waarden;
}

} // namespace

TEST(ModuleSelection, AFreshInstallationShowsEveryModuleCheckedAndOkWritesOneForEach)
{
    QTemporaryDir map;
    ScriptedDialogServiceT dialogs;
    ModuleSelectionT keuze(ModuleSelectionT::SoortT::Geldverstrekkers, catalogus(), map.path());
    EXPECT_EQ(keuze.listedNumbers(), (QList<int>{12, 77, 512})) << "lenders without 1, 6 and 355";
    QStringList getoond;
    ScopedFormRunnerT runner([&](QDialog &aVenster) {
        auto &venster = static_cast<TfrmMaatschappijSelectie &>(aVenster);
        getoond << venster.windowTitle();
        for (const Rij &rij : rijen(venster))
            EXPECT_TRUE(rij.aan) << rij.naam.toStdString();
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(keuze.run(QStringLiteral("Tarvo")));
    EXPECT_EQ(getoond, QStringList{QStringLiteral("Geldverstrekker Selectie")});
    const QMap<QString, QString> expected{{"12", "1"}, {"77", "1"}, {"512", "1"}};
    EXPECT_EQ(leesSectie(map.filePath(QStringLiteral("ModulesM.ini"))), expected);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Om wijzigingen door te voeren, moet Tarvo opnieuw opgestart worden.")});
}

TEST(ModuleSelection, OnlyTheValueTwoShowsUncheckedAndUncheckedItemsAreWrittenAsTwo)
{
    QTemporaryDir map;
    {
        // Written in another case; 3 and 0 and text are not "switched off".
        QFile f(map.filePath(QStringLiteral("ModulesV.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[module]\n6=2\n40=3\n77=2\n");
    }
    ScriptedDialogServiceT dialogs;
    ModuleSelectionT keuze(ModuleSelectionT::SoortT::Verzekeraars, catalogus(), map.path());
    EXPECT_EQ(keuze.listedNumbers(), (QList<int>{40, 77})) << "insurers without 6";
    ScopedFormRunnerT runner([&](QDialog &aVenster) {
        auto &venster = static_cast<TfrmMaatschappijSelectie &>(aVenster);
        EXPECT_EQ(venster.windowTitle(), QStringLiteral("Verzekeraars Selectie"));
        const QList<Rij> lijst = rijen(venster);
        EXPECT_EQ(lijst.size(), 2);
        for (const Rij &rij : lijst)
            EXPECT_EQ(rij.aan, rij.naam == QStringLiteral("Duinrand Leven")) << rij.naam.toStdString();
        // The adviser switches the first one off as well.
        venster.list()->item(0)->setCheckState(Qt::Unchecked);
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(keuze.run(QStringLiteral("Tarvo")));
    const QMap<QString, QString> expected{{"40", "2"}, {"77", "2"}};
    EXPECT_EQ(leesSectie(map.filePath(QStringLiteral("ModulesV.ini"))), expected);
}

TEST(ModuleSelection, CancelWritesNothing)
{
    QTemporaryDir map;
    ScriptedDialogServiceT dialogs;
    ModuleSelectionT keuze(ModuleSelectionT::SoortT::Geldverstrekkers, catalogus(), map.path());
    ScopedFormRunnerT runner([&](QDialog &aVenster) {
        static_cast<TfrmMaatschappijSelectie &>(aVenster).list()->item(0)->setCheckState(Qt::Unchecked);
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(keuze.run(QStringLiteral("Tarvo")));
    EXPECT_FALSE(QFile::exists(map.filePath(QStringLiteral("ModulesM.ini"))));
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST(ModuleSelection, NumbersAboveTheStartRangeAreStoredAndShown)
{
    QTemporaryDir map;
    {
        QFile f(map.filePath(QStringLiteral("ModulesM.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Module]\n512=2\n");
    }
    ModuleSelectionT keuze(ModuleSelectionT::SoortT::Geldverstrekkers, catalogus(), map.path());
    TfrmMaatschappijSelectie venster(keuze.caption(), keuze.label());
    keuze.fill(venster);
    for (const Rij &rij : rijen(venster))
        EXPECT_EQ(rij.aan, rij.naam != QStringLiteral("Nieuwe Geldgever")) << rij.naam.toStdString();
    // The product layer reads 1 to 409 only at start.
    EXPECT_FALSE(ModuleSchakelaarsT::leesBestand(keuze.fileName()).contains(512));
}
