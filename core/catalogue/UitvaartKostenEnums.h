#pragma once

// The funeral-cost catalogue: one closed list per choice of the cost
// calculator, each entry with its price in euros as the assigned value. The
// prices are part of the program; nothing reads them from a file. In every
// list the value is the position, so the calculator looks a cost up with the
// chosen value as the index. Every list but the kind of funeral starts with
// the empty choice at 0, which costs nothing. Two lists carry other numbers:
// the refreshments are priced per person, and the number of persons is the
// count that multiplies them.

#include "core/enum/Enumeration.h"

namespace uitvaart_kosten {

// kind of funeral; base cost of a burial or a cremation
inline constexpr EnumerationAssignedValueTableItemT kUitvaartType[] = {{"Begrafenis", 0, 2100.0},
                                                                       {"Crematie", 1, 3025.0}};

// kind of grave
inline constexpr EnumerationAssignedValueTableItemT kUitvaartKeuze[] = {
    {"", 0, 0.0}, {"Algemeen graf", 1, 800.0}, {"Familiegraf", 2, 800.0}, {"Bijzetting", 3, 275.0}};

// term of the grave right
inline constexpr EnumerationAssignedValueTableItemT kDuurGrafrecht[] = {
    {"", 0, 0.0}, {"20 Jaar", 1, 1450.0}, {"30 Jaar", 2, 2200.0}, {"40 Jaar", 3, 2950.0}};

// maintenance of the grave, by kind of grave and term
inline constexpr EnumerationAssignedValueTableItemT kOnderhoudGraf[] = {
    {"", 0, 0.0},
    {"Familiegraf, 10 Jaar", 1, 585.0},
    {"Familiegraf, 20 Jaar", 2, 1180.0},
    {"Familiegraf, 30 Jaar", 3, 1760.0},
    {"Familiegraf, 40 Jaar", 4, 2350.0},
    {"Algemeen graf, 10 Jaar", 5, 230.0}};

// laying out and visiting
inline constexpr EnumerationAssignedValueTableItemT kOpbaring[] = {
    {"", 0, 0.0},
    {"Opbaring ander rouwcentrum", 1, 425.0},
    {"Thuisopbaring", 2, 325.0},
    {"Condoleancebezoek", 3, 120.0},
    {"Avondwake in kerk", 4, 100.0}};

// refreshments at the condolence visit; price per person
inline constexpr EnumerationAssignedValueTableItemT kConsumptiesCondoleance[] = {
    {"", 0, 0.0}, {"Basis", 1, 2.75}, {"Gemiddeld", 2, 5.25}, {"Luxe", 3, 8.0}};

// number of persons expected; the assigned value is the number of persons, not a cost
inline constexpr EnumerationAssignedValueTableItemT kAantalPersonen[] = {
    {"", 0, 0.0}, {"25", 1, 25.0}, {"50", 2, 50.0}, {"100", 3, 100.0}};

// mourning cards, by the number printed (50, 100 or 150 cards); price of the batch
inline constexpr EnumerationAssignedValueTableItemT kAantalRouwkaarten[] = {
    {"", 0, 0.0}, {"50", 1, 155.0}, {"100", 2, 190.0}, {"150", 3, 225.0}};

// surcharges on the mourning cards; a fixed amount per choice
inline constexpr EnumerationAssignedValueTableItemT kToeslagRouwkaarten[] = {
    {"", 0, 0.0},
    {"Luxe", 1, 30.0},
    {"Luxe, Foto", 2, 90.0},
    {"Luxe, Kleur", 3, 30.0},
    {"Luxe, Foto, Kleur", 4, 90.0},
    {"Foto", 5, 60.0},
    {"Foto, Kleur", 6, 60.0},
    {"Kleur", 7, 0.0},
    {"Eigen ontwerp", 8, 60.0}};

// death notice in a newspaper
inline constexpr EnumerationAssignedValueTableItemT kAdvertenties[] = {
    {"", 0, 0.0},
    {"Landelijk dagblad", 1, 1150.0},
    {"Regionaal dagblad", 2, 400.0},
    {"Regionaal weekblad", 3, 250.0}};

// thank-you cards, by the number printed; price of the batch
inline constexpr EnumerationAssignedValueTableItemT kDankbetuigingen[] = {
    {"", 0, 0.0}, {"50", 1, 155.0}, {"100", 2, 190.0}, {"150", 3, 225.0}};

// finish of the coffin
inline constexpr EnumerationAssignedValueTableItemT kUitvoeringKist[] = {
    {"", 0, 0.0}, {"Eenvoudig", 1, 500.0}, {"Luxe", 2, 1200.0}};

// shroud
inline constexpr EnumerationAssignedValueTableItemT kLijkwade[] = {
    {"", 0, 0.0}, {"Ja", 1, 650.0}, {"Nee", 2, 0.0}};

// an extra in the coffin
inline constexpr EnumerationAssignedValueTableItemT kExtra[] = {
    {"", 0, 0.0}, {"Kruisje", 1, 20.0}, {"Bloemversiering in kist", 2, 50.0}};

// flowers at the coffin
inline constexpr EnumerationAssignedValueTableItemT kBloemenbijdekist[] = {
    {"", 0, 0.0},
    {"Eenvoudig", 1, 75.0},
    {"Basis", 2, 140.0},
    {"Luxe", 3, 250.0},
    {"Kistbedekkend", 4, 350.0}};

// surcharges on the hearse
inline constexpr EnumerationAssignedValueTableItemT kRouwauto[] = {
    {"", 0, 0.0},
    {"Toeslag langere reis 50 km", 1, 85.0},
    {"Toeslag langere reis 100 km", 2, 170.0},
    {"Toeslag langere reis 150 km", 3, 340.0},
    {"Toeslag witte/grijze rouwauto", 4, 400.0}};

// surcharge per following car; counted once for every following car
inline constexpr EnumerationAssignedValueTableItemT kVolgauto[] = {
    {"", 0, 0.0}, {"Toeslag witte/grijze volgauto", 1, 75.0}};

// special transport
inline constexpr EnumerationAssignedValueTableItemT kSpeciaalVervoer[] = {
    {"", 0, 0.0},
    {"Uitvaartbus", 1, 930.0},
    {"Koets", 2, 900.0},
    {"Motor", 3, 895.0},
    {"Rouwcaravan", 4, 425.0}};

// extras of the ceremony
inline constexpr EnumerationAssignedValueTableItemT kPlechtigheid[] = {
    {"", 0, 0.0},
    {"Huur kerk", 1, 600.0},
    {"Extra tijd aula, per 30 min.", 2, 180.0},
    {"Extra tijd koffiekamer, per 30 min.", 3, 180.0},
    {"Toeslag uitvaart zaterdag/avond", 4, 900.0},
    {"CD opname", 5, 30.0},
    {"DVD opname", 6, 50.0},
    {"Fotorolletje", 7, 20.0},
    {"Live muziek", 8, 500.0},
    {"Dragers 4x", 9, 260.0},
    {"Dragers 6x", 10, 400.0},
    {"Dragers 8x", 11, 560.0},
    {"Graf groen maken", 12, 50.0},
    {"Strooibloemen", 13, 35.0}};

// refreshments after the ceremony; price per person
inline constexpr EnumerationAssignedValueTableItemT kConsumpties[] = {
    {"", 0, 0.0},
    {"Koffie, thee, frisdrank + cake/koek", 1, 4.5},
    {"Koffie, thee, frisdrank + broodjes", 2, 6.0},
    {"Borrel met borrelhapjes", 3, 7.5},
    {"Koffietafel", 4, 17.5},
    {"Eigen wensen", 5, 0.0}};

// scattering of the ashes
inline constexpr EnumerationAssignedValueTableItemT kVerstrooiing[] = {
    {"", 0, 0.0},
    {"Op zee, per vliegtuig", 1, 80.0},
    {"Op zee, per schip", 2, 80.0},
    {"Op terrein crematorium", 3, 80.0},
    {"Op Hoge Veluwe", 4, 105.0},
    {"Elders/afhandelingskosten", 5, 90.0},
    {"Met familie (land-zee), meerkosten", 6, 100.0}};

// object or place of remembrance for the ashes
inline constexpr EnumerationAssignedValueTableItemT kNagedachtenis[] = {
    {"", 0, 0.0},
    {"Sierum", 1, 400.0},
    {"Monument urnentuin", 2, 600.0},
    {"Mini-urn, sieraad", 3, 250.0},
    {"Glasreliek", 4, 200.0},
    {"Gedenkplaatje of gedenksteen", 5, 250.0},
    {"Huur plekje gp of gs", 6, 180.0}};

// personal keepsake
inline constexpr EnumerationAssignedValueTableItemT kPersoonlijkeHerinnering[] = {
    {"", 0, 0.0},
    {"Vingerafdrukhanger goud", 1, 225.0},
    {"Vingerafdrukhanger zilver", 2, 175.0},
    {"Bronzen handafdruk", 3, 320.0}};

// placing of the ashes
inline constexpr EnumerationAssignedValueTableItemT kBijzettingvandeas[] = {
    {"", 0, 0.0},
    {"In urnenmuur", 1, 400.0},
    {"In urnentuin", 2, 450.0},
    {"In algemene nis", 3, 240.0},
    {"In familiegraf", 4, 250.0},
    {"Thuis/afhandeling", 5, 90.0}};

// memorial on the grave
inline constexpr EnumerationAssignedValueTableItemT kGedenkteken[] = {
    {"", 0, 0.0},
    {"Liggend steentje alg. graf", 1, 600.0},
    {"Staande steen alg. graf", 2, 1400.0},
    {"Monument familiegraf", 3, 2300.0}};

// transport abroad
inline constexpr EnumerationAssignedValueTableItemT kBuitenlandsTransport[] = {
    {"", 0, 0.0}, {"Ja", 1, 2100.0}, {"Nee", 2, 0.0}};

// farewell ceremony
inline constexpr EnumerationAssignedValueTableItemT kAfscheidsceremonie[] = {
    {"", 0, 0.0}, {"Ja", 1, 600.0}, {"Nee", 2, 0.0}};

// ritual washing
inline constexpr EnumerationAssignedValueTableItemT kRitueleBewassing[] = {
    {"", 0, 0.0}, {"Ja", 1, 250.0}, {"Nee", 2, 0.0}};

// laying-out association
inline constexpr EnumerationAssignedValueTableItemT kAflegVereniging[] = {
    {"", 0, 0.0}, {"Ja", 1, 175.0}, {"Nee", 2, 0.0}};

// ritual attributes
inline constexpr EnumerationAssignedValueTableItemT kRitueleAttributen[] = {
    {"", 0, 0.0}, {"Ja", 1, 175.0}, {"Nee", 2, 0.0}};

// announcement on Surinamese radio
inline constexpr EnumerationAssignedValueTableItemT kSurinaamseRadio[] = {
    {"", 0, 0.0}, {"Ja", 1, 50.0}, {"Nee", 2, 0.0}};

// repatriation of the deceased, by destination
inline constexpr EnumerationAssignedValueTableItemT kVervoerBuitenland[] = {
    {"", 0, 0.0},
    {"Antillen", 1, 3600.0},
    {"Europa dichtbij", 2, 1800.0},
    {"Europa noord/zuid", 3, 2900.0},
    {"Marokko", 4, 2800.0},
    {"Suriname", 5, 3600.0},
    {"Turkije", 6, 1825.0},
    {"USA", 7, 2950.0},
    {"Anders", 8, 0.0}};

// casing of a Muslim grave
inline constexpr EnumerationAssignedValueTableItemT kBekistingMoslimgraf[] = {
    {"", 0, 0.0}, {"Ja", 1, 500.0}, {"Nee", 2, 0.0}};

// condolence box
inline constexpr EnumerationAssignedValueTableItemT kCondoleanceBox[] = {
    {"", 0, 0.0}, {"Ja", 1, 75.0}, {"Nee", 2, 0.0}};

} // namespace uitvaart_kosten

