#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"
#include "analysis/scenarios/Woonlasten.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Exceptions.h"
#include "core/base/Numbers.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

using RijT = ResultaatScenarioBaseEngineRowItemT;
namespace K = ResultaatKolom;

// ---- the values ------------------------------------------------------------------------------

double getoond(const RijT &r, ItemVeldT aVeld)
{
    return r.getGetoond().get(aVeld);
}

double netto(const RijT &r, ItemVeldT aVeld)
{
    return r.getNetto().get(aVeld);
}

double bruto(const RijT &r, ItemVeldT aVeld)
{
    return r.getBruto().get(aVeld);
}

double toetsinkomen(const RijT &r)
{
    return r.getOpgebrutoUitkering() + r.get(RijVeldT::ToetsinkomenToevoeging);
}

// Flags of a column.
enum : quint8
{
    kGeen = 0,
    kAltijdBruto = 1,
    kAltijdNetto = 2,
    kMarkering = 4,
    // An amount in the chosen mode whose gross and net figures differ by
    // the fiscal advantage: a table beside gross figures names its form.
    kVolgtModus = 8,
};

// One column of the catalogue: number, caption, graph colour (RGB), value,
// flags and hint (none: "onbekende kolom voor hints").
struct KolomT
{
    int nummer;
    const char *caption;
    quint32 kleur;
    double (*waarde)(const RijT &);
    quint8 vlaggen;
    const char *hint;
};

const char kHintJaar[] =
    "Het jaar van berekening. De genoemde leeftijd(en) is/zijn de leeftijd(en) op 1 januari "
    "van het betreffende jaar.";
const char kHintBox1[] = "Het inkomen per maand dat in box 1 wordt belast.";
const char kHintWoonlast[] =
    "De woonlast per maand: de huur, of de hypotheekrente met de aflossing en de premies en "
    "inleg van de verzekeringen en rekeningen bij de hypotheek.";
const char kHintPartner[] = "Het totale maandinkomen van de partner.";
const char kHintNabestaanden[] = "Het totale maandinkomen van de nabestaanden.";

