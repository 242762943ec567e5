#pragma once

// The program's browse window on an empty dossier database, opened as the
// start-up opens it after the adviser "Jan" of office 12 logged in; closed
// with every window the test left open. A base of the walks that look at
// the browse window itself.

#include "core/platform/EnvironmentInstellingen.h"
#include "model/databases/HypotheekDatabase.h"
#include "shell/browse/BrowseForm.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QTest>

#include <gtest/gtest.h>

class BrowseVensterTest : public ::testing::Test
{
protected:
    void openBrowseVenster()
    {
        auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
        instellingen.setGebruikersnaam(QStringLiteral("Jan"));
        instellingen.setKantoornaam(QStringLiteral("12"));
        services.openDossierDatabase();
        services.openBrowse(std::nullopt);
        browse = dynamic_cast<DossierBrowseControllerT *>(services.browseController());
        ASSERT_NE(browse, nullptr);
        form = browse->form();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    void SetUp() override { openBrowseVenster(); }
    void TearDown() override
    {
        TopLevelControllerManagerT::getInstance().clear();
        QTest::qWait(10);
        HypotheekDatabaseT::releaseInstance();
    }

    ScriptedDialogServiceT dialogs;
    DefaultStartupServicesT services;
    DossierBrowseControllerT *browse = nullptr;
    TbrowseForm *form = nullptr;
};
