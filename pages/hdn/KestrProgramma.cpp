#include "pages/hdn/KestrProgramma.h"

#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "hdn/exchange/HDNBerichtOmgeving.h"
#include "hdn/exchange/documents/DAController.h"
#include "hdn/exchange/documents/KestrDbController.h"
#include "hdn/exchange/model/HDNStatusWijziging.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "pages/hdn/KestrBrowse.h"
#include "pages/hdn/KestrFormulier.h"
#include "ui/controls/TarvoShowMessage.h"
#include "persistence/BDEObjectStorage.h"

#include <QApplication>
#include <QDir>

namespace {

constexpr int kDocumentberichtKlaargezet = 99;

} // namespace

bool KestrProgrammaT::MaakEnVerstuurDA(BDEObjectTreeStorageT &aStorage)
{
    auto *dossier = dynamic_cast<NewDossierDataT *>(aStorage.getObject());
    if (!dossier)
        return false;
    KantoorDataT *kantoor = fDiensten.kantoor ? fDiensten.kantoor() : nullptr;
    DADocumentDienstenT documenten;
    documenten.soorten = fDiensten.soorten ? fDiensten.soorten
                                           : std::function<std::optional<DASoortenDocumentT>()>(
                                                 [] { return LeesDASoortenDocument(); });
    documenten.templates = kantoor ? &kantoor->getDAtemplates() : nullptr;
    documenten.openDocument = fDiensten.openDocument;

    DAControllerDienstenT diensten;
    if (kantoor)
        diensten.kantoor = {kantoor->HDNnummer.getValue(), kantoor->bedrijfsnaam.getValue(),
                            kantoor->HDNLiteMap.getValue()};
    else if (fDiensten.hdnMap)
        diensten.kantoor.hdnMap = fDiensten.hdnMap();
    diensten.uitvoerMap = fDiensten.uitvoerMap;
    diensten.soorten = documenten.soorten;
    diensten.formulier = [documenten](DAFormulierInvoerT &anInvoer) {
        return TfrmKestr::Execute(anInvoer.client, anInvoer.partner, anInvoer.toelichtingen,
                                  anInvoer.documentPaden, documenten, QApplication::activeWindow());
    };
    diensten.melding = [](const QString &aTekst) { MessageBoxEx(aTekst, QStringLiteral("Attentie"), MB_OK); };
    diensten.pakketNaam = KestrumPakketNaam();
    diensten.pakketVersie = KestrumPakketVersie();
    return DAControllerT(*dossier, std::move(diensten)).MaakDA();
}

bool KestrProgrammaT::ToonDAVerstuurDX(BDEObjectTreeStorageT &aStorage)
{
    auto *dossier = dynamic_cast<NewDossierDataT *>(aStorage.getObject());
    if (!dossier || !fDiensten.database || !fDiensten.hdnMap)
        return false;
    try {
        const QString hdnMap = fDiensten.hdnMap().trimmed();
        if (hdnMap.isEmpty())
            throw ETarvoError(QStringLiteral("De HDN-map van het kantoor is niet ingesteld."));
        const QString hypotheekId = dossier->HypotheekId.getValue();
        KestrBrowseDienstenT diensten;
        diensten.database = &fDiensten.database();
        diensten.dossierHDNMap = GetDossierHDNDir(fDiensten.uitvoerMap ? fDiensten.uitvoerMap() : QString(), hypotheekId);
        const QString outMap = HDNClientOutMap(QDir::cleanPath(hdnMap));
        if (TfrmKestrBrowse::Execute(hypotheekId, outMap, std::move(diensten), QApplication::activeWindow()))
            WijzigHDNStatus(*dossier, kDocumentberichtKlaargezet);
        return true;
    } catch (...) {
        TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("KestrProgrammaT.ToonDAVerstuurDX"));
        return false;
    }
}
