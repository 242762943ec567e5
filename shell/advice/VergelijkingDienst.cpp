#include "shell/advice/VergelijkingDienst.h"

#include "reports/documents/comparison/VergelijkerHandler.h"
#include "reports/generator/advice/VergelijkingsGenerator.h"

decltype(NewDossierMainServicesT::vergelijk) ProgramVergelijking()
{
    return [](NewDossierDataT &aDossier, const QList<int> &anIndexes, const QString &aFolder, QString &anError) {
        VergelijkerDienstenT diensten;
        diensten.maakDocument = &MaakVergelijkingsDocument;
        VergelijkerHandlerT handler(std::move(diensten));
        handler.compareCalculations(aDossier, anIndexes, aFolder, int(anIndexes.size()), QString(), anError);
        return handler.Uitvoerbestand;
    };
}
