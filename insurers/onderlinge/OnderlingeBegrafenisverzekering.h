#pragma once

#include "products/contract/UitvaartBlackbox.h"

#include <memory>

class OnderlingeBaseBBT;
class ProductDb;

// The Onderlinge 's Gravenhage funeral insurance as a funeral module: the
// inputs go straight on to the family's calculation module of kind 11
// (kOnderlingeUitvaartRij), which prices them through the insurer's library.
// Nothing is shown to the user: a failure comes back from berekenPremie as 1
// with its text in Foutmelding, for the page to show.
class OnderlingeBegrafenisverzekeringBBT : public UitvaartBlackboxT
{
public:
    explicit OnderlingeBegrafenisverzekeringBBT(ProductDb &aDb);
    ~OnderlingeBegrafenisverzekeringBBT() override;

    TDateTime Geboortedatum = 0;

    UitvaartBlackboxT &setIngangsdatum(TDateTime aDatum) override;
    UitvaartBlackboxT &setKapitaal(double aKapitaal) override;
    // Koopsom, Maand and Jaar go on to the engine; Kwartaal and Halfjaar are
    // kept but the engine has no such term (berekenPremie refuses them).
    UitvaartBlackboxT &setPremieTermijn(int aTermijn) override;
    // Both the duration and the premium-paying duration.
    UitvaartBlackboxT &setPremieduur(int aMaanden) override;
    // 2 (Vrouw) is the engine's woman; anything else its man.
    UitvaartBlackboxT &setGeslacht(int aGeslacht) override;
    UitvaartBlackboxT &setGeboortedatum(TDateTime aDatum);

    // 0 with the premium in Premie; 1 with the reason in Foutmelding and
    // Premie 0.
    int berekenPremie();

    static QString termijnNietMogelijkTekst();

    // The engine, for callers that read more of its answer.
    const OnderlingeBaseBBT &engine() const { return *fEngine; }

private:
    std::unique_ptr<OnderlingeBaseBBT> fEngine;
};