// Caption texts are UTF-8; the value of a column whose value is a text (3,
// 28 and 29) is 0 here, its text comes from the row.
const KolomT kKolommen[] = {
    {K::Jaar, "Jaar", 0x000000, [](const RijT &r) { return double(r.getJaar()); }, kGeen,
     kHintJaar},
    {K::TekortNBI, "Tekort NBI tov gewenst NBI", 0xFF0000,
     [](const RijT &r) {
         return r.isNettoModus()
                    ? std::max(0.0, netto(r, ItemVeldT::GewenstNBI) - netto(r, ItemVeldT::NBI))
                    : 0.0;
     },
     kAltijdNetto,
     "Wat het netto besteedbaar inkomen per maand tekortkomt op het gewenste netto besteedbaar "
     "inkomen. In de "
     "bruto weergave is deze kolom 0."},
    {K::TekortToetsinkomen, "Tekort ink. tov GHF ink.", 0xFF0000,
     [](const RijT &r) {
         return std::max(0.0, bruto(r, ItemVeldT::MinimaalInkomen) - toetsinkomen(r));
     },
     kGeen,
     "Wat het toetsinkomen per maand tekortkomt op het minimaal benodigde inkomen volgens de "
     "Gedragscode "
     "Hypothecaire Financieringen (GHF). Nooit negatief."},
    {K::JaarLeeftijd, "Jaar (Leeftijd)", 0x000000, [](const RijT &) { return 0.0; }, kGeen,
     kHintJaar},
    {K::MinimaalInkomen, "Min. ink. obv GHF", 0x000000,
     [](const RijT &r) { return getoond(r, ItemVeldT::MinimaalInkomen); }, kAltijdBruto,
     "Het bruto inkomen per maand dat minimaal nodig is om de hypotheek volgens de Gedragscode "
     "Hypothecaire "
     "Financieringen (GHF) te kunnen dragen."},
    {K::Toetsinkomen, "Toets ink.", 0x000000, toetsinkomen, kAltijdBruto,
     "Het toetsinkomen per maand: het inkomen waarmee de maximale hypotheek wordt getoetst, met de "
     "periodieke "
     "onbelaste uitkeringen omgerekend naar bruto."},
    {K::NBI, "NBI", 0x000000, [](const RijT &r) { return netto(r, ItemVeldT::NBI); }, kAltijdNetto,
     "Het Netto Besteedbaar Inkomen (NBI) per maand, wat bestaat uit het totale netto inkomen "
     "minus alle "
     "uitgaven. Deze kolom bevat uitsluitend netto bedragen."},
    {K::Scheiding, "___", 0x000000, [](const RijT &) { return 0.0; }, kGeen, "---"},
    {K::TotaalInkomen, "Totaal ink.", 0x000000,
     [](const RijT &r) { return r.getGetoond().getTotaalInkomen(); }, kGeen,
     "Het totale maandinkomen van het huishouden."},
    {K::TotaalInkomenClient, "Totaal ink. cliënt", 0x000000,
     [](const RijT &r) { return getoond(r, ItemVeldT::TotaalInkomenClient); }, kGeen,
     "Het totale maandinkomen van de cliënt."},
    {K::TotaalInkomenPartner, "Totaal ink. partner", 0x000000,
     [](const RijT &r) { return getoond(r, ItemVeldT::TotaalInkomenPartner); }, kGeen,
     kHintPartner},
    {K::Box1Inkomen, "Box 1 ink.", 0x000000,
     [](const RijT &r) { return getoond(r, ItemVeldT::Box1Inkomen); }, kGeen, kHintBox1},
    {K::OnbelastInkomen, "Onbelast ink.", 0x000000,
     [](const RijT &r) { return r.get(RijVeldT::OnbelastInkomen); }, kAltijdNetto,
     "Het onbelaste inkomen per maand, zoals de kinderbijslag en onbelaste uitkeringen."},
    {K::Pensioen, "Pensioen", 0x800000,
     [](const RijT &r) {
         return getoond(r, ItemVeldT::Pensioen1) + getoond(r, ItemVeldT::Pensioen2);
     },
     kGeen, "Het pensioen per maand: ouderdoms-, nabestaanden- en arbeidsongeschiktheidspensioen."},
    {K::AOW, "AOW", 0x008000, [](const RijT &r) { return getoond(r, ItemVeldT::AOW); }, kGeen,
     "De AOW-uitkering per maand, met het vakantiegeld."},
    {K::Kinderbijslag, "Kinder bijslag", 0xC0DCC0,
     [](const RijT &r) { return r.get(RijVeldT::Kinderbijslag); }, kAltijdNetto,
     "De kinderbijslag per maand."},
    {K::ToetsinkomenMinusMinimaal, "Toetsink. minus min. ink. obv GHF", 0x000000,
     [](const RijT &r) { return toetsinkomen(r) - bruto(r, ItemVeldT::MinimaalInkomen); },
     kAltijdBruto,
     "Het toetsinkomen per maand min het minimaal benodigde inkomen volgens de GHF; een negatief "
     "bedrag is een "
     "tekort."},
    {K::NBIMinusGewenst, "NBI minus gewenst NBI", 0x000000,
     [](const RijT &r) { return netto(r, ItemVeldT::NBI) - netto(r, ItemVeldT::GewenstNBI); },
     kAltijdNetto,
     "Het netto besteedbaar inkomen per maand min het gewenste netto besteedbaar inkomen; een "
     "negatief bedrag is "
     "een tekort."},
    {K::OnbelasteUitkeringORV, "Onbelaste uitk. ORV", 0x000000,
     [](const RijT &r) { return r.get(RijVeldT::OnbelasteUitkeringORV); }, kAltijdNetto,
     "De onbelaste uitkeringen in het jaar uit overlijdensrisicoverzekeringen en andere "
     "kapitaalverzekeringen."},
    {K::BelasteUitkeringORV, "Belaste uitk. ORV", 0x000000,
     [](const RijT &r) { return bruto(r, ItemVeldT::Ineens); }, kAltijdBruto,
     "De belaste uitkeringen ineens in het jaar uit verzekeringen."},
    {K::PeriodiekeOnbelasteUitkering, "Periodieke onbelaste uitk.", 0x008080,
     [](const RijT &r) { return r.get(RijVeldT::PeriodiekeOnbelasteUitkering); }, kAltijdNetto,
     "De periodieke onbelaste uitkeringen per maand, zoals die van een woonlastenverzekering."},
    {K::PeriodiekeBelasteUitkering, "Periodieke belaste uitk.", 0x0000FF,
     [](const RijT &r) {
         return r.getOpgebrutoUitkering() + bruto(r, ItemVeldT::PeriodiekeUitkering);
     },
     kAltijdBruto | kMarkering,
     "De periodieke belaste uitkeringen per maand, met de onbelaste uitkeringen omgerekend naar "
     "bruto."},
    {K::Hypotheek, "Hyp.", 0x000000,
     [](const RijT &r) { return r.get(RijVeldT::Hypotheek) - r.get(RijVeldT::Overbrugging); },
     kGeen, "De hypotheekschuld in het jaar, zonder het overbruggingskrediet."},
    {K::HypotheekInclOverbrugging, "Hyp. incl. OBK", 0x000000,
     [](const RijT &r) { return r.get(RijVeldT::Hypotheek); }, kGeen,
     "De hypotheekschuld in het jaar, met het overbruggingskrediet."},
    {K::HypotheekBox3, "Hyp. box 3", 0x000000,
     [](const RijT &r) { return r.get(RijVeldT::HypotheekBox3); }, kGeen,
     "Het deel van de hypotheekschuld dat in box 3 valt."},
    {K::MaximaleHypotheek, "Max. hyp. obv GHF", 0x000000,
     [](const RijT &r) { return r.get(RijVeldT::MaximaleHypotheek); }, kGeen,
     // A fresh 30-year loan on the year's income with the amounts the rules
     // keep outside the financing cost, not the calculation's own maximum
     // (which keeps the current parts' terms): the hint says so, as the two
     // figures can differ.
     "De maximale hypotheek volgens de Gedragscode Hypothecaire Financieringen (GHF) bij de "
     "inkomens en verplichtingen van het jaar, gerekend als één nieuwe lening van 30 jaar met "
     "10 jaar rentevast tegen de toetsrente. Het bedrag voor het energielabel van de woning na "
     "het advies telt mee, en voor een alleenstaande (ook de nabestaande na een overlijden) het "
     "bedrag voor alleenstaanden. Het maximum op de pagina Maximale hypotheek rekent met uw "
     "huidige leningdelen, en kan daardoor afwijken."},
    {K::MaximaleHypotheekMinusHypotheek, "Max. hyp. obv GHF minus hyp.", 0x000000,
     [](const RijT &r) { return r.get(RijVeldT::MaximaleHypotheek) - r.get(RijVeldT::Hypotheek); },
     kGeen,
     "De maximale hypotheek volgens de GHF min de hypotheekschuld; een negatief bedrag is het deel "
     "van de "
     "hypotheek boven het maximum."},
    {K::Opbouwwaarde, "Opbouw Component", 0x000000,
     [](const RijT &r) { return r.get(RijVeldT::Opbouwwaarde); }, kAltijdNetto,
     "De waarde van de opgebouwde vermogens in het jaar: spaar- en beleggingsrekeningen en "
     "kapitaalverzekeringen."},
    {K::BelastingClient, "Belasting % cliënt", 0x000000, [](const RijT &) { return 0.0; }, kGeen,
     "Het deel van het bruto inkomen van de cliënt dat aan inkomstenbelasting opgaat, tussen 0 % "
     "en 52 %."},
    {K::BelastingPartner, "Belasting % partner", 0x000000, [](const RijT &) { return 0.0; }, kGeen,
     "Het deel van het bruto inkomen van de partner dat aan inkomstenbelasting opgaat, tussen 0 % "
     "en 52 %."},
    {K::FiscaalVoordeel, "Fiscaal voordeel", 0x000000,
     [](const RijT &r) { return r.get(RijVeldT::FiscaalVoordeel); }, kAltijdNetto | kMarkering,
     "Het belastingvoordeel per maand van de aftrek van de kosten van de eigen woning."},
    {K::Woonlast, "Last hyp./huur", 0x000000,
     [](const RijT &r) { return getoond(r, ItemVeldT::Woonlast); }, kGeen, kHintWoonlast},
    {K::OverigeWoonlasten, "Overige woonlasten", 0x000000,
     [](const RijT &r) { return bruto(r, ItemVeldT::OverigeWoonlast); }, kAltijdBruto,
     "De overige woonlasten per maand: de gemeentelijke lasten, de overige woonlasten en de "
     "abonnementen."},
    {K::Verplichtingen, "Verplichtingen", 0x000000,
     [](const RijT &r) { return bruto(r, ItemVeldT::Verplichtingen); }, kAltijdBruto,
     "De maandlasten van kredieten, leningen en alimentatie."},
    {K::Uitgaven, "Uitgaven", 0x000000, [](const RijT &r) { return r.get(RijVeldT::Uitgaven); },
     kGeen, "De uitgaven per maand aan levensonderhoud, naar het deel dat het scenario rekent."},
    {K::PremieLijfrente, "Premie lijfrente", 0x000000,
     [](const RijT &r) { return r.get(RijVeldT::PremieLijfrente); }, kMarkering,
     "De premie of inleg per maand voor lijfrenteverzekeringen en lijfrenterekeningen."},
    {K::OverigOnbelastInkomen, " Onbelast ink.", 0xA6CAF0,
     [](const RijT &r) {
         return r.get(RijVeldT::OnbelastInkomen) - r.get(RijVeldT::Kinderbijslag) -
                r.get(RijVeldT::PeriodiekeOnbelasteUitkering);
     },
     kAltijdNetto, nullptr},
    {K::OverigBox1Inkomen, " Box 1 ink.", 0xFFFF00,
     [](const RijT &r) {
         return getoond(r, ItemVeldT::Box1Inkomen) - r.getGetoond().getInkomenComponenten();
     },
     kGeen, kHintBox1},
    {K::ANWPartner, "ANW uitk. partner", 0x00FF00,
     [](const RijT &r) { return getoond(r, ItemVeldT::ANWPartner); }, kGeen,
     "De nabestaandenuitkering (ANW) per maand voor de partner."},
    {K::ANWKinderen, "ANW uitk. kinderen", 0xC0C0C0,
     [](const RijT &r) { return getoond(r, ItemVeldT::ANWKinderen); }, kGeen,
     "De wezenuitkering per maand voor de kinderen."},
    {K::ANWHiaat, "ANW hiaat uitk.", 0x000080,
     [](const RijT &r) { return getoond(r, ItemVeldT::ANWHiaat); }, kGeen,
     "De uitkering per maand uit een ANW-hiaatverzekering."},
    {K::WW75, "WW uitk. 75% (1ste 2 mdn)", 0x00FF00,
     [](const RijT &r) { return getoond(r, ItemVeldT::WW75); }, kGeen,
     "De werkloosheidsuitkering per maand in de eerste twee maanden: 75 % van het dagloon."},
    {K::WW70, "WW uitk. 70% (na 1ste 2 mdn)", 0xC0C0C0,
     [](const RijT &r) { return getoond(r, ItemVeldT::WW70); }, kGeen,
     "De werkloosheidsuitkering per maand na de eerste twee maanden: 70 % van het dagloon."},
    {K::IOAW, "WW uitk. IOAW", 0xC0C0C0, [](const RijT &r) { return getoond(r, ItemVeldT::IOAW); },
     kGeen, "De IOAW-uitkering per maand voor oudere werklozen na afloop van de WW."},
    {K::IOW, "WW uitk. IOW", 0x808080, [](const RijT &r) { return getoond(r, ItemVeldT::IOW); },
     kGeen, "De IOW-uitkering per maand voor oudere werklozen na afloop van de WW."},
    {K::WIAExcedent70, "Wia Excendent (70%)", 0x800080,
     [](const RijT &r) { return getoond(r, ItemVeldT::WIAExcedent70); }, kGeen,
     "De uitkering per maand uit een WIA-excedentverzekering tot 70 % van het loon boven het "
     "maximumdagloon."},
    {K::WIAExcedent10, "Wia Excendent (+10%)", 0x0000FF,
     [](const RijT &r) { return getoond(r, ItemVeldT::WIAExcedent10); }, kGeen,
     "De aanvullende uitkering per maand uit een WIA-excedentverzekering (10 % extra)."},
    {K::AOHiaat, "Hiaat", 0x000080, [](const RijT &r) { return getoond(r, ItemVeldT::AOHiaat); },
     kGeen, "De uitkering per maand uit een WGA-hiaatverzekering."},
    {K::LoonJaar1, "Loon door betaling 1e jaar", 0x00FF00,
     [](const RijT &r) { return getoond(r, ItemVeldT::LoonJaar1); }, kGeen,
     "Het loon per maand dat de werkgever in het eerste ziektejaar doorbetaalt."},
    {K::LoonJaar2, "Loon door betaling 2e jaar", 0x00FF00,
     [](const RijT &r) { return getoond(r, ItemVeldT::LoonJaar2); }, kGeen,
     "Het loon per maand dat de werkgever in het tweede ziektejaar doorbetaalt."},
    {K::LoongerelateerdEerste2Mnd, "Loon gerelateerde uitk. (1ste 2 mdn)", 0xC0C0C0,
     [](const RijT &r) { return getoond(r, ItemVeldT::LoongerelateerdEerste2Mnd); }, kGeen,
     "De loongerelateerde WGA-uitkering per maand in de eerste twee maanden."},
    {K::WGAVervolg, "WGA vervolg", 0xFF00FF,
     [](const RijT &r) { return getoond(r, ItemVeldT::WGAVervolg); }, kGeen,
     "De WGA-vervolguitkering per maand."},
    {K::WGALoonaanvulling, "WGA loon aanvulling", 0xC0C0C0,
     [](const RijT &r) { return getoond(r, ItemVeldT::WGALoonaanvulling); }, kGeen,
     "De WGA-loonaanvullingsuitkering per maand."},
    {K::IVA, "IVA uitk.", 0x808080, [](const RijT &r) { return getoond(r, ItemVeldT::IVA); }, kGeen,
     "De IVA-uitkering per maand bij volledige en duurzame arbeidsongeschiktheid."},
    {K::BenutteRestcapaciteit, "Benutte rvcp", 0x008080,
     [](const RijT &r) { return getoond(r, ItemVeldT::BenutteRestcapaciteit); }, kGeen,
     "Het inkomen per maand uit de benutte restverdiencapaciteit."},
    {K::LoongerelateerdNa2Mnd, "Loon gerelateerde uitk.(na 1ste 2 mdn)", 0xC0C0C0,
     [](const RijT &r) { return getoond(r, ItemVeldT::LoongerelateerdNa2Mnd); }, kGeen,
     "De loongerelateerde WGA-uitkering per maand na de eerste twee maanden."},
    {K::Lijfrente, "Lijfrente uitkering", 0x000000,
     [](const RijT &r) { return getoond(r, ItemVeldT::Lijfrente); }, kGeen,
     "De lijfrente-uitkeringen per maand."},
    {K::WaardeSparenOntsparen, "Opbouw Component voor sparen/ontsparen", 0x000000,
     [](const RijT &r) { return r.get(RijVeldT::WaardeSparenOntsparen); }, kAltijdNetto,
     "De waarde van het vermogen dat voor sparen en ontsparen wordt gebruikt."},
    {K::ANWCompensatie, "ANW Compensatie", 0x0000FF,
     [](const RijT &r) { return getoond(r, ItemVeldT::ANWCompensatie); }, kGeen,
     "De ANW-compensatie per maand uit de pensioenregeling van de overledene."},
    {K::Abonnementen, "Abonnementsgelden", 0x000000,
     [](const RijT &r) { return r.get(RijVeldT::Abonnementen); }, kGeen,
     "De abonnementskosten per maand van de adviseur en het bankpakket."},
    {K::GrafiekGewenstNBI, "Gewenst NBI", 0x808080,
     [](const RijT &r) { return getoond(r, ItemVeldT::GewenstNBI); }, kAltijdNetto,
     "Het netto besteedbaar maandinkomen dat wordt gewenst."},
    {K::GrafiekMinimaalInkomen, " Minimaal ink. obv GHF", 0x808080,
     [](const RijT &r) { return getoond(r, ItemVeldT::MinimaalInkomen); }, kGeen, "..."},
    {K::GrafiekToetsinkomen, "  Toets ink.", 0x008000, toetsinkomen, kAltijdBruto, "..."},
    {K::GrafiekNBI, " NBI", 0x008000, [](const RijT &r) { return netto(r, ItemVeldT::NBI); }, kGeen,
     "Het netto besteedbaar inkomen per maand als lijn in de grafiek."},
    {K::BreakEvenTotaal, "Lastenverschil (cumm.)", 0x000000,
     [](const RijT &r) { return r.get(RijVeldT::BreakEvenTotaal); }, kGeen,
     "De plaats waar deze lijn de lasten-lijn kruist, is het terugverdienpunt."},
    {K::BreakEvenKosten, "Financieringskosten", 0xFF0000,
     [](const RijT &r) { return r.get(RijVeldT::BreakEvenKosten); }, kGeen,
     "De plaats waar deze lijn de lastenverschil-lijn kruist, is het terugverdienpunt."},
    {K::PremiesEnInleg, "Premies en inleg", 0x000000,
     [](const RijT &r) { return WoonlastenVan(r).premiesEnInleg; }, kMarkering,
     "De premies en inleg per maand van de verzekeringen en rekeningen bij de hypotheek."},
    {K::Aflossing, "Aflossing", 0x000000, [](const RijT &r) { return WoonlastenVan(r).aflossing; },
     kMarkering, "De aflossing op de hypotheek per maand."},
    {K::WoonlastBruto, "Last hyp./huur (bruto) ", 0x000000,
     [](const RijT &r) { return WoonlastenVan(r).brutoWoonlast; }, kAltijdBruto | kMarkering,
     kHintWoonlast},
    {K::WoonlastNetto, "Last hyp./huur (netto) ", 0x000000,
     [](const RijT &r) { return WoonlastenVan(r).nettoWoonlast; }, kAltijdNetto | kMarkering,
     kHintWoonlast},
    {K::HeffingBox3, "Heffing box 3", 0x000000,
     [](const RijT &r) { return r.get(RijVeldT::HeffingBox3); }, kAltijdNetto,
     "De belasting in box 3 per maand."},
    {K::Hypotheekrente, "Hyp. rente", 0x000000,
     [](const RijT &r) { return WoonlastenVan(r).hypotheekrente(r.isNettoModus()); }, kMarkering | kVolgtModus,
     "De hypotheekrente per maand; netto na het fiscale voordeel."},
};

