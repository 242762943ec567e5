#pragma once

// Field classes of the enumerations in InsuranceEnums.h: a model field of one of these
// classes holds a value of its enumeration.

#include "core/catalogue/InsuranceEnums.h"
#include "core/model/ModelEnumerationFields.h"

#include <QString>

class AOVProductFieldT : public EnumerationFieldT<AOVProductEnumerationT, "AOVProductFieldT">
{
public:
    using EnumerationFieldT::EnumerationFieldT;

    bool isGeenSelectie() const { return getValue() == 0; }
};

using AOVVormFieldT = EnumerationFieldT<AOVVormEnumerationT, "AOVVormFieldT">;
using AOVUitgangsPuntFieldT =
    EnumerationFieldT<AOVUitgangsPuntEnumerationT, "AOVUitgangsPuntFieldT">;
using AOVVariatieFieldT = EnumerationFieldT<AOVVariatieEnumerationT, "AOVVariatieFieldT">;
using AOVuitkeringsduurTAFFieldT =
    EnumerationFieldT<AOVuitkeringsduurTAFEnumerationT, "AOVuitkeringsduurTAFFieldT">;
using VerdeelsleutelFieldT = EnumerationFieldT<VerdeelsleutelEnumerationT, "VerdeelsleutelFieldT">;
using AOuitkeringFieldT = EnumerationFieldT<AOuitkeringEnumerationT, "AOuitkeringFieldT">;
using AOkeuringFieldT = EnumerationFieldT<AOkeuringEnumerationT, "AOkeuringFieldT">;
using AOVClaimbeoordelingFieldT =
    EnumerationFieldT<AOVClaimbeoordelingEnumerationT, "AOVClaimbeoordelingFieldT">;
using AOVUitkeringshoogteFieldT =
    EnumerationFieldT<AOVUitkeringshoogteEnumerationT, "AOVUitkeringshoogteFieldT">;
using AOVKortingFieldT = EnumerationFieldT<AOVKortingEnumerationT, "AOVKortingFieldT">;
using BBBeroepsKlasseFieldT =
    EnumerationFieldT<BBBeroepsKlasseEnumerationT, "BBBeroepsKlasseFieldT">;
using ZAOHiaatExcedentFieldT =
    EnumerationFieldT<ZAOHiaatExcedentEnumerationT, "ZAOHiaatExcedentFieldT">;
class ZAO1e2ejaarsalarisFieldT
    : public EnumerationFieldT<ZAO1e2ejaarsalarisEnumerationT, "ZAO1e2ejaarsalarisFieldT">
{
public:
    using EnumerationFieldT::EnumerationFieldT;

    double getPercentageEersteJaar() const
    {
        return ZAO1e2ejaarsalarisEnumerationT::getPercentageEersteJaar(getValue());
    }
    double getPercentageTweedeJaar() const
    {
        return ZAO1e2ejaarsalarisEnumerationT::getPercentageTweedeJaar(getValue());
    }
};

using ScenarioOverlijdenVerzekeringFieldT =
    EnumerationFieldT<ScenarioOverlijdenVerzekeringEnumerationT,
                      "ScenarioOverlijdenVerzekeringFieldT">;
using PVIdekkingFieldT = EnumerationFieldT<PVIdekkingEnumerationT, "PVIdekkingFieldT">;
using VerzekeringsMotiefFieldT =
    EnumerationFieldT<VerzekeringsMotiefEnumerationT, "VerzekeringsMotiefFieldT">;
using PremieSplitsingFieldT =
    EnumerationFieldT<PremieSplitsingEnumerationT, "PremieSplitsingFieldT">;
using DepotTypeFieldT = EnumerationFieldT<DepotTypeEnumerationT, "DepotTypeFieldT">;
using WinstdelingFieldT = EnumerationFieldT<WinstdelingEnumerationT, "WinstdelingFieldT">;
class KoppelingBestaandFieldT
    : public EnumerationFieldT<KoppelingBestaandEnumerationT, "KoppelingBestaandFieldT">
{
public:
    using EnumerationFieldT::EnumerationFieldT;

    QString getOmschrijving() const
    {
        return KoppelingBestaandEnumerationT::getOmschrijving(getValue());
    }
};
