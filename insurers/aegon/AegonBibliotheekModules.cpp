#include "insurers/aegon/AegonBase.h"

namespace {

// Covers by their position in AegonDekkingMethoden: 1 "Gelijkblijvend
// kapitaal. Min 110% fondswaarde", 2 "Fondswaarde bij overlijden",
// 3 "Gelijkblijvend", 4 "Lineair dalend", 5 "Annuitair dalend".
constexpr std::uint64_t kKapitaalEnFondswaarde = nummers({1, 2});
constexpr std::uint64_t kBibliotheekRisicoDekkingen = nummers({3, 4, 5});
constexpr std::uint64_t kBeleggen = nummers({0, 1, 2, 7, 8, 10, 11, 21});
constexpr std::uint64_t kSparen = nummers({7, 8, 10, 11, 21});

constexpr AegonRijT kBibliotheekRijen[] = {
    {.module = {"AEGSPR", "AEGON SpaarHypotheek Verzekering", "Aegon Verzekeringen", 128, 2},
     .dekkingen = nummers({3}),
     .posities = kSparen},
    {.module = {"AEGLLW", "AEGON Levensloop Wonen Verzekering", "Aegon Verzekeringen", 128, 1},
     .dekkingen = kKapitaalEnFondswaarde,
     .posities = kBeleggen},
    {.module = {"AEGLLH", "AEGON Levensloop Hypotheek Verzekering", "Aegon Verzekeringen", 128, 1},
     .dekkingen = nummers({1}),
     .posities = kSparen},
    {.module = {"AEGLHV", "AEGON LevenHypotheek Verzekering", "Aegon Verzekeringen", 128, 1},
     .dekkingen = nummers({1}),
     .posities = kSparen},
    {.module = {"AEGVBW", "AEGON Verzekeren en Beleggen Wonen (oud)", "Aegon Verzekeringen", 128, 1},
     .dekkingen = kKapitaalEnFondswaarde,
     .posities = kBeleggen},
    {.module = {"AEGVBWG", "AEGON Verzekeren en Beleggen Wonen", "Aegon Verzekeringen", 128, 1},
     .dekkingen = nummers({2}),
     .posities = kBeleggen},
    {.module = {"AEGVBWHYP", "AEGON Verzekeren en Beleggen Wonen (hyp)", "Aegon Verzekeringen", 128, 1},
     .dekkingen = kKapitaalEnFondswaarde,
     .posities = kBeleggen},
    {.module = {"AEGVBWGHYP", "AEGON Verzekeren en Beleggen Wonen met garantie (hyp)", "Aegon Verzekeringen", 128,
                1},
     .dekkingen = nummers({2}),
     .posities = kBeleggen,
     .dekkingsMethodenAltijdGelijk = true},
    {.module = {"AEGOVR_OUD", "AEGON OverlijdensrisicoVerzekering Uitgebreid", "Aegon Verzekeringen", 128, 4},
     .standaardProvisieCode = "0;0",
     .dekkingen = kBibliotheekRisicoDekkingen,
     .beroepsklassen = nummers({7, 9}),
     .posities = nummers({7, 21})},
    {.module = {"AEGOVR", "AEGON Overlijdensrisicoverzekering", "Aegon Verzekeringen", 128, 4},
     .standaardProvisieCode = "0;0",
     .dekkingen = kBibliotheekRisicoDekkingen,
     .beroepsklassen = nummers({7}),
     .posities = nummers({7, 8, 11, 21})},
};

} // namespace

void registreerAegonBibliotheekModules(BlackboxRegistryT &aRegistry)
{
    registreerRijen<AegonBaseBBT>(aRegistry, kBibliotheekRijen);
}
