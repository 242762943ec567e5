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
        &registreerFalconFamilie,
    });
}
