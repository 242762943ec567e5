#include "shell/browse/SamenvattingOpbouw.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "model/KlantProfielStand.h"
#include "shell/browse/SamenvattingGegevens.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

#include <cmath>
#include <exception>
#include <optional>

namespace {

using SvI = SamenvattingIcoonT;
using SvO = SamenvattingOnderwerpT;

QString svBedrag(double anAmount) { return FormatBedragKaal(anAmount, true); }

// One amount of the financing's detail line.
struct SvDeelT
{
    const char *label;
    const char *kolom;
    bool altijd;
};

// A kind of financing ("soort" of the calculation).
struct SvSoortT
{
    int soort;
    const char *titel;
    SvO detail;
    const char *nhg;
    std::vector<SvDeelT> delen;
};

const std::vector<SvSoortT> &svSoorten()
{
    static const std::vector<SvSoortT> rijen = {
        {0, "Aankoop nieuwbouw woning ", SvO::Nieuwbouw, "ANNHG",
         {{"Koop/aanneemsom ", "ANAanneemsom", true},
          {"; Meerwerk ", "ANMeerwerk", false},
          {"; Volumevergrotend meerwerk ", "VolumeMeerwerk", false},
          {"; Renteverlies ", "ANRenteverlies", false},
          {"; Extra consumptief bedrag ", "ExtraBedrag", false},
          {"; Ingebracht vermogen ", "EigenGeld", false}}},
        {1, "Aankoop bestaande woning ", SvO::BestaandeBouw, "ABNHG",
         {{"Koopsom ", "ABKoopsom", true},
          {"; Verbouwing ", "ABVerbouwing", false},
          {"; Extra consumptief bedrag ", "ExtraBedrag", false},
          {"; Ingebracht vermogen ", "EigenGeld", false}}},
        {2, "Tweede hypotheek ", SvO::TweedeHypotheek, "THNHG",
         {{"Extra consumptief bedrag ", "ExtrabedragBox3", true},
          {"; Ingebracht vermogen ", "EigenGeld", false},
          {"; Verbouwing ", "THVerbouwingsbedrag", false}}},
        {3, "Onderhandse verhoging ", SvO::Verhogen, "VHNHG",
         {{"Extra consumptief bedrag ", "ExtrabedragBox3", true},
          {"; Ingebracht vermogen ", "EigenGeld", false},
          {"; Verbouwing ", "VHVerbouwingsbedrag", false}}},
        {4, "Oversluiting bestaande hypotheek ", SvO::Oversluiten, "OSNHG",
         {{"Restschuld box1 ", "OSSchuldrestBox1", true},
          {"; Restschuld box3 ", "OSSchuldrestBox3", false},
          {"; Boeterente ", "OSBoeterente", false},
          {"; Extra consumptief bedrag ", "ExtrabedragBox3", false},
          {"; ingebracht vermogen ", "EigenGeld", false},
          {"; Verbouwing ", "Verbouwingsbedrag", false}}},
    };
    return rijen;
}

// The columns of the client ("Cl") or of the partner ("Pnr").
struct SvPersoonKolommenT
{
    const char *voornaam, *voorvoegsel, *achternaam, *geboorte, *straat, *huisnr, *toevoeging, *postcode, *plaats,
        *legitimatie, *nationaliteit;
    const char *ouder;      // the birth-date remark
    const char *buitenland; // the nationality row
};

const SvPersoonKolommenT kSvClient = {"vnaamCl",   "vvoegselCl", "anaamCl", "gebdatCl", "StraatCl",
                                  "HuisnrCl",  "HuisnrToeCl", "PostcodeCl", "PlaatsCl", "LegitimatieNummerCl",
                                  "NationaliteitCl", "  (cliënt is 56 of ouder)",
                                  "Cliënt heeft niet de nederlandse nationaliteit "};
const SvPersoonKolommenT kSvPartner = {"vnaamPnr",   "vvoegselPnr", "anaamPnr", "gebdatPnr", "StraatPnr",
                                   "HuisnrPnr",  "HuisnrToePnr", "PostcodePnr", "PlaatsPnr", "LegitimatieNummerPnr",
                                   "NationaliteitPnr", "  (partner is 56 of ouder)",
                                   "Partner heeft niet de nederlandse nationaliteit "};

QString svLangeDatum(TDateTime aDatum)
{
    // "dd mmmm yyyy" with the Dutch month names.
    return QLocale(QLocale::Dutch, QLocale::Netherlands).toString(QDateFromDate(aDatum), QStringLiteral("dd MMMM yyyy"));
}

} // namespace

SamenvattingOpbouwT::SamenvattingOpbouwT(SamenvattingBronT &aBron)
    : fBron(aBron)
{
}

