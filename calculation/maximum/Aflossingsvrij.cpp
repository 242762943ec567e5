#include "calculation/maximum/Aflossingsvrij.h"

#include "calculation/maximum/MaximaalHulp.h"
#include "calculation/maximum/RegelTabellen.h"
#include "products/constants/Constanten.h"

#include <algorithm>

namespace {

constexpr int kRegelEenDeel = 17;
constexpr int kRegelAflossingsvrij = 18;
constexpr int kRegelDeler = 26;

bool halveringsMaatschappij(int anId)
{
    return IsEenVan(anId, {328, 329, 338, 351, 352, 386, 387, 406, 407, 292, 356, 385});
}

} // namespace

AflossingsvrijUitkomstT BepaalMaximaalAflossingsvrij(const AflossingsvrijVraagT &aVraag, RegelTabellenT &aRegels)
{
    AflossingsvrijUitkomstT uit;
    const int mij = aVraag.maatschappijId;
    const double hypotheek = aVraag.hypotheekbedrag;
    auto zetAandeel = [&uit](double aProcent) {
        uit.aandeel = aProcent;
        uit.aandeelGezet = true;
    };

    if (hypotheek > 0 && halveringsMaatschappij(mij)) {
        uit.bedrag = hypotheek / 2;
        zetAandeel(50);
        uit.melding = aVraag.metMelding;
    } else if (!aVraag.metMelding || mij == 311) {
        uit.bedrag = (aVraag.waardeA + aVraag.waardeB + (aVraag.aankoop ? aVraag.meerwerk : 0)) / 2;
        if (aVraag.bestaandAflossingsvrij > 0)
            uit.bedrag = std::max(uit.bedrag - aVraag.bestaandAflossingsvrij, 0.0);
        else
            zetAandeel(hypotheek > 0 ? uit.bedrag / hypotheek * 100 : 50);
    } else if (mij == 185) {
        uit.bedrag = hypotheek * 0.75;
        zetAandeel(75);
    } else {
        double marktwaarde = aVraag.marktwaarde;
        const double deler = aRegels.regelBedrag(kRegelDeler);
        // Without a divisor the value stays as it is (no division by 0).
        if ((IsEenVan(mij, {10, 178, 359}) || ConstantenT::IsABNAMROMij(mij)) && !aVraag.aankoop && deler > 0)
            marktwaarde /= deler;
        double percentage = aRegels.regelBedrag(kRegelAflossingsvrij);
        const double eenDeel = aRegels.regelBedrag(kRegelEenDeel);
        if (marktwaarde > 0 && hypotheek / marktwaarde <= eenDeel / 100 && percentage < eenDeel)
            percentage = eenDeel;
        uit.bedrag = percentage / 100 * marktwaarde;
        zetAandeel(percentage);
        if (mij == 202) {
            if (marktwaarde > 500000) {
                uit.bedrag = marktwaarde * 0.9;
            } else if (hypotheek > marktwaarde) {
                uit.bedrag = hypotheek - 50000;
                zetAandeel(marktwaarde > 0 ? (hypotheek - 50000) / marktwaarde * 100 : 0);
            } else {
                uit.bedrag = marktwaarde;
            }
        }
    }
    uit.bedrag = std::min(uit.bedrag, aVraag.plafond);
    return uit;
}

double BerekenMaxAflossingsvrij(bool aNHG, bool aNieuwbouw, RegelTabellenT &aRegels, double anOudRegimeSaldo,
                                double aBedrag, double anExecutiewaarde, int aMaatschappijId, double anAfkoopErfpacht,
                                double aVerbouwing, double aWaardeWoning, double aTotaal)
{
    AflossingsvrijVraagT vraag;
    vraag.metMelding = aNHG;
    vraag.aankoop = aNieuwbouw;
    vraag.plafond = anOudRegimeSaldo;
    vraag.bestaandAflossingsvrij = aBedrag;
    vraag.marktwaarde = anExecutiewaarde;
    vraag.maatschappijId = aMaatschappijId;
    vraag.meerwerk = anAfkoopErfpacht;
    vraag.waardeA = aVerbouwing;
    vraag.waardeB = aWaardeWoning;
    vraag.hypotheekbedrag = aTotaal;
    return BepaalMaximaalAflossingsvrij(vraag, aRegels).bedrag;
}

double getMaximaalAflossingsvrijNHG(bool aNieuwbouw, RegelTabellenT &aRegels, double aVerbouwingMeerwerk,
                                    double anOudRegimeSaldo, double aBestaandeVoorzieningen,
                                    double anExecutiewaarde, int aMaatschappijId, double aMarktwaardeHuidig,
                                    double aTotaal, bool &aMelding)
{
    AflossingsvrijVraagT vraag;
    vraag.metMelding = true;
    vraag.aankoop = aNieuwbouw;
    vraag.plafond = anOudRegimeSaldo;
    vraag.bestaandAflossingsvrij = aBestaandeVoorzieningen;
    vraag.marktwaarde = anExecutiewaarde;
    vraag.maatschappijId = aMaatschappijId;
    vraag.waardeA = aVerbouwingMeerwerk;
    vraag.waardeB = aMarktwaardeHuidig;
    vraag.hypotheekbedrag = aTotaal;
    const AflossingsvrijUitkomstT uit = BepaalMaximaalAflossingsvrij(vraag, aRegels);
    aMelding = uit.melding;
    return uit.bedrag;
}

double BeperkTotHelft(double aWaarde, double aBedrag)
{
    return std::min(aBedrag, aWaarde / 2);
}
