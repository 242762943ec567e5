#pragma once

#include "products/controller/BlackboxRegistry.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>

// How a product family registers its modules.
//
// Members that differ from their base only in data are rows of one table per
// base, not classes: the row holds the class-level values (code, name,
// insurer, kind) and whatever else the base lets a member choose (switches,
// capability lists, starting positions). A family file lists its rows as a
// constexpr table and registers them in one call:
//
//     constexpr BankSpaarRijT kRijen[] = {
//         {.module = {"DLZP", "Delta Lloyd ZekerPlus", "Delta Lloyd Verzekeringen", 259, 8}},
//     };
//     void registreerDeltaLloydFamilie(BlackboxRegistryT &aRegistry)
//     {
//         registreerRijen<BankSpaarBaseBBT>(aRegistry, kRijen);
//     }
//
// The base takes its row in its constructor (M(ProductDb &, const Rij &)) and
// answers moduleInfo() from it; the row must outlive the registry, which a
// table at namespace scope does. A member becomes a class of its own only
// where it overrides behaviour, or where another part of the system names its
// type; it then is a base with rows of its own.
//
// Each family's registration function is added once to the list in
// ModuleFamilies.cpp; the registry sweep test then checks every row.

// The class-level values of a module: what the product database's Verzekering
// row of the code holds as well.
struct ModuleRijT
{
    const char *code = "";
    const char *naam = "Ongedefinieerd";
    const char *maatschappijNaam = "Algemeen";
    int maatschappijId = 6;
    // VerzekeringModuleInfoT::vorm.
    int vorm = 0;
};

VerzekeringModuleInfoT moduleInfo(const ModuleRijT &aRij);

// A set of small numbers (starting positions 0..35, deposit kinds 0..15) as a
// bit mask, so that rows stay constant data.
constexpr std::uint64_t nummers(std::initializer_list<int> aNummers)
{
    std::uint64_t masker = 0;
    for (int n : aNummers)
        if (n >= 0 && n < 64)
            masker |= std::uint64_t(1) << n;
    return masker;
}

constexpr bool bevat(std::uint64_t aMasker, int aNummer)
{
    return aNummer >= 0 && aNummer < 64 && (aMasker >> aNummer) & 1u;
}

// The starting positions of a mask (nothing else allowed).
BlackboxUitgangsPositieT uitgangsPosities(std::uint64_t aMasker);

// One cover method a module offers on the term-life page: its name as the
// page lists it and how the page asks for the insured amount.
struct DekkingRijT
{
    const char *naam;
    bool bedrag, bedragDaaltNaar, percentage;
    int invoerType, type, volgorde;
};

// The names of a module's cover methods, in table order.
QStringList dekkingNamen(std::span<const DekkingRijT> aRijen);

// The cover of the row named aNaam; none when the module does not offer it.
std::unique_ptr<BlackBoxRisicoDekkingT> risicoDekking(std::span<const DekkingRijT> aRijen, const QString &aNaam);

// Registers every row of a table under its code; the module of a row is a new
// M built with that row.
template <class M, class Rij, std::size_t N>
void registreerRijen(BlackboxRegistryT &aRegistry, const Rij (&aRijen)[N])
{
    for (const Rij &rij : aRijen) {
        const Rij *r = &rij;
        aRegistry.voegToe(moduleInfo(rij.module), [r](ProductDb &aDb) { return std::make_unique<M>(aDb, *r); });
    }
}