int SamenvattingOpbouwT::leeftijd(TDateTime aGeboorte, TDateTime aVandaag)
{
    const QDate geboren = QDateFromDate(aGeboorte);
    const QDate vandaag = QDateFromDate(aVandaag);
    int jaren = vandaag.year() - geboren.year();
    if (vandaag.month() < geboren.month() || (vandaag.month() == geboren.month() && vandaag.day() < geboren.day()))
        --jaren;
    return jaren;
}

int SamenvattingOpbouwT::maandenTussen(TDateTime aDatum, TDateTime aVandaag)
{
    return int(std::floor(std::abs(std::floor(aVandaag) - std::floor(aDatum)) / 30.4375));
}

void SamenvattingOpbouwT::rij(const QString &aMain, const QString &aSub, SamenvattingIcoonT anIcoon)
{
    fRijen.push_back({aMain, aSub, anIcoon});
}

void SamenvattingOpbouwT::guard(const std::function<void()> &anOnderwerp)
{
    try {
        anOnderwerp();
    } catch (const std::exception &) {
        // A missing column or row ends the topic; the next one runs.
    }
}

std::vector<SamenvattingRijT> SamenvattingOpbouwT::bouw()
{
    fRijen.clear();
    fVandaag = Today();
    fPartner = false;
    fHuidigeHypotheek = 0;
    guard([this] { addPersons(); });
    guard([this] { addClientProfile(); });
    guard([this] { addNettoBesteedbaar(); });
    guard([this] { addCurrentHome(); });
    guard([this] { addFinancing(); });
    sub(QStringLiteral(" "), SvI::Geen);
    return fRijen;
}

void SamenvattingOpbouwT::addPersons()
{
    const std::optional<SamenvattingRecordT> record = fBron.lees(SvO::Personen);
    if (record) {
        // The partner: any marital status but single, or marked present.
        try {
            fPartner = record->getal("burgStaat") != 2;
            if (record->waar("PartnerAanwezig"))
                fPartner = true;
        } catch (const std::exception &) {
        }
        rij(QStringLiteral("Cliënt informatie"), {}, SvI::Geen);
        addPerson(*record, false);
    }
    guard([this] { addIncome(false); });
    guard([this] { addAssets(false); });
    if (!record || !fPartner) {
        rij(QStringLiteral("Er is geen partner"), {}, SvI::Min);
        return;
    }
    rij(QStringLiteral("Partner informatie"), {}, SvI::Geen);
    addPerson(*record, true);
    guard([this] { addIncome(true); });
    guard([this] { addAssets(true); });
}

void SamenvattingOpbouwT::addPerson(const SamenvattingRecordT &aRecord, bool aPartner)
{
    const SvPersoonKolommenT &k = aPartner ? kSvPartner : kSvClient;
    QStringList naam{aRecord.tekst(k.voornaam)};
    if (!aRecord.tekst(k.voorvoegsel).isEmpty())
        naam << aRecord.tekst(k.voorvoegsel);
    naam << aRecord.tekst(k.achternaam);
    sub(naam.join(QLatin1Char(' ')), SvI::Ja);

    if (aPartner && aRecord.waar("pheeftAdrescl")) {
        sub(QStringLiteral("Adres: zie cliënt"), SvI::Geen);
    } else {
        const QString straat = aRecord.tekst(k.straat).trimmed();
        const QString huisnr = aRecord.tekst(k.huisnr).trimmed();
        const QString postcode = aRecord.tekst(k.postcode).trimmed();
        const QString plaats = aRecord.tekst(k.plaats).trimmed();
        const QString adres = straat + QLatin1Char(' ') + huisnr + QLatin1Char(' ') + aRecord.tekst(k.toevoeging).trimmed()
                              + QStringLiteral("  ") + postcode + QLatin1Char(' ') + plaats;
        if (!straat.isEmpty() && !huisnr.isEmpty() && !postcode.isEmpty() && !plaats.isEmpty())
            sub(QStringLiteral("Adres: ") + adres, SvI::Ja);
        else
            sub(QStringLiteral("Adres gegevens missen ") + adres, SvI::Nee);
    }

    const TDateTime geboren = aRecord.datum(k.geboorte);
    const QString geboorte = QStringLiteral("Geboortedatum: ") + svLangeDatum(geboren);
    if (leeftijd(geboren, fVandaag) < kLeeftijdLetOp)
        sub(geboorte, SvI::Ja);
    else
        sub(geboorte + QString::fromUtf8(k.ouder), SvI::LetOp);
    if (aRecord.tekst(k.legitimatie).trimmed().isEmpty())
        sub(QStringLiteral("Legitimatie niet ingevuld "), SvI::LetOp);
    if (aRecord.getal(k.nationaliteit) != kNederlands)
        sub(QString::fromUtf8(k.buitenland), SvI::LetOp);
}

