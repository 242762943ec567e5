#include "calculation/engine/InkomstenBelastingResult.h"

double InkomstenBelastingPersoonlijkResultT::getHeffingskortingen() const
{
    return algemeneHeffingskorting + arbeidskorting + werkbonus +
           inkomensafhankelijkeCombinatiekorting + kindgebondenBudget + ouderenkorting +
           aanvullendeOuderenkorting + alleenstaandeOuderenkorting1 + alleenstaandeOuderenkorting2 +
           kortingMaatschappelijkeBeleggingen + kortingDurfkapitaal;
}

double InkomstenBelastingPersoonlijkResultT::getSomComponenten() const
{
    return belastingBox2 + belastingBox3;
}

double InkomstenBelastingPersoonlijkResultT::getNettoBelasting() const
{
    return belastingBox1 + belastingBox2 + belastingBox3 - getHeffingskortingen();
}
