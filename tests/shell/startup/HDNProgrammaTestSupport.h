#pragma once

// The running program with the office's HDN settings pointing at a
// temporary HDN folder (with its in and out folders), a fixed clock and
// scripted dialogs. The office record is the installation's one: the test
// gets its own office name, so the dossiers other tests count are not
// touched, and the record gets its settings back afterwards.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "hdn/exchange/incoming/HDNCommunicatieProgramma.h"
#include "model/ModelKantoor.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/KantoorDatabase.h"
#include "shell/startup/DemonstratieHDN.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "ui/controls/TarvoShowMessage.h"

#include "tests/shell/startup/ProgramProductlaag.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

class HDNProgrammaTest : public ::testing::Test
{
protected:
    HDNProgrammaTest(QString aKantoor, const QDateTime &aNu)
        : fKantoor(std::move(aKantoor)), fKlok(DateTimeFromQDateTime(aNu))
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(fDir.isValid());
        // The exchange reads lenders and products through the program's
        // controller, which must not be built before the program's start-up.
        ASSERT_TRUE(startProductlaagVanHetProgramma());
        // The office record is the one the program's first start makes, as
        // the walks after this test in the same program find it, not one
        // this test makes first and leaves without the demonstration folder.
        ZorgVoorDemonstratieHDN();
        KantoorDatabaseT::releaseInstance();
        // A walk before this test may have used the program's exchange with
        // the demonstration folders: this test's folders are read afresh.
        VergeetProgramHDNCommunicatie();
        auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
        instellingen.setGebruikersnaam(QStringLiteral("Jan"));
        instellingen.setKantoornaam(fKantoor);
        fIntroNietMeerTonen = instellingen.getIntoNietMeerTonen();
        instellingen.setIntoNietMeerTonen(true);
        KantoorDatabaseT *kantoren = KantoorDatabaseT::getInstance();
        ASSERT_NE(kantoren, nullptr);
        KantoorDataT *kantoor = kantoren->getKantoorData();
        ASSERT_NE(kantoor, nullptr);
        fVorig = {kantoor->HDNLiteMap.getValue(), kantoor->HDNIndirMap.getValue(), kantoor->HDNnummer.getValue(),
                  kantoor->bedrijfsnaam.getValue()};
        QDir().mkpath(QDir(hdnMap()).filePath(QStringLiteral("outdir")));
        QDir().mkpath(indir());
        kantoor->HDNLiteMap.setValue(hdnMap());
        kantoor->HDNIndirMap.setValue(hdnMap());
        kantoor->HDNnummer.setValue(QStringLiteral("123456"));
        kantoor->bedrijfsnaam.setValue(QStringLiteral("Adviesbureau De Toekomst"));
        kantoren->saveKantoor();
    }
    void TearDown() override
    {
        TopLevelControllerManagerT::getInstance().clear();
        QCoreApplication::processEvents();
        // The program's exchange accepted this test's folders and servers.
        VergeetProgramHDNCommunicatie();
        HypotheekDatabaseT::releaseInstance();
        if (KantoorDatabaseT *kantoren = KantoorDatabaseT::getInstance())
            if (KantoorDataT *kantoor = kantoren->getKantoorData()) {
                kantoor->HDNLiteMap.setValue(fVorig[0]);
                kantoor->HDNIndirMap.setValue(fVorig[1]);
                kantoor->HDNnummer.setValue(fVorig[2]);
                kantoor->bedrijfsnaam.setValue(fVorig[3]);
                kantoren->saveKantoor();
            }
        KantoorDatabaseT::releaseInstance();
        auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
        instellingen.setIntoNietMeerTonen(fIntroNietMeerTonen);
        // What the exchange saved in the installation's dossier folders.
        for (const QString &id : fDossiers)
            if (!id.isEmpty())
                QDir(QDir(instellingen.getRapportUitvoerFolder()).filePath(id)).removeRecursively();
    }

    QString hdnMap() const { return fDir.filePath(QStringLiteral("hdn")); }
    QString indir() const { return QDir(hdnMap()).filePath(QStringLiteral("indir")); }

    // A dossier of the office with one calculation in HDN status aStatus.
    QString hdnDossier(const QString &aNaam, int aStatus)
    {
        auto storage = HypotheekDatabaseT::getInstance().newDossier();
        auto &d = static_cast<NewDossierDataT &>(*storage->getObject());
        d.initialiseNew(false, fKantoor);
        NewDossierDataT::initialiseBerekening(d.Scenarios.addNew());
        d.BrowseOnlyNaamClient.setValue(aNaam);
        d.BrowseOnlyOmschrijving.setValue(QStringLiteral("Aankoop via HDN"));
        d.Status.getStatus().statusHDN.getStatusHDN().HDNStatus.setValue(aStatus);
        d.HDNStatus.setValue(aStatus);
        storage->save();
        fDossiers << d.HypotheekId.getValue();
        return d.HypotheekId.getValue();
    }

    QString fKantoor;
    QTemporaryDir fDir;
    bool fIntroNietMeerTonen = false;
    std::array<QString, 4> fVorig;
    QStringList fDossiers;
    ScopedClockOverrideT fKlok;
    ScriptedDialogServiceT dialogs;
};
