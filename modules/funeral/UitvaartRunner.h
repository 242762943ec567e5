#pragma once

// The start of the funeral wizard for a dossier: from the browse window to
// advise and price a funeral insurance, and from the cover page as a cost
// calculator whose total goes back to that page. Before a window is made the
// client's basic data must be complete, and a funeral single premium the
// mortgage already finances must be removed (the adviser is asked).

#include "modules/funeral/UitvaartWizardController.h"

#include <QString>

#include <functional>

class BDEObjectTreeStorageT;
class HypotheekBerekeningItemDataT;
class NewDossierDataT;
class UitvaartDataT;

namespace UitvaartRunnerTeksten {
inline const QString kTitel = QStringLiteral("Uitvaart");
inline const QString kClientOnvolledig = QStringLiteral(
    "De Clientgegevens dienen eerst te worden gecompleteerd alvorens de uitvaartmodule kan worden gestart.");
inline const QString kReedsAanwezigTitel = QStringLiteral("Verzekering reeds aanwezig");
inline const QString kReedsAanwezig = QStringLiteral("Er is al een uitvaartverzekering voor deze hypotheek "
                                                     "aangemaakt,\rwilt u deze uit de hypotheekconstructie "
                                                     "verwijderen?");
inline const QString kBrowseStart = QStringLiteral("Uitvaartverzekering premie");
} // namespace UitvaartRunnerTeksten

class UitvaartStarterT
{
public:
    using DraaiT = std::function<void(UitvaartWizardControllerT &)>;
    // The wizard runs modally (CreateView) unless replaced.
    UitvaartStarterT();
    void SetDraai(DraaiT aDraai) { fDraai = std::move(aDraai); }

    // The start as the program does it; true when the wizard ran.
    bool Start(BDEObjectTreeStorageT &aStorage, const QString &aStartTekst, bool aCalculatorStart,
               bool aCalculator, UitvaartWizardControllerT::ResultaatT aResultaat, void *aData);

    // The dossier's current calculation; a dossier read from the database
    // has none chosen, and then its first counts. None without any.
    static HypotheekBerekeningItemDataT *huidigeBerekening(NewDossierDataT &aDossier);
    // Empties the cost choices and totals of a calculation; the premium
    // term and the to-age stay, the health answers become Nee.
    static void maakLeeg(UitvaartDataT &aBerekening);
    // The funeral single premium of the calculation's financing object
    // (the one getUitvaartKoopsom reads) := 0.
    static void wisUitvaartKoopsom(HypotheekBerekeningItemDataT &aBerekening);

private:
    DraaiT fDraai;
};

// The routine the browse window and the cover page call.
void StartUitvaartWizard(BDEObjectTreeStorageT &aStorage, const QString &aStartTekst, bool aCalculatorStart,
                         bool aCalculator, UitvaartWizardControllerT::ResultaatT aResultaat = {},
                         void *aData = nullptr);