// The columns by number; none for the numbers without one.
const std::array<const KolomT *, K::kAantal> &perNummer()
{
    static const std::array<const KolomT *, K::kAantal> theTabel = [] {
        std::array<const KolomT *, K::kAantal> tabel{};
        for (const KolomT &k : kKolommen)
            tabel[std::size_t(k.nummer)] = &k;
        return tabel;
    }();
    return theTabel;
}

const KolomT *kolom(int aNummer)
{
    return aNummer >= 0 && aNummer < K::kAantal ? perNummer()[std::size_t(aNummer)] : nullptr;
}

const QString &onbekend()
{
    static const QString theTekst = QStringLiteral("Onbekend");
    return theTekst;
}

bool in(int aNummer, std::initializer_list<int> aLijst)
{
    return std::find(aLijst.begin(), aLijst.end(), aNummer) != aLijst.end();
}

bool tussen(int aNummer, int aVan, int aTot)
{
    return aNummer >= aVan && aNummer <= aTot;
}

// A default place in the grid: column and position.
struct PlaatsT
{
    int kolom;
    int positie;
};

constexpr PlaatsT kPlaatsenHuidigeSituatie[] = {{3, 1},  {158, 2}, {159, 3}, {6, 4},
                                                {34, 5}, {150, 6}, {17, 7}};
