#pragma once

// The advice wizard's HDN message object as the wizard and its pages see it.
// The object belongs to the HDN layer above this one; the program installs
// the factory that makes it at start-up, and the wizard makes its object on
// first use. Without a factory the wizard has none.

#include <QString>

#include <functional>
#include <memory>

class NewDossierDataT;

class AdviceHDNObjectT
{
public:
    virtual ~AdviceHDNObjectT() = default;

    // True: the dossier fields a lender's message may need (current home,
    // property record, alimony, overtime and income term) are marked
    // required. False: they get back the states the last message left, or
    // stay as they are when they were never marked.
    virtual void SetVeldStatus(bool aVerplicht) = 0;
};

// What the wizard gives its object: where failures go and its dossier.
struct AdviceHDNObjectOmgevingT
{
    std::function<void(const QString &aTekst)> onFout;
    std::function<NewDossierDataT *()> dossier;
};

using AdviceHDNObjectFabriekT = std::function<std::unique_ptr<AdviceHDNObjectT>(const AdviceHDNObjectOmgevingT &)>;

// The factory of the program (installed at start-up); an empty one removes it.
void SetAdviceHDNObjectFabriek(AdviceHDNObjectFabriekT aFabriek);
// A new object from the installed factory; none without one.
std::unique_ptr<AdviceHDNObjectT> MaakAdviceHDNObject(const AdviceHDNObjectOmgevingT &anOmgeving);