void SamenvattingOpbouwT::addIncome(bool aPartner)
{
    const std::optional<SamenvattingRecordT> record = fBron.lees(SvO::Inkomen);
    if (!record)
        return;
    if (!record->waar(aPartner ? "InkLoonPa" : "InkLoonCl"))
        sub(QStringLiteral("Het inkomen is niet gespecificeerd"), SvI::Nee);
    if (record->waar(aPartner ? "InkLoon1Pa" : "InkLoon1Cl"))
        sub(QStringLiteral("Er zijn meer dan 1 dienstverbanden opgegeven"), SvI::LetOp);
    if (record->waar(aPartner ? "InkomenZelfstandigePa" : "InkomenZelfstandigeCl"))
        sub(aPartner ? QStringLiteral("Partner is zelfstandige") : QStringLiteral("Cliënt is zelfstandige"), SvI::LetOp);
}

void SamenvattingOpbouwT::addAssets(bool aPartner)
{
    const std::optional<SamenvattingRecordT> record = fBron.lees(SvO::Vermogen);
    if (!record)
        return;
    if (!aPartner) {
        if (record->waar("vermspecclient"))
            sub(QStringLiteral("Vermogen is gespecificeerd voor de cliënt"), SvI::Ja);
        else if (record->getal("vermclient") > 0)
            sub(QStringLiteral("Er is vermogen opgegeven voor de cliënt dat gebruikt moet worden voor de hypotheek"), SvI::Ja);
        return;
    }
    if (record->waar("vermspecPartner"))
        sub(QStringLiteral("Vermogen is gespecificeerd voor de partner"), SvI::Ja);
    else if (record->getal("vermPartner") > 0)
        sub(QStringLiteral("Er is vermogen opgegeven voor de partner dat gebruikt moet worden voor de hypotheek"), SvI::Ja);
}

void SamenvattingOpbouwT::addClientProfile()
{
    const KlantProfielStandT stand = LeesKlantProfielStand(fBron);
    if (stand.standaard()) {
        rij(QStringLiteral("Het (standaard) klantprofiel is ingevoerd"), {}, SvI::Ja);
        if (!stand.doelstellingen)
            sub(QStringLiteral("Vragen over doelstellingen zijn niet ingevoerd"), SvI::Nee);
        if (!stand.inkomensvoorzieningen)
            sub(QStringLiteral("Vragen over Inkomensvoorzieningen zijn niet ingevoerd"), SvI::Nee);
        if (!stand.risicobereidheid)
            sub(QStringLiteral("Vragen over Risicobereidheid zijn niet ingevoerd"), SvI::Nee);
    } else if (stand.vrij()) {
        rij(QStringLiteral("Het vrije klantprofiel is ingevoerd."), {}, SvI::Ja);
    } else {
        rij(QStringLiteral("Er is geen klantprofiel ingevoerd in deze berekening."), {}, SvI::Nee);
    }
}

void SamenvattingOpbouwT::addNettoBesteedbaar()
{
    const std::optional<SamenvattingRecordT> record = fBron.lees(SvO::Uitgaven);
    if (record && record->getal("NIBUDkeuze") >= 1)
        rij(QStringLiteral("Netto besteedbaar inkomen is ingevuld"), {}, SvI::Ja);
    else
        rij(QStringLiteral("Netto besteedbaar inkomen is niet ingevuld"), {}, SvI::Min);
}