constexpr PlaatsT kPlaatsenGeenScenario[] = {{3, 1},   {22, 2}, {156, 3}, {157, 4}, {161, 5},
                                             {158, 6}, {30, 7}, {159, 8}, {160, 9}};
constexpr PlaatsT kPlaatsenScenario[] = {{3, 1},  {5, 2},  {4, 3},  {16, 4}, {31, 5},
                                         {25, 6}, {22, 7}, {26, 8}, {32, 9}, {33, 10}};

int positieIn(std::span<const PlaatsT> aPlaatsen, int aNummer)
{
    for (const PlaatsT &p : aPlaatsen)
        if (p.kolom == aNummer)
            return p.positie;
    return 100;
}

constexpr int kScenarioGeen = 8;
constexpr int kScenarioOverlijden = 0;
constexpr int kScenarioAO = 1;
constexpr int kScenarioWW = 5;

} // namespace

// ---- the column set -------------------------------------------------------------------------

ResultaatKolomSetT::ResultaatKolomSetT(std::initializer_list<int> aKolommen)
{
    for (int k : aKolommen)
        voegToe(k);
}

ResultaatKolomSetT &ResultaatKolomSetT::voegToe(int aKolom)
{
    if (aKolom >= 0 && aKolom < ResultaatKolom::kAantal)
        fKolommen.set(std::size_t(aKolom));
    return *this;
}

