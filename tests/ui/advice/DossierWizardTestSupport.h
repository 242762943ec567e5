#pragma once

// Shared by the tests of the dossier-level wizards: a person dossier in a
// SQLite dossier database of its own, and a script that drives a modal
// wizard from inside its own modal loop, one step at a time, each step after
// the wizard's queued commands have run.

#include "model/ModelDossierLijst.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/HypotheekDatabasePersonen.h"
#include "persistence/BDEObjectStorage.h"
#include "persistence/QueryCache.h"
#include "ui/wizard/WizardController.h"
#include "ui/wizard/WizardView.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace dossier_wizard_test {

// A dossier database on a SQLite file of the test's own, its searches in
// the office "KANTOOR1".
class PersoonsDossiersT
{
public:
    PersoonsDossiersT()
    {
        HypotheekDatabaseT::registerClasses();
        TQueryCache::setDefaultReportFolder(QString());
        TCacheLog::setFileName(fFolder.filePath(QStringLiteral("cachelog.txt")));
        const QString file = fFolder.filePath(QStringLiteral("HypDatabase.db"));
        QFile empty(file);
        empty.open(QIODevice::WriteOnly);
        empty.close();
        fDatabase = std::make_unique<HypotheekDatabaseT>(DatabaseProfileT::sqliteFile(file));
        fDatabase->store().queryCache().setReportFolder(QString());
        fDatabase->directeVerbinding().queryCache().setReportFolder(QString());
        fDatabase->setZoekBereik(DossierZoekBereikT::voorGebruiker(QStringLiteral("kantoor1"), false));
    }
    ~PersoonsDossiersT()
    {
        fDatabase.reset();
        TCacheLog::setFileName(QString());
    }
    PersoonsDossiersT(const PersoonsDossiersT &) = delete;
    PersoonsDossiersT &operator=(const PersoonsDossiersT &) = delete;

    HypotheekDatabaseT &database() const { return *fDatabase; }
    // A layout folder with the logo and icon a wizard window loads.
    QString layoutMap() const
    {
        const QString map = fFolder.filePath(QStringLiteral("layout/"));
        QDir().mkpath(map);
        for (const char *naam : {"logo.bmp", "logo.ico"}) {
            const QString bestand = map + QString::fromLatin1(naam);
            if (QFileInfo::exists(bestand))
                continue;
            QImage logo(32, 32, QImage::Format_RGB32);
            logo.fill(Qt::darkBlue);
            logo.save(bestand, QFileInfo(bestand).suffix().toUpper().toLatin1().constData());
        }
        return map;
    }
    DossierDatabaseT personen() const { return DossierDatabaseT(*fDatabase); }
    std::unique_ptr<BDEObjectTreeStorageT> nieuw() const { return personen().newDossier(); }
    static DossierDataT &dossier(BDEObjectTreeStorageT &aStorage)
    {
        return static_cast<DossierDataT &>(*aStorage.getObject());
    }

private:
    QTemporaryDir fFolder;
    std::unique_ptr<HypotheekDatabaseT> fDatabase;
};

// Steps run from the modal loop of the wizard; the last step must close it.
// A step may end the loop (the close box): the next step then runs when the
// window is shown again.
class ModalScriptT
{
public:
    explicit ModalScriptT(WizardControllerT *aWizard = nullptr) : fWizard(aWizard) {}
    // The wizard whose commands are waited for (when it was not known yet).
    void setWizard(WizardControllerT *aWizard) { fWizard = aWizard; }
    ~ModalScriptT() { *fLevend = false; }
    ModalScriptT(const ModalScriptT &) = delete;
    ModalScriptT &operator=(const ModalScriptT &) = delete;

    ModalScriptT &step(std::function<void()> aStep)
    {
        fSteps.push_back(std::move(aStep));
        return *this;
    }
    // Schedules the steps and shows the wizard (returns when it has closed).
    void run(const std::function<void()> &aShow)
    {
        next();
        aShow();
        EXPECT_TRUE(fSteps.empty()) << fSteps.size() << " steps did not run";
        fSteps.clear();
    }
    // Runs the wizard's queued commands.
    void drain()
    {
        for (int guard = 0; guard < 2000 && fWizard && fWizard->PendingCommands() > 0; ++guard) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

private:
    void next()
    {
        std::shared_ptr<bool> levend = fLevend;
        // A real timer: the loop delivers the wizard's posted commands first.
        QTimer::singleShot(1, [this, levend] {
            if (!*levend)
                return;
            drain();
            if (fSteps.empty()) {
                // A script that left the window open would wait forever.
                if (fWizard && fWizard->View() && fWizard->View()->InModalLoop()) {
                    ADD_FAILURE() << "the script ended with the wizard still open";
                    fWizard->View()->EndModal(WizardViewT::kModalOk);
                }
                return;
            }
            const std::function<void()> stap = std::move(fSteps.front());
            fSteps.pop_front();
            stap();
            drain();
            next();
        });
    }

    QPointer<WizardControllerT> fWizard;
    std::deque<std::function<void()>> fSteps;
    std::shared_ptr<bool> fLevend = std::make_shared<bool>(true);
};

// The messages shown, without those about a logo the test's installation
// lacks.
inline QStringList zonderLogo(const QStringList &aTeksten)
{
    QStringList result;
    for (const QString &tekst : aTeksten)
        if (!tekst.contains(QStringLiteral("beschadigd")))
            result << tekst;
    return result;
}

} // namespace dossier_wizard_test
