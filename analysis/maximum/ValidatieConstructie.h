#pragma once

#include <QStringList>
#include <functional>

class BlackboxHypotheekValidatieT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;

// The construction part of the validation input (outside maximum mode): the
// loan parts with their fixed-rate periods, the capitals, targets and covers
// of the products linked to them, the construction's own products, the
// existing policies linked into it, and the totals the checks read
// (Hypotheekbedrag, boxes, Aflossingsvrij, Jaarlasten, covers, bridging).
// At most five loan parts are read; the rest are logged and left out.
void VulValidatieConstructie(HypotheekBerekeningItemDataT &aBerekening, const HuidigeSituatieFieldT &aHuidig,
                             BlackboxHypotheekValidatieT &aValidatie);

// The cover names the free-input term-life module knows ("VIRV"): an
// existing term-life policy counts its covers only with one of these.
// Without a source installed the module is asked through the product
// gateway; a source returns the names (tests install their own).
using RisicoDekkingenBronT = std::function<QStringList()>;
// Installs a source (empty: back to the module); returns the one before.
RisicoDekkingenBronT ZetRisicoDekkingenBron(RisicoDekkingenBronT aBron);
QStringList BekendeRisicoDekkingen();
