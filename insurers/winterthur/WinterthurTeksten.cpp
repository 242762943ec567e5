// The texts of the validation codes and status codes of "WT_K_reken.dll".

#include "insurers/winterthur/WinterthurBase.h"

#include <QStringList>

namespace {

struct WTTekstT
{
    int code;
    const char *tekst;
    // Followed by the help desk to warn.
    bool helpdesk = false;
};

constexpr WTTekstT kValidatie[] = {
    {1, " Met deze producten alleen verzekering op 1 leven mogelijk"},
    {2, " Met garantie minimale duur verzekering 15 jaar"},
    {3, " Minimale verzekeringsduur is 5 jaar"},
    {4, " Maximale verzekeringsduur is 50 jaar"},
    {5, " In geval van koopsom geen lifestyle garantie mogelijk"},
    {6, " Het Minimale extra percentage is 3 procent"},
    {7, " Het maximale eigen percentage is 12 procent"},
    {8, " Het extra percentage mag niet hoger zijn dan het historisch gemiddelde"},
    {9, " De leeftijd van de verzekerde (of medeverzekerde) moet liggen tussen de 0 en 60 liggen"},
    {10, " De leeftijd van de verzekerde bij Koopsom moet tussen de 0 en 65 liggen"},
    {11, " De eindleeftijd van de verzekerde bij Lijfrente is maximaal 70 jaar."},
    {12, " De eindleeftijd van de verzekerde bij Windex is maximaal 75 jaar."},
    {13, " Geen Verzorging en Koopsom "},
    {14, " Geen Verzorging en Pensioen"},
    {15, " Geen Verzorging op twee levens"},
    {16, " Geen Verzorging en Lijfrente"},
    {17, " Verzorger op einddatum te oud "},
    {18, " Verzorger te jong op de aanvangsdatum"},
    {19, " Verzekerde te jong voor dekking premievrijstelling"},
    {20, " Wel een verzorger maar geen verzorgingsdekking opgevoerd"},
    {21, " Wel een medeverzekerde maar geen verzekering op 2 levens"},
    {22, " Wel een verzorgingsdekking maar geen verzorger opgevoerd"},
    {23, " Een lijfrente indicatie op 2 levens gevraagd maar geen partner of medeverzekerde opgevoerd"},
    {24, " Wel een verzorger maar geen verzorgingsdekking opgevoerd"},
    {25, " Wel een Overlijdensschema op een tweede leven maar geen medeverzekerde opgevoerd. "},
    {26, " Wel een overlijdensdekking op een tweede leven maar een verzekering op 1 leven"},
    {27, " Er is geen Verzekerde opgevoerd!"},
    {28, " Overlijdensschema Zuiver leven alleen op één leven mogelijk"},
    {29, " Wel gekozen voor een windex (beleggingsgebonden), maar met een traditioneel tarief"},
    {30, " Overlijdensschema Percentage fondswaarde alleen op één leven mogelijk"},
    {31, " Overlijdensschema Overlevingsrente alleen op één leven mogelijk"},
    {32, " Overlijdensschema Erfrente alleen op één leven mogelijk"},
    {33, " Overlijdensschema Zuiver leven alleen op de eerste verzekerde"},
    {34, " Waarschuwing: Overlijdensschema restitutie premie op twee verzekerden?"},
    {35, " Waarschuwing: Overlijdensschema Percentage fondswaarde op twee verzekerden?"},
    {36, " OverlijdensschemaOverlevingsrente alleen op de eerste verzekerde"},
    {37, " Overlijdensschema Erfrente alleen op de eerste verzekerde"},
    {38, " Overlijdensschema Overlevingsrente alleen met pensioen"},
    {39, " Overlijdensschema Erfrente alleen met pensioen"},
    {40, " Er zijn meerdere niet te combineren overlijdensschemas ingevoerd"},
    {41, " Voor eerste en tweede verzekerde gelijke overlijdensschemas opvoeren "},
    {42, " Er moet een overlijdensdekking op de verzekerde opgevoerd worden!"},
    {43, " Voor twee Levens moet er een overlijdensdekking op de medeverzekerde bestaan!"},
    {44, " Substitutie bij het gekozen Overlijdensschema eerste helft (+ 1 dag) of hele duur"},
    {45, " Het gekozen overlijdenskapitaal is te laag"},
    {46, " Het gekozen overlijdenskapitaal is te hoog."},
    {47, " De leeftijd incl. leeftijdverhoging van een verzekerde overschrijdt het maximum"},
    {48, " Geen medeverzekerde in combinatie met koopsom opvoeren"},
    {49, " Leeftijd partner correct ingevoerd?"},
    {50, " Met een dalend overlijdensschema moet het eindbedrag lager zijn dan het aanvangsbedrag"},
    {51, " Contante waarde van het overlijdensrisico is te hoog!"},
    {52, " De duur tijdelijke overlevingsrente is langer dan 50 jaar of korter dan 1 jaar."},
    {53, " De duur van een erfrente is groter dan de maximale duur wezenpensioen!"},
    {54, " Percentage annuïteit valt niet binnen het bereik"},
    {55, " Er is een niet toegestaan percentage fondswaarde gebruikt "},
    {56, " Er is een ongeldig percentage stijging van de rente bij vooroverlijden opgegeven"},
    {57, " Er is een te hoge rekenrente voor rentes bij vooroverlijden opgegeven "},
    {58, " Eerste bijstelling dalend risico moet binnen het jaar plaatsvinden"},
    {59, " Wel of niet gestaffeld doorrekenen"},
    {60, " Alleen als premie het uitgangspunt is kan een gestaffelde berekening gemaakt worden."},
    {61, " In geval van koopsom geen gestaffelde berekening"},
    {62, " De gestaffelde premie mag niet dalen met hogere leeftijd"},
    {63, " De gestaffelde premie komt op enig moment onder de minimumpremie"},
    {64, " De premie is lager dan het toegestane minimum"},
    {65, " Het gegeven doelkapitaal is in combinatie met het gegeven extra percentage te laag "},
    {66, " Het gegarandeerde kapitaal op de einddatum moet groter zijn dan 0"},
    {67, " Duur van de premiebetaling kan nooit langer zijn dan de duur van de verzekering"},
    {68, " De minimale premiebetalingsduur bedraagt 5 jaar"},
    {69, " Het opgegeven aantal maanden vooraf is groter dan de betalingstermijn"},
    {70, " De Premie en Aanvullende storting voldoen niet aan de Hoog Laag (KEW) verhouding"},
    {71, " Geen gestaffelde berekening toegestaan in geval van een Hoog Laag correctie"},
    {72, " De aanvullende storting is lager dan het toegestane minimum"},
    {73, " De premie is te hoog voor de dekking premievrijstelling van de verzorger"},
    {74, " De combinatie arbeidsongeschiktheidsrente en verzorging is niet toegestaan"},
    {75, " De arbeidsongeschiktheids rente plus de premievrijstelling is hoger dan het maximum "},
    {76, " De Arbeidsongeschiktheidsrente is kleiner dan de minimaal te verzekeren rente"},
    {77, " De premie is te hoog voor de verzekerde premievrijstelling bij arbeidsongeschiktheid"},
    {78, " Ongelijk percentage stijging Overlevingsrente en Erfrente"},
    {79, " In geval van verzorging alleen een wachttijd van 12 maand (1 jaar) toegestaan"},
    {80, " Alleen een wachttijd van 3 of 12 maanden mogelijk"},
    {81, " Stallingsrekening wordt niet geoffreerd bij aanvang: wordt overgeheveld naar het mixfonds"},
    {82, " In geval van Lifestyle garantie altijd 5% in de garantierekening investeren"},
    {83, " Zonder Lifestyle garantie kan niet in de garantierekening geinvesteerd worden"},
    {84, " Het totaal van de investering in de fondsen is ongelijk aan 100%"},
    {85, " Inbouw afsluitprovisie alleen in een veelvoud van 10% met een minimum van 20 %"},
    {86, " Inbouw afsluitprovisie Extra storting alleen in een veelvoud van 10% met een minimum van 20 %"},
    {87, " Inbouw incassoprovisie alleen 0, 50 of 100%"},
    {88, " Korting alleen voor semi-collectief via de vakafdeling."},
    {89, " Voor het eventueel maken van een offerte is de ingangsdatum noodzakelijk."},
    {90, " De ingangsdatum van beleggingsverzekeringen mogen niet in het verleden liggen."},
    {91, " Alleen daadwerkelijk een hoog-laag berekening met kapitaal als uitgangspunt"},
    {92, " Substitutie gehele duur mag niet bij de overlijdensdekking Restitutie Premie"},
    {101, "Combinatie eerste en tweede tarief is niet toegestaan"},
    {102, "Combinatie tweede en derde tarief is niet toegestaan"},
    {103, "Zuivere Risicoverzekeringen alleen met gehele duur toegestaan"},
    {104, "Vrijgezellen tarief 2200 alleen met gehele duur toegestaan"},
    {105, "Annuitair dalend tarief 4401 (ook aanvullend) alleen met gehele duur toegestaan"},
    {106, "Geen gebroken duur in geval van annuitair dalende verzekering"},
    {107, "Voor deze risicotarieven moet de premiebetalingsduur minimaal 5 jaar ingekort zijn"},
    {108, "De duur van deze bijverzekeringen mag nooit meer zijn dan de premiebetalingsduur van de hoofdverzekering"},
    {109, "De ingangsdatum mag niet meer dan 3 maand in de toekomst liggen"},
    {110, "De leeftijd van de verzekerde moet groter of gelijk aan 0 zijn"},
    {111, "De minimale fondsinvestering per fonds bedraagt 25%"},
    {112, "Geen Lifestyle garantie in combinatie met investering in stallingrekening "},
    {113, "Totale investering over fondsen moet 100 % zijn  "},
    {114, "Ingangsdatum moet per de eerste van de maand zijn"},
    {116, "Dit tarief is alleen op éen leven toegestaan"},
    {117, "Tweede tarief alleen op twee levens als eerste ook op twee levens"},
    {118, "Tweede tarief alleen op twee levens als het om een risicoverzekering gaat"},
    {119, "Derde tarief alleen op twee levens als eerste en tweede op twee levens"},
    {120, "Derde tarief alleen op twee levens als het om een risicoverzekering gaat"},
};

constexpr WTTekstT kStatus[] = {
    {0, " De berekening kon worden uitgevoerd"},
    {1, " De invoer ging fout;"},
    {2, " De aangeboden invoer was (mogelijk) niet bruikbaar."},
    {3, " De beschikbare premie is te laag voor de gewenste (overlijdens)dekking "},
    {4, " Het premiebedrag is opgehoogd naar het geldend minimum."},
    {5, " De aanvullende storting was lager dan het toegestane minimum en is op nul gesteld."},
    {6, " Het aangeboden percentage uitkering bij overlijden kan niet worden verwerkt."},
    {7, " Het gekozen overlijdenskapitaal was lager dan het toegestane minimum"},
    {8, " Het gekozen overlijdenskapitaal was hoger dan het toegestane maximum"},
    {9, " De premie was te hoog voor het arbeidongeschiktheidsrisico"},
    {10, " Het aangeboden annuïteitspercentage kan niet worden verwerkt"},
    {11, " De aangeleverde percentages voor de fondsverdeling waren niet bruikbaar, er is een nieuwe verdeling gemaakt"},
    {12, " Het garantiekapitaal was negatief daarom is zonder garantie gerekend."},
    {13, " Het garantiekapitaal was negatief daarom is zonder garantie gerekend"},
    {14, " Er is niet gerekend: Het gekozen risico was te laag."},
    {15, " Overlijdensdekking voor koopsom op restitutie gesteld."},
    {16, " De technische leeftijdsverhoging resulteert in hoger kapitaal daarom is zonder verhoging gerekend"},
    {17, " De koopsom is aangepast aan het daarvoor geldende minimum"},
    {18, " De aanvangspremie uit de staffel aangepast aan de geldende minimumpremie en verder zonder staffel gerekend"},
    {19, " Ergens is door nul gedeeld, waarschuw ", true},
    {20, " Floating point overflow, waarschuw ", true},
    {21, " Te kleine floating point waarde, waarschuw ", true},
    {22, " Handle Math error, waarschuw ", true},
    {23, " Invalid operation, waarschuw ", true},
    {24, " Win32 exception, waarschuw ", true},
    {41, " Ingevoerde basiskapitaal was te klein en is verhoogd;"},
    {42, " Ingevoerde basiskapitaal was te klein voor prewinst en is verhoogd"},
    {43, " Ingevoerde basiskapitaal was te klein (ook voor prewinst) en is verhoogd"},
    {44, " Het premiebedrag is opgehoogd naar het geldend minimum."},
    {45, " Basiskapitaal is verhoogd en de premie opgehoogd naar het geldende minimum"},
    {46, " Basiskapitaal is verhoogd i.v.m. prewinst en de premie opgehoogd naar het geldende minimum"},
    {48, " Te kleine koopsom"},
    {49, " Te grote koopsom"},
    {50, " Geen VEC mogelijk i.v.m. te lage premie"},
    {51, "Aanvullende storting te laag: op 0 gesteld"},
    {52, "Premie (beleg) te laag: verhoogd naar minimum"},
    {53, "Koopsom (beleg) te laag, verhoogd naar minimum"},
    {54, "Lifestyle garantie geweigerd"},
    {55, "Waardeverloop negatief: premie verhoogd"},
    {56, "Niet toegestane constructie"},
    {57, "Lifestyle garantie geweigerd en premie verhoogd wegens negatief waardeverloop"},
    {61, "Aanvullende storting te laag: op 0 gesteld"},
    {62, "Premie (beleg) te laag: verhoogd naar minimum"},
    {63, "Koopsom (beleg) te laag, verhoogd naar minimum"},
    {64, "Lifestyle garantie geweigerd"},
    {65, "Waardeverloop negatief: premie verhoogd"},
    {66, "Niet toegestane constructie"},
    {67, "Lifestyle garantie geweigerd en premie verhoogd wegens negatief waardeverloop"},
    {70, "Overlijdensrisico te hoog"},
    {71, "Ao risico te hoog"},
    {72, "Overlijdens en AO-risico te hoog"},
    {73, "Ao risico te hoog"},
    {74, "Overlijdens en AO-risico te hoog"},
    {80, "Verzekering voldoet niet aan de eis (WTV)"},
    {81, "Uitkering bij ongeval t/m 0 jaar beperkt"},
    {82, "Uitkering bij ongeval t/m 4 jaar beperkt"},
    {83, "uitkering bij ongeval t/m 12 jaar beperkt"},
};

QString wtTekst(std::span<const WTTekstT> aTabel, int aCode)
{
    for (const WTTekstT &t : aTabel)
        if (t.code == aCode)
            return QString::fromUtf8(t.tekst) + (t.helpdesk ? WinterthurBaseT::HelpdeskTekst() : QString());
    return QString();
}

} // namespace

QString WinterthurBaseT::ValidatieTekst(int aCode)
{
    return wtTekst(kValidatie, aCode);
}

QString WinterthurBaseT::StatusTekst(int aCode)
{
    // Codes outside 0 to 200 have no text.
    if (aCode < 0 || aCode > 200)
        return QString();
    return wtTekst(kStatus, aCode);
}