bool ResultaatKolomSetT::bevat(int aKolom) const
{
    return aKolom >= 0 && aKolom < ResultaatKolom::kAantal && fKolommen.test(std::size_t(aKolom));
}

// ---- one column -----------------------------------------------------------------------------

ResultaatScenarioBaseEngineColumnItemT::ResultaatScenarioBaseEngineColumnItemT(
    int aNummer, bool isHuidigeSituatie, bool aHeeftPartner)
    : fNummer(aNummer), fHuidigeSituatie(isHuidigeSituatie), fPartner(aHeeftPartner)
{
}

bool ResultaatScenarioBaseEngineColumnItemT::heeftKolom() const
{
    return kolom(fNummer) != nullptr;
}

QString ResultaatScenarioBaseEngineColumnItemT::getCaption() const
{
    const KolomT *k = kolom(fNummer);
    return k ? QString::fromUtf8(k->caption) : onbekend();
}

bool ResultaatScenarioBaseEngineColumnItemT::isStandaardZichtbaar() const
{
    const int n = fNummer;
    if (fHuidigeSituatie)
        return in(n, {3, 6, 17, 34, 150, 158, 159});
    if (fKind == kScenarioGeen)
        return in(n, {3, 22, 27, 30, 156, 157, 158, 159, 160, 161});
    if (in(n, {3, 4, 5, 16, 22, 25, 26, 27, 31, 32, 33}))
        return true;
    if (n == K::TotaalInkomenPartner && fPartner)
        return true;
    if (fKind == kScenarioOverlijden)
        return in(n, {10, 18}) || (n == K::BelastingPartner && fPartner);
    return false;
}

