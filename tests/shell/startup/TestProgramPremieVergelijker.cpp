// The product comparer in the running program: the browse window's menu
// "Vergelijker" opens it, the term-life tab computes the shipped modules
// marked for the comparer into its grid, the print button hands the
// overview to the desktop, and the capital and bank-savings tabs compute the
// shipped products.

#include "core/platform/EnvironmentInstellingen.h"
#include "insurers/ModuleFamilies.h"
#include "model/databases/HypotheekDatabase.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/controller/BlackboxController.h"
#include "shell/browse/BrowseForm.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "tests/products/ProductDbTestSupport.h"
#include "tests/shell/startup/DesktopOpenRecorder.h"
#include "tools/productcomparer/Vergelijken.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>

#include "tests/shell/startup/BrowseVensterTest.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

class ProgramPremieVergelijker : public BrowseVensterTest
{
protected:
    void SetUp() override
    {
        // The shipped product database in a data folder of the test's own.
        ASSERT_TRUE(data.isValid());
        fPad.emplace(ProductDbInstallerT::install(data.path() + QStringLiteral("/")));
        // The program's product families on the installed database, as the
        // program's start builds them.
        BlackboxRegistryT registry;
        registry.registreerFamilies({&registreerAlleFamilies});
        controller = std::make_unique<BlackboxControllerT>(ProductDb::instance(), std::move(registry));
        producten = std::make_unique<PolisControllerOverrideT>(*controller);
        openBrowseVenster();
    }
    void TearDown() override
    {
        BrowseVensterTest::TearDown();
        producten.reset();
        fPad.reset();
    }

    QTemporaryDir data;
    std::optional<ScopedProductDbPadT> fPad;
    std::unique_ptr<BlackboxControllerT> controller;
    std::unique_ptr<PolisControllerOverrideT> producten;
};

TEST_F(ProgramPremieVergelijker, TheComparerComputesTheShippedTermLifeModulesAndPrintsThroughTheDesktop)
{
    QAction *action = form->action(QStringLiteral("Vergelijker"), QStringLiteral("Premievergelijker"));
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isEnabled());
    DesktopOpenRecorderT desktop;
    QTemporaryDir fotoMap;
    QStringList producten;
    QString titel;
    bool herladenVerborgen = false;
    bool foto = false;
    int kapitaal = 0;
    QStringList banken;
    ScopedFormRunnerT runner([&](QDialog &aDialoog) {
        auto *venster = qobject_cast<TfrmVergelijken *>(&aDialoog);
        if (!venster)
            return int(QDialog::Rejected);
        titel = venster->windowTitle();
        herladenVerborgen = venster->btnHerladen->isHidden();
        venster->show();
        venster->pgcVergelijken->setCurrentIndex(1);
        venster->btnBerekenRisicoNet->click();
        for (int r = 0; r < venster->cxRisVergGrid->rowCount(); ++r)
            producten << venster->cxRisVergGrid->item(r, 0)->text() + QStringLiteral(" | ")
                             + venster->cxRisVergGrid->item(r, 2)->text();
        venster->BtnPrintRisico->click();
        const QString pad = qEnvironmentVariable("TARVO_BROWSE_SCREENSHOT");
        foto = venster->grab().save(pad.isEmpty() ? fotoMap.filePath(QStringLiteral("vergelijker.png"))
                                                  : QString(pad).replace(QStringLiteral(".png"),
                                                                         QStringLiteral("-vergelijker.png")));
        // The capital tab over the shipped capital insurances.
        venster->pgcVergelijken->setCurrentIndex(2);
        venster->btnBerekeneKapitaal->click();
        kapitaal = venster->cxKapVerzGrid->topLevelItemCount();
        // The bank-savings tab over the shipped bank-savings loans.
        venster->pgcVergelijken->setCurrentIndex(5);
        venster->BtnBerekenBankSpaar->click();
        for (int r = 0; r < venster->cxBankSpaarGrid->rowCount(); ++r)
            banken << venster->cxBankSpaarGrid->item(r, 0)->text() + QStringLiteral(" | ")
                          + venster->cxBankSpaarGrid->item(r, 2)->text();
        if (!pad.isEmpty())
            venster->grab().save(QString(pad).replace(QStringLiteral(".png"), QStringLiteral("-banksparen.png")));
        if (!pad.isEmpty()) {
            venster->pgcVergelijken->setCurrentIndex(2);
            venster->grab().save(QString(pad).replace(QStringLiteral(".png"), QStringLiteral("-kapitaal.png")));
            venster->pgcVergelijken->setCurrentIndex(0);
            venster->grab().save(QString(pad).replace(QStringLiteral(".png"), QStringLiteral("-personen.png")));
        }
        venster->hide();
        return int(QDialog::Accepted);
    });
    action->trigger();
    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmVergelijken")});
    EXPECT_EQ(titel, QStringLiteral("Vergelijken van Verzekeringen en Beleggingsrekeningen"));
    EXPECT_TRUE(herladenVerborgen) << "no dossier row selected";
    ASSERT_FALSE(producten.isEmpty()) << "the shipped modules marked for the comparer";
    const bool metPremie = std::any_of(producten.begin(), producten.end(),
                                       [](const QString &p) { return p.contains(QStringLiteral("€")); });
    EXPECT_TRUE(metPremie) << producten.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(desktop.geopend.size(), 1);
    EXPECT_TRUE(desktop.geopend.front().toLocalFile().endsWith(QStringLiteral(".html")));
    EXPECT_TRUE(foto);
    EXPECT_GT(kapitaal, 0) << "the shipped capital insurances marked for the comparer";
    ASSERT_FALSE(banken.isEmpty()) << "the shipped bank-savings loans";
    const bool metStorting = std::any_of(banken.begin(), banken.end(),
                                         [](const QString &b) { return b.contains(QStringLiteral("€")); });
    EXPECT_TRUE(metStorting) << banken.join(QLatin1Char('\n')).toStdString();
}

} // namespace
