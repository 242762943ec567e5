#include "pages/hdn/KestrProgramma.h"

#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "hdn/exchange/HDNBerichtOmgeving.h"
#include "hdn/exchange/documents/KestrDbController.h"
#include "hdn/exchange/model/HDNStatusWijziging.h"
#include "model/ModelDossier.h"
#include "pages/hdn/KestrBrowse.h"
#include "persistence/BDEObjectStorage.h"

#include <QApplication>
#include <QDir>

namespace {

constexpr int kDocumentberichtKlaargezet = 99;

} // namespace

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
