#include "shell/advice/HypotheekGeneratorDienst.h"

#include "analysis/generator/GeneratorProductBron.h"
#include "analysis/generator/HypBerBaseGenerator.h"
#include "pages/provisions/PolisProductBron.h"
#include "shell/advice/NewDossierDialogs.h"

decltype(NewDossierMainServicesT::genereerHypotheek) ProgramHypotheekGenerator()
{
    return [](NewDossierDataT &aDossier, HypotheekBerekeningItemDataT &anItem,
              NewDossierMainServicesT::GeneratorMethodeT aMethode, const HypotheekGeneratorInvoerT &anInvoer,
              QString &anError) {
        HypBerBaseGeneratorT generator(aDossier, anItem, ProductDbGeneratorDiensten(PolisBlackboxController()));
        QString arrangement;
        const bool gelukt =
            aMethode == NewDossierMainServicesT::GeneratorMethodeT::Optimaal
                ? generator.GenereerGoedkoopsteMix(anInvoer.looptijdJaren, anInvoer.eigenGeld, arrangement,
                                                   anInvoer.nieuwbouw, anInvoer.marktwaarde)
                : generator.GenereerGoedkoopste(anInvoer.looptijdJaren, anInvoer.eigenGeld, arrangement,
                                                anInvoer.nieuwbouw, anInvoer.marktwaarde);
        if (!gelukt)
            anError = generator.foutTekst();
        return gelukt;
    };
}
