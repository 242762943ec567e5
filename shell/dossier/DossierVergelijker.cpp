#include "shell/dossier/DossierVergelijker.h"

#include "model/ModelDossier.h"
#include "model/databases/HypotheekDatabase.h"
#include "persistence/BDEObjectStorage.h"
#include "reports/documents/comparison/VergelijkerHandler.h"
#include "reports/generator/advice/VergelijkingsGenerator.h"

namespace {

// A calculation read for the comparison; its storage goes with it.
class VensterGeopendDossierT : public GeopendDossierT
{
public:
    explicit VensterGeopendDossierT(std::unique_ptr<BDEObjectTreeStorageT> anOpslag) : fOpslag(std::move(anOpslag)) {}
    NewDossierDataT *dossier() const override { return dynamic_cast<NewDossierDataT *>(fOpslag->getObject()); }

private:
    std::unique_ptr<BDEObjectTreeStorageT> fOpslag;
};

} // namespace

DossierVergelijkerT::DossierVergelijkerT(std::function<HypotheekDatabaseT &()> aDatabase,
                                         std::function<QString()> anUitvoerFolder,
                                         std::function<void(const QString &)> anOpen)
    : fDatabase(std::move(aDatabase)), fUitvoerFolder(std::move(anUitvoerFolder)), fOpen(std::move(anOpen))
{
}

QString DossierVergelijkerT::generate(const QStringList &aHypIds, const QString &aMap, const QString &aMotivatie,
                                      int)
{
    VergelijkerDienstenT diensten;
    diensten.maakDocument = &MaakVergelijkingsDocument;
    if (fDatabase)
        diensten.openDossier = [database = fDatabase](const QString &anId) -> std::unique_ptr<GeopendDossierT> {
            std::unique_ptr<BDEObjectTreeStorageT> opslag = database().openDossier(anId);
            if (!opslag)
                return nullptr;
            return std::make_unique<VensterGeopendDossierT>(std::move(opslag));
        };
    if (fUitvoerFolder)
        diensten.rapportUitvoerFolder = fUitvoerFolder;
    VergelijkerHandlerT handler(std::move(diensten));
    QString fout;
    handler.compareDossiers(aHypIds, aMap, aMotivatie, fout);
    if (fout.isEmpty() && fOpen)
        fOpen(handler.Uitvoerbestand);
    return fout;
}