// One class per list, each with its single instance (getInstance).

class UitvaartTypeEnumerationT final
    : public TableEnumerationOfT<UitvaartTypeEnumerationT, uitvaart_kosten::kUitvaartType>
{
};
class UitvaartKeuzeEnumerationT final
    : public TableEnumerationOfT<UitvaartKeuzeEnumerationT, uitvaart_kosten::kUitvaartKeuze>
{
};
class DuurGrafrechtEnumerationT final
    : public TableEnumerationOfT<DuurGrafrechtEnumerationT, uitvaart_kosten::kDuurGrafrecht>
{
};
class OnderhoudGrafEnumerationT final
    : public TableEnumerationOfT<OnderhoudGrafEnumerationT, uitvaart_kosten::kOnderhoudGraf>
{
};
class OpbaringEnumerationT final
    : public TableEnumerationOfT<OpbaringEnumerationT, uitvaart_kosten::kOpbaring>
{
};
class ConsumptiesCondoleanceEnumerationT final
    : public TableEnumerationOfT<ConsumptiesCondoleanceEnumerationT,
                                 uitvaart_kosten::kConsumptiesCondoleance>
{
};
class AantalPersonenEnumerationT final
    : public TableEnumerationOfT<AantalPersonenEnumerationT, uitvaart_kosten::kAantalPersonen>
{
};
class AantalRouwkaartenEnumerationT final
    : public TableEnumerationOfT<AantalRouwkaartenEnumerationT, uitvaart_kosten::kAantalRouwkaarten>
{
};
class ToeslagRouwkaartenEnumerationT final
    : public TableEnumerationOfT<ToeslagRouwkaartenEnumerationT,
                                 uitvaart_kosten::kToeslagRouwkaarten>
{
};
class AdvertentiesEnumerationT final
    : public TableEnumerationOfT<AdvertentiesEnumerationT, uitvaart_kosten::kAdvertenties>
{
};
class DankbetuigingenEnumerationT final
    : public TableEnumerationOfT<DankbetuigingenEnumerationT, uitvaart_kosten::kDankbetuigingen>
{
};
class UitvoeringKistEnumerationT final
    : public TableEnumerationOfT<UitvoeringKistEnumerationT, uitvaart_kosten::kUitvoeringKist>
{
};
class LijkwadeEnumerationT final
    : public TableEnumerationOfT<LijkwadeEnumerationT, uitvaart_kosten::kLijkwade>
{
};
class ExtraEnumerationT final
    : public TableEnumerationOfT<ExtraEnumerationT, uitvaart_kosten::kExtra>
{
};
class BloemenbijdekistEnumerationT final
    : public TableEnumerationOfT<BloemenbijdekistEnumerationT, uitvaart_kosten::kBloemenbijdekist>
{
};
class RouwautoEnumerationT final
    : public TableEnumerationOfT<RouwautoEnumerationT, uitvaart_kosten::kRouwauto>
{
};
class VolgautoEnumerationT final
    : public TableEnumerationOfT<VolgautoEnumerationT, uitvaart_kosten::kVolgauto>
{
};
class SpeciaalVervoerEnumerationT final
    : public TableEnumerationOfT<SpeciaalVervoerEnumerationT, uitvaart_kosten::kSpeciaalVervoer>
{
};
class PlechtigheidEnumerationT final
    : public TableEnumerationOfT<PlechtigheidEnumerationT, uitvaart_kosten::kPlechtigheid>
{
};
class ConsumptiesEnumerationT final
    : public TableEnumerationOfT<ConsumptiesEnumerationT, uitvaart_kosten::kConsumpties>
{
};
class VerstrooiingEnumerationT final
    : public TableEnumerationOfT<VerstrooiingEnumerationT, uitvaart_kosten::kVerstrooiing>
{
};
class NagedachtenisEnumerationT final
    : public TableEnumerationOfT<NagedachtenisEnumerationT, uitvaart_kosten::kNagedachtenis>
{
};
class PersoonlijkeHerinneringEnumerationT final
    : public TableEnumerationOfT<PersoonlijkeHerinneringEnumerationT,
                                 uitvaart_kosten::kPersoonlijkeHerinnering>
{
};
class BijzettingvandeasEnumerationT final
    : public TableEnumerationOfT<BijzettingvandeasEnumerationT, uitvaart_kosten::kBijzettingvandeas>
{
};
class GedenktekenEnumerationT final
    : public TableEnumerationOfT<GedenktekenEnumerationT, uitvaart_kosten::kGedenkteken>
{
};
class BuitenlandsTransportEnumerationT final
    : public TableEnumerationOfT<BuitenlandsTransportEnumerationT,
                                 uitvaart_kosten::kBuitenlandsTransport>
{
};
class AfscheidsceremonieEnumerationT final
    : public TableEnumerationOfT<AfscheidsceremonieEnumerationT,
                                 uitvaart_kosten::kAfscheidsceremonie>
{
};
class RitueleBewassingEnumerationT final
    : public TableEnumerationOfT<RitueleBewassingEnumerationT, uitvaart_kosten::kRitueleBewassing>
{
};
class AflegVerenigingEnumerationT final
    : public TableEnumerationOfT<AflegVerenigingEnumerationT, uitvaart_kosten::kAflegVereniging>
{
};
class RitueleAttributenEnumerationT final
    : public TableEnumerationOfT<RitueleAttributenEnumerationT, uitvaart_kosten::kRitueleAttributen>
{
};
class SurinaamseRadioEnumerationT final
    : public TableEnumerationOfT<SurinaamseRadioEnumerationT, uitvaart_kosten::kSurinaamseRadio>
{
};
class VervoerBuitenlandEnumerationT final
    : public TableEnumerationOfT<VervoerBuitenlandEnumerationT, uitvaart_kosten::kVervoerBuitenland>
{
};
class BekistingMoslimgrafEnumerationT final
    : public TableEnumerationOfT<BekistingMoslimgrafEnumerationT,
                                 uitvaart_kosten::kBekistingMoslimgraf>
{
};
class CondoleanceBoxEnumerationT final
    : public TableEnumerationOfT<CondoleanceBoxEnumerationT, uitvaart_kosten::kCondoleanceBox>
{
};