int ResultaatScenarioBaseEngineColumnItemT::getStandaardPositie() const
{
    if (fHuidigeSituatie)
        return positieIn(kPlaatsenHuidigeSituatie, fNummer);
    if (fKind == kScenarioGeen)
        return positieIn(kPlaatsenGeenScenario, fNummer);
    if (fNummer == K::OnbelasteUitkeringORV)
        return fKind == kScenarioOverlijden ? 11 : 100;
    return positieIn(kPlaatsenScenario, fNummer);
}

// Columns of the kinds they belong to are offered only where they apply:
// the rest of the year columns, the separator and the benefits of one
// scenario only when they are shown by default; every other column always.
bool ResultaatScenarioBaseEngineColumnItemT::isKiesbaar() const
{
    const int n = fNummer;
    bool kiesbaar;
    if (tussen(n, 0, 3) || in(n, {7, 19, 22, 25, 31, 59}) || tussen(n, 36, 56) ||
        tussen(n, 61, 149))
        kiesbaar = isStandaardZichtbaar();
    else if (n == K::TotaalInkomenPartner)
        kiesbaar = fPartner;
    else
        kiesbaar = true;
    if (fKind == kScenarioOverlijden &&
        (in(n, {10, 39, 40, 41, 59}) || (n == K::BelastingPartner && fPartner)))
        kiesbaar = true;
    if (fKind == kScenarioWW && tussen(n, 42, 45))
        kiesbaar = true;
    if (fKind == kScenarioAO && tussen(n, 46, 56))
        kiesbaar = true;
    if (fHuidigeSituatie && in(n, {22, 30, 156, 157, 160, 161}))
        kiesbaar = true;
    return kiesbaar;
}

