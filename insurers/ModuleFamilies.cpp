#include "products/modules/ModuleFamilies.h"

#include "products/controller/BlackboxRegistry.h"
#include "products/modules/aegon/AegonFamilie.h"
#include "products/modules/argenta/Argenta.h"
#include "products/modules/blg/BLGFamilie.h"
#include "products/modules/bouwfonds/BouwfondsFamilie.h"
#include "products/modules/cordares/CordaresFamilie.h"
#include "products/modules/deltalloyd/DeltaLloydFamilie.h"
#include "products/modules/dela/DelaDlpWs.h"
#include "products/modules/direktbank/Direktbank.h"
#include "products/modules/falcon/FalconBase.h"
#include "products/modules/florius/FloriusFamilie.h"
#include "products/modules/nn/NNBase.h"
#include "products/modules/onderlinge/OnderlingeLeden.h"
#include "products/modules/reaal/ReaalBase.h"
#include "products/modules/generic/GeneriekeFamilie.h"
#include "products/modules/sns/SNS.h"
#include "products/modules/woonfonds/Woonfonds.h"
#include "products/modules/westland/WUHbase.h"
#include "products/modules/leidsche/LeidscheBase.h"
#include "products/modules/cardif/CardifExternePolis.h"
#include "products/modules/avero/AveroAchmeaLeden.h"
#include "products/modules/goudse/GoudseSpaarSlim.h"
#include "products/modules/brandnewday/BrandNewDay.h"
#include "products/modules/legalgeneral/LegalGeneral.h"
#include "products/modules/europelife/EuropeLifeSpaar.h"
#include "products/modules/taf/TAFRisico.h"
#include "products/modules/winterthur/WinterthurBase.h"
#include "products/modules/zwitserleven/ZLspaar.h"
#include "products/modules/dbv/DBVRisico.h"
#include "products/modules/erasmus/ErasmusRisico.h"
#include "products/modules/callas/CallasRisico.h"
#include "products/modules/cardif/CardifRisico.h"
#include "products/modules/argenta/ArgentaORV.h"
#include "products/modules/asr/FortisASRBase.h"
#include "products/modules/generic/BankSpaarLeden.h"
#include "products/modules/ing/INGbase.h"
#include "products/modules/klaverblad/KlaverbladORV.h"
#include "products/modules/universalleven/UniversalLeven.h"
#include "products/modules/allianz/AllianzKernFamilie.h"
#include "products/modules/deltalloyd/DeltaLloydItm.h"
#include "products/modules/abnamro/AbnAmroLeden.h"
#include "products/modules/axa/AxaBase.h"
#include "products/modules/dazure/Dazure.h"
#include "products/modules/moneyou/MoneYou.h"
#include "products/modules/universalleven/ULRisico.h"
#include "products/modules/mgm/MGMProfitsPlan.h"
#include "products/modules/generali/GeneraliFamilie.h"
#include "products/modules/tielutrecht/TielUtrechtProducten.h"
#include "products/modules/zwitserleven/ZLBibliotheekFamilie.h"

// The one list of families: a new family adds its registration function
// here, and the registry sweep test checks each of its codes.
void registreerAlleFamilies(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreerFamilies({
        &registreerVrijeInvoer, // the placeholders for existing products
        &registreerGeneriekeFamilie,
        &registreerAegonFamilie,
        &registreerDeltaLloydFamilie,
        &registreerDelaFamilie,
        &registreerFloriusFamilie,
        &registreerBLGFamilie,
        &registreerBouwfondsFamilie,
        &registreerCordaresFamilie,
        &registreerDirektbankFamilie,
        &registreerSNSFamilie,
        &registreerWoonfondsFamilie,
        &registreerArgentaFamilie,
        &registreerReaalFamilie,
        &registreerNNFamilie,
        &registreerOnderlingeFamilie,
        &registreerWestlandFamilie,
        &registreerLeidscheFamilie,
        &registreerCardifFamilie,
        &registreerAveroFamilie,
        &registreerGoudseFamilie,
        &registreerBrandNewDayFamilie,
        &registreerLegalGeneralFamilie,
        &registreerEuropeLifeFamilie,
        &registreerFalconFamilie,
        &registreerTAFFamilie,
        &registreerWinterthurFamilie,
        &registreerZwitserlevenFamilie,
        &registreerDBVFamilie,
        &registreerErasmusFamilie,
        &registreerCallasFamilie,
        &registreerCardifRisicoFamilie,
        &registreerArgentaORVFamilie,
        &registreerAsrFamilie,
        &registreerBankSpaarLeden,
        &registreerINGFamilie,
        &registreerKlaverbladFamilie,
        &registreerUniversalLevenFamilie,
        &registreerAllianzKernFamilie,
        &registreerDeltaLloydItmFamilie,
        &registreerAbnAmroFamilie,
        &registreerAxaFamilie,
        &registreerDazureFamilie,
        &registreerMoneYouFamilie,
        &registreerULRisicoFamilie,
        &registreerMGMFamilie,
        &registreerGeneraliFamilie,
        &registreerTielUtrechtFamilie,
        &registreerZwitserlevenBibliotheekFamilie,
    });
}
