#include "shell/startup/PolisProvisieZoeker.h"

#include "analysis/factory/PolisVuller.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "pages/products/mixed/VrijeVerzekeringLijst.h"
#include "reports/generator/advice/GemVerzekeringVariabelen.h"

void installeerPolisProvisieZoeker()
{
    SetPolisProvisieZoeker([](const QString &aProductCode) {
        PolisProvisieT provisie = KantoorPolisProvisie(aProductCode);
        // Only the Flexx reads it. The office database is open by now (the
        // office source above uses it); without it there is no product.
        if (aProductCode != QLatin1String("TUUL"))
            return provisie;
        if (KantoorDatabaseT *db = KantoorDatabaseT::getInstance())
            if (const KantoorDataT *kantoor = db->getKantoor())
                provisie.goudseFlexxProductId = kantoor->DeGoudseFlexxProductID.getValue();
        return provisie;
    });
}

void installeerVrijeVerzekeraarBron()
{
    SetVrijeVerzekeraarNaamBron([](const QString &aProduktnaam) {
        return LijstVrijeVerzekeringenT::getInstance().getMaatschappijNaam(aProduktnaam);
    });
}