bool ResultaatScenarioBaseEngineColumnItemT::isAltijdBruto() const
{
    const KolomT *k = kolom(fNummer);
    return k && (k->vlaggen & kAltijdBruto) != 0;
}

bool ResultaatScenarioBaseEngineColumnItemT::isAltijdNetto() const
{
    const KolomT *k = kolom(fNummer);
    return k && (k->vlaggen & kAltijdNetto) != 0;
}

bool ResultaatScenarioBaseEngineColumnItemT::isVolgtModus() const
{
    const KolomT *k = kolom(fNummer);
    return k && (k->vlaggen & kVolgtModus) != 0;
}

bool ResultaatScenarioBaseEngineColumnItemT::isGrafiekStandaard() const
{
    const int n = fNummer;
    if (fKolomSet.bevat(K::BreakEvenTotaal))
        return in(n, {0, 154, 155});
    if (n == K::Jaar)
        return true;
    if (n == K::TekortNBI || n == K::GrafiekGewenstNBI)
        return fKolomSet.bevat(K::GrafiekGewenstNBI);
    if (n == K::TekortToetsinkomen || n == K::GrafiekMinimaalInkomen)
        return fKolomSet.bevat(K::MinimaalInkomen);
    if (n == K::GrafiekToetsinkomen)
        return fKolomSet.bevat(K::Toetsinkomen);
    if (n == K::GrafiekNBI)
        return fKolomSet.bevat(K::NBI);
    return false;
}

bool ResultaatScenarioBaseEngineColumnItemT::isGrafiekMarkering() const
{
    const KolomT *k = kolom(fNummer);
    return k && (k->vlaggen & kMarkering) != 0;
}

// ---- the handler ----------------------------------------------------------------------------

ResultaatScenarioBaseEngineColumnHandlerT::ResultaatScenarioBaseEngineColumnHandlerT(
    bool isHuidigeSituatie, bool aHeeftPartner)
    : fPartner(aHeeftPartner)
{
    fKolommen.reserve(K::kAantal);
    for (int n = 0; n < K::kAantal; ++n)
        fKolommen.push_back(std::make_unique<ResultaatScenarioBaseEngineColumnItemT>(
            n, isHuidigeSituatie, aHeeftPartner));
}

ResultaatScenarioBaseEngineColumnHandlerT::~ResultaatScenarioBaseEngineColumnHandlerT() = default;

