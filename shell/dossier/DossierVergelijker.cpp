#include "shell/dossier/DossierVergelijker.h"

#include "reports/documents/comparison/VergelijkerHandler.h"
#include "reports/generator/advice/VergelijkingsGenerator.h"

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
        diensten.openDossier = [database = fDatabase](const QString &anId) {
            return OpenVergelijkDossier(database(), anId);
        };
    if (fUitvoerFolder)
        diensten.rapportUitvoerFolder = fUitvoerFolder;
    VergelijkerHandlerT handler(std::move(diensten));
    QString fout;
    handler.compareDossiers(aHypIds, aMap, aMotivatie, fout);
    // Stopped by the adviser: nothing to open, nothing to tell.
    if (fout.isEmpty() && fOpen && !handler.Uitvoerbestand.isEmpty())
        fOpen(handler.Uitvoerbestand);
    return fout;
}
