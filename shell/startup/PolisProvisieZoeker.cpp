#include "shell/startup/PolisProvisieZoeker.h"

#include "analysis/factory/PolisVuller.h"
#include "insurers/goudse/GoudseFlexxVermogensplan.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "pages/products/mixed/VrijeVerzekeringLijst.h"
#include "reports/generator/advice/GemVerzekeringVariabelen.h"
#include "reports/generator/advice/GoudseFlexxVariabelen.h"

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

void installeerFlexxKostenBron()
{
    SetFlexxKostenBron([](const VerzekeringBlackboxT &aModule) -> std::optional<FlexxKostenT> {
        const auto *flexx = dynamic_cast<const GoudseFlexxVermogensplanBBT *>(&aModule);
        if (flexx == nullptr)
            return std::nullopt;
        using G = GoudseFlexxVermogensplanBBT;
        const auto &k = flexx->KostenFiguren;
        FlexxKostenT r;
        r.sumRenCost = k[G::sumRenCost];
        r.sumInitComm = k[G::sumInitComm];
        r.sumRenComm = k[G::sumRenComm];
        r.sumInitCost_Temp = k[G::sumInitCost_Temp];
        r.sumInitCost = k[G::sumInitCost];
        r.sumRenCost_M1 = k[G::sumRenCost_M1];
        r.sumInitComm_M1 = k[G::sumInitComm_M1];
        r.sumRenComm_M1 = k[G::sumRenComm_M1];
        r.sumInitCost_Temp_M1 = k[G::sumInitCost_Temp_M1];
        r.riskPremLife_M1 = k[G::riskPremLife_M1];
        r.wopPrem_M1 = k[G::wopPrem_M1];
        r.inspComm_M1 = k[G::inspComm_M1];
        r.allInCostRate = k[G::allInCostRate];
        return r;
    });
}
