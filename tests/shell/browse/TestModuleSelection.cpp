// The lender and insurer selection: the check list from the module
// catalogue and "ModulesM.ini" / "ModulesV.ini", written only on OK; and the
// checks of the addresses the browse window opens.

#include "shell/browse/ModuleSelection.h"

#include "shell/browse/BrowseDialogs.h"
#include "shell/browse/BrowseLinks.h"
#include "shell/login/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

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

TEST(ModuleSelection, AnUnreadableCatalogueOpensNoWindowAndKeepsTheFile)
{
    QTemporaryDir map;
    {
        QFile f(map.filePath(QStringLiteral("ModulesM.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Module]\n12=2\n");
    }
    ScriptedDialogServiceT dialogs;
    int vensters = 0;
    ScopedFormRunnerT runner([&](QDialog &) {
        ++vensters;
        return int(QDialog::Accepted);
    });
    EXPECT_FALSE(ModuleSelectionT(ModuleSelectionT::SoortT::Geldverstrekkers, {}, map.path()).run(QStringLiteral("Tarvo")));
    EXPECT_EQ(vensters, 0);
    EXPECT_EQ(dialogs.count(), 1);
    EXPECT_EQ(ModuleSchakelaarsT::leesBestand(map.filePath(QStringLiteral("ModulesM.ini"))), QSet<int>{12});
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

// ---- the checks every opened address goes through (BrowseLinks) -----------------------------

TEST(BrowseLinks, OnlyAbsoluteHttpAndHttpsAddressesCountAsWebAddresses)
{
    const struct
    {
        const char *adres;
        bool web;
    } gevallen[] = {{"https://offerte.voorbeeld.nl/pad?x=1", true}, {"http://voorbeeld.nl", true},
                    {"HTTPS://VOORBEELD.NL/", true},            {"file:///etc/passwd", false},
                    {"javascript:alert(1)", false},             {"mailto:helpdesk@voorbeeld.nl", false},
                    {"voorbeeld.nl/pad", false},                {"https://", false},
                    {"", false},                                {"\\\\server\\share\\x.exe", false}};
    for (const auto &geval : gevallen)
        EXPECT_EQ(IsWebAddress(QString::fromUtf8(geval.adres)), geval.web) << geval.adres;
}

TEST(BrowseLinks, TheQuotationAddressFollowsTheFixedPattern)
{
    const SchadeKnopT &auto1 = SchadeKnoppen().at(0);
    EXPECT_EQ(SchadeKnopAdres(auto1, QStringLiteral("https://o.voorbeeld.nl//"), {}),
              QStringLiteral("https://o.voorbeeld.nl/internet/MaintainApplicationINTFM?tp=A443&dialoog=offerte&prod=VOW"
                             "&afspr=A443_VOW_X74299&logo=0&tfc=FFFFFF&tbc=113388&gfc=113388&qbc=FFFFFF&gbc=FFFFFF"
                             "&abc=FFFFFF&pbc=FFFFFF"));
    EXPECT_TRUE(SchadeKnopAdres(auto1, QString(), {}).isEmpty());
    EXPECT_EQ(SchadeKnopAdres(SchadeKnoppen().at(5), QStringLiteral("https://o.voorbeeld.nl"),
                              QStringLiteral("https://hulp.voorbeeld.nl/vragen")),
              QStringLiteral("https://hulp.voorbeeld.nl/vragen"));
}