ResultaatScenarioBaseEngineColumnItemT &
ResultaatScenarioBaseEngineColumnHandlerT::getHeaderItems(int anIndex)
{
    if (anIndex < 0 || anIndex >= getCount())
        throw EListError(anIndex);
    return *fKolommen[std::size_t(anIndex)];
}

const ResultaatScenarioBaseEngineColumnItemT &
ResultaatScenarioBaseEngineColumnHandlerT::getHeaderItems(int anIndex) const
{
    if (anIndex < 0 || anIndex >= getCount())
        throw EListError(anIndex);
    return *fKolommen[std::size_t(anIndex)];
}

void ResultaatScenarioBaseEngineColumnHandlerT::setKind(int aKind)
{
    for (auto &k : fKolommen)
        k->setKind(aKind);
}

void ResultaatScenarioBaseEngineColumnHandlerT::setKolomSet(const ResultaatKolomSetT &aSet)
{
    for (auto &k : fKolommen)
        k->setKolomSet(aSet);
}

QString ResultaatScenarioBaseEngineColumnHandlerT::getCaption(int aNummer) const
{
    const KolomT *k = kolom(aNummer);
    return k ? QString::fromUtf8(k->caption) : onbekend();
}

QString ResultaatScenarioBaseEngineColumnHandlerT::getKleur(int aNummer) const
{
    const KolomT *k = kolom(aNummer);
    if (!k)
        return QStringLiteral("?");
    return QStringLiteral("#%1").arg(k->kleur, 6, 16, QLatin1Char('0')).toUpper();
}

int ResultaatScenarioBaseEngineColumnHandlerT::getLijnDikte(int aNummer) const
{
    return in(aNummer, {150, 151, 154, 155}) ? 6 : 1;
}

bool ResultaatScenarioBaseEngineColumnHandlerT::isGrafiekStandaard(int aNummer) const
{
    if (aNummer == K::Jaar || !kolom(aNummer))
        return false;
    return fKolommen[std::size_t(aNummer)]->isGrafiekStandaard();
}

int ResultaatScenarioBaseEngineColumnHandlerT::getFormaat(int aNummer) const
{
    return in(aNummer, {0, 3, 28, 29}) ? 256 : 6;
}

QString ResultaatScenarioBaseEngineColumnHandlerT::getCelTekst(int aNummer, const QString &aCelWaarde)
{
    if (in(aNummer, {0, 3, 28, 29}))
        return aCelWaarde;
    bool getal = false;
    const qint64 waarde = aCelWaarde.trimmed().toLongLong(&getal);
    return getal ? FormatBedragKaal(true, false, double(waarde)) : aCelWaarde;
}

QString ResultaatScenarioBaseEngineColumnHandlerT::getHint(const QString &aCaption) const
{
    const QString geen = QStringLiteral("onbekende kolom voor hints");
    for (const auto &item : fKolommen) {
        if (item->getCaption() != aCaption)
            continue;
        const KolomT *k = kolom(item->getNummer());
        if (!k || !k->hint)
            return geen;
        if (k->nummer == K::TotaalInkomenPartner && !fPartner)
            return QString::fromUtf8(kHintNabestaanden);
        return QString::fromUtf8(k->hint);
    }
    return geen;
}

ResultaatScenarioBaseEngineColumnItemT *
ResultaatScenarioBaseEngineColumnHandlerT::findByCaption(const QString &aCaption)
{
    for (auto &item : fKolommen)
        if (item->getCaption() == aCaption)
            return item.get();
    return nullptr;
}

void ResultaatScenarioBaseEngineColumnHandlerT::vulAlleKolommen(ResultaatKolomSetT &aSet)
{
    for (int n = 0; n < K::kAantal; ++n)
        aSet.voegToe(n);
}

double ResultaatScenarioBaseEngineColumnHandlerT::getWaarde(
    int aNummer, const ResultaatScenarioBaseEngineRowItemT &aRij)
{
    const KolomT *k = kolom(aNummer);
    return k ? RoundHalfEven(k->waarde(aRij)) : 0.0;
}

QString ResultaatScenarioBaseEngineColumnHandlerT::getCelWaarde(
    int aNummer, const ResultaatScenarioBaseEngineRowItemT &aRij)
{
    switch (aNummer) {
    case K::JaarLeeftijd:
        return aRij.getLabel();
    case K::BelastingClient:
        return aRij.getBelastingTekst(false);
    case K::BelastingPartner:
        return aRij.getBelastingTekst(true);
    default:
        return QString::number(qint64(getWaarde(aNummer, aRij)));
    }
}
