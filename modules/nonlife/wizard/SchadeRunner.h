#pragma once

// The entry of the rest of the program into the non-life module: the wizard
// of the non-life calculation that belongs to a mortgage dossier (opened, or
// made and filled from the dossier the first time), and its removal. A
// calculation belongs to a dossier through ConnectedHypotheekId; at most one
// is looked for, the first the database gives.

#include "modules/nonlife/wizard/SchadeWizardController.h"

#include <QString>

#include <functional>
#include <memory>

class BDEObjectTreeStorageT;
class HypotheekDatabaseT;
class NewDossierDataT;
class SchadeDatabaseT;

// How the premium is paid: the values of VerzTypeBetaling, or none.
enum SchadeBetaalwijzeT : int { sbGeen = -1, sbPremie = 0, sbKoopsom = 1 };

class SchadeRunnerT
{
public:
    // The program's databases and user unless given.
    SchadeRunnerT();
    SchadeRunnerT(HypotheekDatabaseT &aHypotheek, SchadeDatabaseT &aSchade, QString aGebruiker);

    // How the wizard is run; CreateView (modal) unless replaced.
    void SetDraai(std::function<void(SchadeWizardControllerT &)> aDraai) { fDraai = std::move(aDraai); }

    // Runs the wizard of the dossier's non-life calculation (an empty key: a
    // new stand-alone one). anOpenDossier is the dossier the caller holds
    // open (a situation page); without it the dossier is read and freed.
    void StartSchadeWizard(const QString &aHypotheekId, const QString &aCaption, int aBetaalwijze,
                           SchadeWizardControllerT::TerugmeldingT aTerugmelding,
                           NewDossierDataT *anOpenDossier = nullptr);
    // Fills a new calculation from the dossier (read by its
    // ConnectedHypotheekId when none is given) and saves it; nothing
    // without a dossier.
    void KopieerHypotheekNaarSchade(BDEObjectTreeStorageT &aSchade, const NewDossierDataT *aDossier);
    // Asks, then deletes the dossier's calculation. True when the adviser
    // said yes and none is left; false on no, an empty key, or a calculation
    // that could not be opened or removed (the reason is shown).
    bool VerwijderSchadeVerzekeringen(const QString &aHypotheekId);

    // A new key: a GUID without braces and dashes.
    static QString NieuwId();

private:
    std::unique_ptr<BDEObjectTreeStorageT> leesDossier(const QString &aHypotheekId);
    // The single premium of the browse window's start removed under the
    // dossier's lock; false when the adviser said no or the lock refused.
    bool verwijderKoopsom(const QString &aHypotheekId, NewDossierDataT *anOpenDossier);
    std::unique_ptr<BDEObjectTreeStorageT> nieuweSchade(const QString &aHypotheekId);

    HypotheekDatabaseT &fHypotheek;
    SchadeDatabaseT &fSchade;
    QString fGebruiker;
    std::function<void(SchadeWizardControllerT &)> fDraai;
};

// The routines with the program's databases.
void StartSchadeWizard(const QString &aHypotheekId, const QString &aCaption, int aBetaalwijze,
                       SchadeWizardControllerT::TerugmeldingT aTerugmelding, NewDossierDataT *anOpenDossier = nullptr);
bool VerwijderSchadeVerzekeringen(const QString &aHypotheekId);

// Installs the module into the situation pages' seam.
void InstalleerSchadeToegang();

namespace SchadeRunnerTeksten {
inline const QString kKoopsomAanwezigTitel = QStringLiteral("Koopsom variant reeds aanwezig");
inline const QString kKoopsomAanwezig =
    QStringLiteral("Er is al een koopsom voor deze hypotheek aangemaakt,\rwilt u deze koopsom uit de "
                   "hypotheekconstructie verwijderen?");
inline const QString kVerwijderen = QStringLiteral("Weet u zeker dat u de schadeverzekeringen wilt verwijderen?");
inline const QString kNietTeOpenen =
    QStringLiteral("De schadeberekening van deze hypotheek kon niet worden geopend en is niet verwijderd.");
inline const QString kNietVerwijderd = QStringLiteral("De schadeberekening is niet verwijderd: ");
} // namespace SchadeRunnerTeksten