void SamenvattingOpbouwT::addCurrentHome()
{
    const std::optional<SamenvattingRecordT> record = fBron.lees(SvO::Woning);
    if (!record)
        return;
    const int hw = int(record->getal("HW"));
    if (hw == 0) {
        rij(QStringLiteral("Er is geen huidig woning "), {}, SvI::Min);
        return;
    }
    if (hw == 2) {
        rij(QStringLiteral("De huidige woning is een huurwoning met een maandelijkse huur van ") +
                svBedrag(record->getal("huur")),
            {}, SvI::Ja);
        return;
    }
    rij(QStringLiteral("De huidige woning is een koopwoning"), {}, SvI::Ja);
    if (record->waar("Verkocht"))
        sub(QStringLiteral("Deze woning is al verkocht voor ") + svBedrag(record->getal("VVW")), SvI::Ja);
    else
        sub(QStringLiteral("Deze woning heeft een vrije verkoopwaarde van ") + svBedrag(record->getal("VVW")), SvI::Ja);
    double box1 = 0;
    double box3 = 0;
    for (const char *kolom : {"Deel1Box1", "Deel2Box1", "Deel3Box1", "Deel4Box1"})
        box1 += record->getal(kolom);
    for (const char *kolom : {"Deel1Box3", "Deel2Box3", "Deel3Box3", "Deel4Box3"})
        box3 += record->getal(kolom);
    fHuidigeHypotheek = box1 + box3;
    if (fHuidigeHypotheek > 0) {
        sub(QStringLiteral("De huidige hypotheek Box1: ") + svBedrag(box1) + QStringLiteral("   ")
                + QStringLiteral("huidige hypotheek Box3: ") + svBedrag(box3),
            SvI::Geen);
        const QString geldverstrekker = record->tekst("geldverstrekker").trimmed();
        if (!geldverstrekker.isEmpty())
            sub(QStringLiteral("De huidige geldverstrekker is '") + geldverstrekker + QLatin1Char('\''), SvI::Geen);
        else
            sub(QStringLiteral("De huidige geldverstrekker is onbekend"), SvI::Nee);
    } else {
        sub(QStringLiteral("De woning is niet hypothecair belast"), SvI::LetOp);
    }
    // The existing provisions are counted where the inventory keeps them.
    const SamenvattingRecordT voorzieningen = fBron.lees(SvO::Voorzieningen).value_or(SamenvattingRecordT::Leeg());
    int aantal = 0;
    for (const char *kolom : {"AantalBestaandeLevenPolissen", "AantalBestaandeSpaarPolissen",
                                  "AantalBestaandeRisicoPolissen", "AantalBestaandeAOVPolissen",
                                  "AantalBestaandeBeleggingsRekeningen"})
            aantal += int(voorzieningen.getal(kolom));
    if (aantal < 1)
        sub(QStringLiteral("Er zijn geen bestaande voorziening ingevoerd"), SvI::Geen);
    else if (aantal == 1)
        sub(QStringLiteral("Er is 1 bestaande voorziening geinventariseerd"), SvI::Ja);
    else
        sub(QStringLiteral("Er zijn ") + QString::number(aantal) + QStringLiteral(" bestaande voorzieningen geïnventariseerd"),
            SvI::Ja);
}

void SamenvattingOpbouwT::addFinancing()
{
    const std::optional<SamenvattingRecordT> scenario = fBron.lees(SvO::Scenario);
    if (!scenario)
        return;
    const int soort = int(scenario->getal("Soort"));
    const double box1 = scenario->getal("OverruledBox1");
    const double box3 = scenario->getal("OverruledBox3");
    const double totaal = box1 + box3;
    const auto passeerdatum = [&] {
        const TDateTime datum = scenario->datum("Ingangsdatum");
        const QString tekst = QStringLiteral("Passeerdatum: ") + ProgramFormatT().datum(datum);
        sub(tekst, maandenTussen(datum, fVandaag) < 7 ? SvI::Ja : SvI::LetOp);
    };
    for (const SvSoortT &s : svSoorten()) {
        if (s.soort != soort)
            continue;
        guard([&] {
            rij(QString::fromUtf8(s.titel) + svBedrag(totaal), {}, SvI::Ja);
            sub(svBedrag(box1) + QStringLiteral(" box1 en ") + svBedrag(box3) + QStringLiteral(" box3."), SvI::Ja);
            if (totaal > kGrensHypotheek)
                sub(QStringLiteral("Hypotheek bedrag is groter dan ") + svBedrag(kGrensHypotheek), SvI::LetOp);
            const SamenvattingRecordT detail = fBron.lees(s.detail).value_or(SamenvattingRecordT::Leeg());
            if (detail.waar(s.nhg))
                sub(QStringLiteral("Hypotheek heeft NHG garantie "), SvI::Ja);
            else if (scenario->getal("CHFoke") != 0)
                sub(QStringLiteral("Hypotheek voldoen aan de GHF-norm"), SvI::Ja);
            else
                sub(QStringLiteral("Hypotheek voldoen NIET aan de GHF-norm"), SvI::Nee);
            guard([&] {
                const double provisie = detail.getal("AfsluitprovisieBedrag");
                if (totaal <= 0)
                    return;
                // At most 2 % of the mortgage amount (fee / amount <= 1/50).
                const QString tekst = QStringLiteral("Totale adviesvergoeding/afsluitprovisie ") + svBedrag(provisie);
                if (provisie * 50 <= totaal)
                    sub(tekst, SvI::Ja);
                else
                    sub(tekst + QStringLiteral(" ( groter dan 2% van het hypotheekbedrag)"), SvI::Nee);
            });
            QString delen;
            for (const SvDeelT &deel : s.delen) {
                const double waarde = detail.getal(deel.kolom);
                if (deel.altijd || waarde > 0)
                    delen += QString::fromUtf8(deel.label) + svBedrag(waarde);
            }
            sub(delen, SvI::Ja);
            // The private increase shares its guard with the passing date.
            if (s.soort == 3)
                passeerdatum();
        });
        if (s.soort == 3)
            return;
    }
    passeerdatum();
}
