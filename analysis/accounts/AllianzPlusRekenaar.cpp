#include "analysis/accounts/AllianzPlusRekenaar.h"

#include "insurers/allianz/AllianzPlusBelegging.h"

BeleggingRekeningBasicCalculatorT::AllianzAntwoordT
berekenAllianzPlus(const BeleggingRekeningBasicCalculatorT::AllianzVraagT &aVraag)
{
    AllianzPlusBeleggingBBT module;
    module.Create();
    // The module keeps its rates as fractions, as the calculator gives them.
    module.Tabr = aVraag.jaarlijkseKosten;
    module.Rendement = aVraag.rendement;
    module.BetaalFrequentie = aVraag.termijn;
    module.DoelKapitaal = aVraag.doelKapitaal;
    module.ExtraStorting = aVraag.storting;
    module.IngangsDatum = aVraag.datum;
    module.LooptijdMaanden = aVraag.looptijdMaanden;
    BeleggingRekeningBasicCalculatorT::AllianzAntwoordT antwoord;
    if (module.Bereken() != 0) {
        antwoord.fout = module.foutmelding.isEmpty()
                            ? QStringLiteral("De berekening van Allianz is mislukt.")
                            : module.foutmelding;
        return antwoord;
    }
    antwoord.periodiekeStorting = module.Premie;
    antwoord.kapitaal = module.WaardeVerloop;
    return antwoord;
}
