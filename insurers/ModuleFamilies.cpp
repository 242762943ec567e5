#include "insurers/ModuleFamilies.h"

#include "products/controller/BlackboxRegistry.h"
#include "insurers/aegon/AegonFamilie.h"
#include "insurers/argenta/Argenta.h"
#include "insurers/blg/BLGFamilie.h"
#include "insurers/bouwfonds/BouwfondsFamilie.h"
#include "insurers/cordares/CordaresFamilie.h"
#include "insurers/deltalloyd/DeltaLloydFamilie.h"
#include "insurers/dela/DelaDlpWs.h"
#include "insurers/direktbank/Direktbank.h"
#include "insurers/falcon/FalconBase.h"
#include "insurers/florius/FloriusFamilie.h"
#include "insurers/nn/NNBase.h"
#include "insurers/onderlinge/OnderlingeLeden.h"
#include "insurers/reaal/ReaalBase.h"
#include "insurers/generic/GeneriekeFamilie.h"
#include "insurers/sns/SNS.h"
#include "insurers/woonfonds/Woonfonds.h"
#include "insurers/westland/WUHbase.h"
#include "insurers/leidsche/LeidscheBase.h"
#include "insurers/cardif/CardifExternePolis.h"
#include "insurers/avero/AveroAchmeaLeden.h"
#include "insurers/goudse/GoudseSpaarSlim.h"
#include "insurers/brandnewday/BrandNewDay.h"
#include "insurers/legalgeneral/LegalGeneral.h"
#include "insurers/europelife/EuropeLifeSpaar.h"
#include "insurers/taf/TAFRisico.h"
#include "insurers/winterthur/WinterthurBase.h"
#include "insurers/zwitserleven/ZLspaar.h"
#include "insurers/dbv/DBVRisico.h"
#include "insurers/erasmus/ErasmusRisico.h"
#include "insurers/callas/CallasRisico.h"
#include "insurers/cardif/CardifRisico.h"
#include "insurers/argenta/ArgentaORV.h"
#include "insurers/asr/FortisASRBase.h"
#include "insurers/generic/BankSpaarLeden.h"
#include "insurers/ing/INGbase.h"
#include "insurers/klaverblad/KlaverbladORV.h"
#include "insurers/universalleven/UniversalLeven.h"
#include "insurers/allianz/AllianzKernFamilie.h"
#include "insurers/deltalloyd/DeltaLloydItm.h"
#include "insurers/abnamro/AbnAmroLeden.h"
#include "insurers/axa/AxaBase.h"
#include "insurers/dazure/Dazure.h"
#include "insurers/moneyou/MoneYou.h"
#include "insurers/universalleven/ULRisico.h"
#include "insurers/mgm/MGMProfitsPlan.h"
#include "insurers/generali/GeneraliFamilie.h"
#include "insurers/tielutrecht/TielUtrechtProducten.h"
#include "insurers/zwitserleven/ZLBibliotheekFamilie.h"
#include "insurers/yarden/UitvaartYarden.h"
#include "insurers/northwest/UitvaartNorthWest.h"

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
        &registreerYardenFamilie,
        &registreerNorthWestFamilie,
    });
}
