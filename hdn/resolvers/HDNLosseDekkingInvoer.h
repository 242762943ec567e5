#pragma once

// What the separate-cover walkers hand to the resolvers of the parts of a
// life application's cover besides the policy: a running policy that the
// new insurance replaces or continues ("PolisLopend"), the pledge of the
// policy to a lender ("Verpanding") and the commission choice
// ("ProvisieKeuze").

struct HDNLosseDekkingOnderdeelInvoerT
{
    // The running policy the occurrence describes: 1 the first
    // ("HDNLXNaamPolis1", "HDNLXPolisnummer1"), 2 the second.
    int aPolisNummer = 1;
    // The application flag handed on with a pledge: the life-application
    // flag for a mixed insurance, the term-life-application flag for a
    // term-life insurance.
    bool aAanvraag = false;
};
