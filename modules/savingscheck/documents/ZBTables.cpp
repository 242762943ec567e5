#include "modules/savingscheck/documents/ZBTables.h"

#include "calculation/engine/FormatBedrag.h"
#include "model/BespaarRapport.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKantoor.h"
#include "reports/tables/TabelBouwers.h"

#include <initializer_list>
#include <map>

namespace zbtables {

namespace {

constexpr double kGeenBedrag = -99;

// Writes the rows of a table one after the other; past the rows the table
// was created with, each row is appended.
class ZBRijenT
{
public:
    explicit ZBRijenT(FilledInReportTableT &aTabel) : t(aTabel) {}

    // Cells from column 0; the first one bold when asked.
    int rij(std::initializer_list<QString> someCellen, bool aVet = false)
    {
        const int r = volgende();
        int k = 0;
        for (const QString &cel : someCellen) {
            if (k < t.columnCount() && !cel.isEmpty())
                t.setCellTexts(k, r, cel);
            ++k;
        }
        if (aVet)
            t.setCellTextsBold(0, r, true);
        return r;
    }
    // A label with the values of client (column 1) and, when asked,
    // partner (column 2).
    int waarden(const QString &aLabel, const QString &aClient, const QString &aPartner, bool aMetPartner)
    {
        const int r = rij({aLabel, aClient});
        if (aMetPartner && t.columnCount() > 2)
            t.setCellTexts(2, r, aPartner);
        return r;
    }
    void vet(int aKolom, int aRij, const QString &aTekst)
    {
        t.setCellTexts(aKolom, aRij, aTekst);
        t.setCellTextsBold(aKolom, aRij, true);
    }

    FilledInReportTableT &t;

private:
    int volgende()
    {
        if (fRij >= t.rowCount())
            t.AddRows(1);
        return fRij++;
    }
    int fRij = 0;
};

// The readings of a record, as the document writes them.
struct ZBLezerT
{
    const BespaarRapportXML &r;

    int drie(int n) const { return r.getThreeState(n); }
    bool aan(int n) const { return r.getThreeState(n) == 1; }
    QString jaNee(int n) const { return JaNeeTekst(r.getThreeState(n)); }
    QString JaNee(int n) const { return JaNeeHoofdletter(r.getThreeState(n)); }
    QString optie(int n) const { return r.getOption(n, BespaarRapportXML::Lijst(BespaarRapportXML::Element(n).lijst)); }
    QString tweeTekst(int n) const
    {
        const BespaarElementT &e = BespaarRapportXML::Element(n);
        return r.getTwoText(n, QString::fromUtf8(e.eerste), QString::fromUtf8(e.tweede));
    }
    QString geheel(int n) const { return QString::number(r.getWhole(n)); }
    QString tekst(int n) const { return r.getText(n); }
    QString euro(int n) const { return EuroTekst(r.getAmount(n)); }
    QString centen(int n) const { return EuroCentenTekst(r.getAmount(n)); }
    // An amount per its term; no amount leaves the cell empty.
    QString perTermijn(int aBedrag, int aTermijn, bool aCenten = true) const
    {
        const double bedrag = r.getAmount(aBedrag);
        if (bedrag == kGeenBedrag)
            return {};
        return (aCenten ? EuroCentenTekst(bedrag) : EuroTekst(bedrag)) + QStringLiteral(" per ") + optie(aTermijn);
    }
};

BespaarRapportXML leesRapport(const QString &aRapport)
{
    BespaarRapportXML r;
    r.FromXML(aRapport);
    return r;
}

template <class T> TabelT nieuw(int aRijen)
{
    return std::make_unique<T>(aRijen);
}

// How a value of a vehicle row is written.
enum class ZBSoortT { Tekst, Geheel, JaNee, Optie, TweeTekst, Centen, Euro };

QString zbWaarde(const ZBLezerT &l, ZBSoortT aSoort, int n)
{
    switch (aSoort) {
    case ZBSoortT::Tekst:
        return l.tekst(n);
    case ZBSoortT::Geheel:
        return l.geheel(n);
    case ZBSoortT::JaNee:
        return l.jaNee(n);
    case ZBSoortT::Optie:
        return l.optie(n);
    case ZBSoortT::TweeTekst:
        return l.tweeTekst(n);
    case ZBSoortT::Centen:
        return l.centen(n);
    case ZBSoortT::Euro:
        return l.euro(n);
    }
    return {};
}

// A row of a client/partner or vehicle 1/vehicle 2 table.
struct ZBPaarRijT
{
    const char *label;
    int een, twee;
    ZBSoortT soort;
};

// The shape of the car and motorcycle tables.
struct ZBVoertuigT
{
    const char *titel;
    const char *schadeVraagBeiden, *schadeVraagClient, *schadeVraagKlein; // with partner, without, client-only form
    bool voetnoot;                                                        // "*Het betreft ..."
    int schadeCl, schadePa, memoCl, memoPa;
    std::initializer_list<ZBPaarRijT> persoonRijen;
    int voertuig1, voertuig2;
    const char *kop1, *kop2;
    std::initializer_list<ZBPaarRijT> voertuigRijen;
    // The motorcycle's accessories amount after the accessories row.
    int accessoires1 = 0, accessoires2 = 0, accBedrag1 = 0, accBedrag2 = 0;
};

const QString kVoetnoot = QStringLiteral("*Het betreft hier alle (schuld)schade, diefstalschade en/of ruitbreuk e.d.");
const QString kSchadeMemo = QStringLiteral("Zo ja, vermeldt hier welke schade en wanneer deze is veroorzaakt?");

const ZBVoertuigT kAuto{
    "Aanvullende informatie autoverzekering(en):",
    "Heeft cliënt of partner de afgelopen 5 jaar een schade gehad met een motorrijtuig ongeacht de schuldvraag?",
    "Heeft cliënt de afgelopen 5 jaar een schade gehad met een motorrijtuig ongeacht de schuldvraag?",
    "Heeft cliënt de afgelopen 5 jaar een schade gehad met een motorrijtuig ongeacht de schuldvraag?",
    false, 38, 57, 138, 139,
    {{"Hoeveel schadevrije jaren heeft u?", 39, 58, ZBSoortT::Geheel},
     {"Op welke leeftijd heeft u het rijbewijs behaald?", 40, 59, ZBSoortT::Geheel},
     {"Wordt de rijvaardigheid beïnvloed door handicap, ziekte of medicijnen?", 41, 60, ZBSoortT::JaNee},
     {"Is de rijbevoegdheid de laatste acht jaar ontzegd?", 42, 61, ZBSoortT::JaNee},
     {"Hebben alle bestuurders een geldig Nederlands rijbewijs?", 43, 62, ZBSoortT::JaNee}},
    34, 53, "Auto 1", "Auto 2",
    {{"Huidige leverancier", 284, 285, ZBSoortT::Tekst},
     {"Kenteken", 35, 54, ZBSoortT::Tekst},
     {"Meldcode", 36, 55, ZBSoortT::Tekst},
     {"Huidige premie", 37, 56, ZBSoortT::Centen},
     {"Huidige premieTermijn", 146, 147, ZBSoortT::Optie},
     {"Wie is de hoofdbestuurder", 44, 45, ZBSoortT::TweeTekst},
     {"Hoeveel km per jaar rijdt u?", 46, 63, ZBSoortT::Optie},
     {"Wat voor soort alarm heeft u voertuig?", 47, 64, ZBSoortT::Optie},
     {"Heeft u extra accessoires meeverzekerd?", 48, 65, ZBSoortT::JaNee},
     {"Heeft de auto op de ingangsdatum een geldige APK keuring?", 49, 66, ZBSoortT::JaNee},
     {"Hoe wordt de auto gebruikt? ", 50, 67, ZBSoortT::TweeTekst},
     {"Wordt de auto verhuurd of gebruikt voor vervoer tegen betaling? ", 51, 68, ZBSoortT::JaNee},
     {"Zijn er gezinsleden tot 25 jaar die in de auto rijden?", 52, 69, ZBSoortT::JaNee}},
};

const ZBVoertuigT kMotor{
    "Aanvullende informatie motorverzekering(en):",
    "Heeft Cliënt of partner de afgelopen 5 jaar een schade gehad met een motorrijtuig ongeacht de schuldvraag?",
    "Heeft Cliënt de afgelopen 5 jaar een schade gehad met een motorrijtuig ongeacht de schuldvraag?",
    "Heeft cliënt de afgelopen 5 jaar een schade gehad met een motorrijtuig ongeacht de schuldvraag?",
    true, 169, 170, 171, 172,
    {{"Hoeveel schadevrije jaren heeft u?", 173, 174, ZBSoortT::Geheel},
     {"Op welke leeftijd heeft u het motorrijbewijs behaald?", 175, 176, ZBSoortT::Geheel},
     {"Heeft uw een SCM alarm op uw motor?", 177, 178, ZBSoortT::JaNee}},
    159, 160, "Motor 1", "Motor 2",
    {{"Huidige leverancier", 286, 287, ZBSoortT::Tekst},
     {"Kenteken", 161, 162, ZBSoortT::Tekst},
     {"Meldcode", 163, 164, ZBSoortT::Tekst},
     {"Huidige premie", 165, 166, ZBSoortT::Centen},
     {"Huidige premieTermijn", 167, 168, ZBSoortT::Optie},
     {"Wie is de hoofdbestuurder", 179, 180, ZBSoortT::TweeTekst},
     {"Hoeveel km per jaar rijdt u?", 181, 182, ZBSoortT::Optie},
     {"Heeft u extra accessoires meeverzekerd?", 183, 184, ZBSoortT::JaNee},
     {"Datum eerste toelating (afgiftebewijs)", 187, 188, ZBSoortT::Tekst},
     {"Datum waarop de motor op uw naam is gezet", 189, 190, ZBSoortT::Tekst},
     {"Heeft u een certificaat voor het volgen van een erkende rijvaardigheidscursus?", 191, 192, ZBSoortT::JaNee},
     {"Wat is de waarde van uw motorkleding en uw helm?", 193, 194, ZBSoortT::Euro},
     {"Winterstop", 195, 196, ZBSoortT::JaNee}},
    183, 184, 185, 186,
};

// The car and motorcycle tables: three columns with a partner or a second
// vehicle, else the client-only form.
TabelT voertuigTabel(const ZBVoertuigT &v, const BespaarRapportXML &aRapport, bool aPartner)
{
    const ZBLezerT l{aRapport};
    const bool drie = aPartner || l.aan(v.voertuig2);
    const QString titel = QString::fromUtf8(v.titel);
    const auto jaOfNee = [&](int n) { return l.aan(n) ? QStringLiteral("ja") : QStringLiteral("nee"); };

    TabelT t = drie ? nieuw<FilledIn3Col3FixedReportTableT>(v.voetnoot ? 4 : 3)
                    : nieuw<FilledIn2Col2FixedReportTableT>(3);
    ZBRijenT w(*t);
    w.rij({titel}, true);
    if (drie) {
        const int kop = w.rij({});
        w.vet(1, kop, QStringLiteral("Cliënt"));
        if (aPartner)
            w.vet(2, kop, QStringLiteral("Partner"));
        w.waarden(QString::fromUtf8(aPartner ? v.schadeVraagBeiden : v.schadeVraagClient), jaOfNee(v.schadeCl),
                  jaOfNee(v.schadePa), aPartner);
        if (v.voetnoot)
            w.rij({kVoetnoot});
    } else {
        t->setCellFontSizeAdjustment(0, 0, 2);
        w.rij({});
        w.vet(1, w.rij({}), QStringLiteral("Cliënt"));
        w.rij({QString::fromUtf8(v.schadeVraagKlein), jaOfNee(v.schadeCl)});
        if (v.voetnoot)
            w.rij({kVoetnoot});
    }

    const bool memo = drie ? (l.aan(v.schadeCl) || (aPartner && l.aan(v.schadePa))) : l.aan(v.schadeCl);
    if (drie ? (l.aan(v.schadeCl) || l.aan(v.schadePa)) : memo)
        w.waarden(kSchadeMemo, l.tekst(v.memoCl), l.tekst(v.memoPa), aPartner);
    for (const ZBPaarRijT &p : v.persoonRijen)
        w.waarden(QString::fromUtf8(p.label), zbWaarde(l, p.soort, p.een), zbWaarde(l, p.soort, p.twee), aPartner);

    const bool een = l.aan(v.voertuig1);
    const bool twee = drie && l.aan(v.voertuig2);
    if (!een && !twee)
        return t;
    const auto voertuigRij = [&](const QString &aLabel, const QString &aEen, const QString &aTwee) {
        const int r = w.rij({aLabel});
        if (een)
            t->setCellTexts(1, r, aEen);
        if (twee)
            t->setCellTexts(2, r, aTwee);
        return r;
    };
    const int kop = voertuigRij(QStringLiteral(" "), QString::fromUtf8(v.kop1), QString::fromUtf8(v.kop2));
    t->setCellTextsBold(1, kop, een);
    if (twee)
        t->setCellTextsBold(2, kop, true);
    for (const ZBPaarRijT &p : v.voertuigRijen) {
        voertuigRij(QString::fromUtf8(p.label), zbWaarde(l, p.soort, p.een), zbWaarde(l, p.soort, p.twee));
        if (v.accessoires1 && p.een == v.accessoires1) {
            const bool acc1 = een && l.aan(v.accessoires1);
            const bool acc2 = twee && l.aan(v.accessoires2);
            const bool toon = drie ? (l.aan(v.accessoires1) || l.aan(v.accessoires2)) : acc1;
            if (toon) {
                const int r = w.rij({QStringLiteral("Bedrag extra accessoires?")});
                if (acc1)
                    t->setCellTexts(1, r, l.euro(v.accBedrag1));
                if (acc2)
                    t->setCellTexts(2, r, l.euro(v.accBedrag2));
            }
        }
    }
    return t;
}

// The attachments, numbered in this order by the groups switched on.
struct ZBBijlageT
{
    int vlag;
    const char *tekst;
};
const ZBBijlageT kBijlagen[] = {
    {76, ") Polis(sen) Wonen"},
    {136, ") Polis(sen) Auto"},
    {148, ")Polis(sen) Motor"},
    {149, ")Polis(sen) Zorg"},
    {134, ") Meest recente jaarafrekening Energie (gas en stroom)"},
    {135, ") Nota Alles in één pakket of nota’s TV, INTERNET & VAST BELLEN. Eventueel contract TV / Internet & Vast "
          "Bellen"},
    {257, ") Nota(s) Mobiel bellen. Eventueel contract(en) Mobiel Bellen"},
    {258, ") Polis(sen) letselschade"},
};

struct ZBVraagT
{
    const char *label;
    int element;
};

} // namespace

int FOFilledInReportTableT::getColumnWidthInPercentage(int aColumn) const
{
    return aColumn == 0 ? 9 : aColumn == 1 ? 60 : 0;
}

QString JaNeeTekst(int aWaarde)
{
    return aWaarde == 1 ? QStringLiteral("ja") : aWaarde == 0 ? QStringLiteral("ja/nee") : QStringLiteral("nee");
}

QString JaNeeHoofdletter(int aWaarde) { return aWaarde != 0 ? QStringLiteral("Ja") : QStringLiteral("Nee"); }

QString EuroTekst(double aBedrag)
{
    if (aBedrag == kGeenBedrag)
        return {};
    return QStringLiteral("Euro ") + FormatBedragKaal(aBedrag, false);
}

QString EuroCentenTekst(double aBedrag)
{
    if (aBedrag == kGeenBedrag)
        return {};
    QString tekst = FormatBedragCentenTabLaatst(true, false, true, aBedrag, true);
    tekst.remove(QLatin1Char(' '));
    tekst.remove(QChar(0x00A0));
    // The tab before the cents stays: the savings document's tables carry a
    // tab stop, so the commas of a column stand under each other.
    return QStringLiteral("Euro ") + tekst.trimmed();
}

QString ZBAchternaam(const QString &aVoorvoegsel, const QString &anAchternaam, const QString &aGeboortenaam)
{
    const QString naam = aVoorvoegsel.isEmpty() ? anAchternaam : aVoorvoegsel + QLatin1Char(' ') + anAchternaam;
    return naam + GeboortenaamAchtervoegsel(aVoorvoegsel, anAchternaam, aGeboortenaam);
}

TabelT MakeTabelZBKantoor(const KantoorDataT *aKantoor)
{
    auto t = std::make_unique<FilledInReportTableT>(11, 2);
    ZBRijenT w(*t);
    const auto waarde = [&](const char *aVeld) {
        const auto *veld = aKantoor ? dynamic_cast<const DataStringFieldT *>(
                                          aKantoor->getFieldForPath(QString::fromLatin1(aVeld)))
                                    : nullptr;
        return veld ? veld->getValue() : QString();
    };
    // Label and the office record's field.
    const std::pair<const char *, const char *> rijen[] = {
        {"Bedrijfsnaam", "bedrijfsnaam"},
        {"Straatnaam", "straatnaam"},
        {"Huisnummer", "huisnummer"},
        {"Huisnummertoevoeging", "huisnummertoevoeging"},
        {"Postcode", "postcode"},
        {"Plaatsnaam", "plaatsnaam"},
        {"Telefoonnummer", "telefoon"},
        {"Email-adres", "email"},
        {"AFMRegistratienr.", "AFMNummer"},
        {"KvKnr.", "KvKnr"},
        {"FDVergunningnr.", "FDvergunningNr"},
        {"Aanstellingsnummer VUVadidudire*", "VBCAanstellingsNr"},
    };
    for (const auto &[label, veld] : rijen)
        w.rij({QString::fromUtf8(label), waarde(veld)});
    return t;
}

TabelT MakeTabelZBKantoorUitleg()
{
    auto t = std::make_unique<FilledInReportTableT>(4, 1);
    t->basic = true;
    ZBRijenT w(*t);
    w.rij({QStringLiteral("Alle overige velden dienen verplicht ingevuld te zijn behalve toevoeging huisnummer")}, true);
    w.rij({QStringLiteral(" ")});
    w.rij({QStringLiteral("* Heeft u nog geen aanstelling bij VBC, dan ontvangt u een aanstellingsovereenkomst "
                          "inclusief verdienmodel.")});
    w.rij({QStringLiteral(" ")});
    return t;
}

TabelT MakeTabelZBBijlagen(const QString &aRapport, const BijlagenInstellingenT &anInstellingen)
{
    const BespaarRapportXML r = leesRapport(aRapport);
    auto t = std::make_unique<FOFilledInReportTableT>(1, 1);
    t->basic = true;
    ZBRijenT w(*t);
    w.rij({QStringLiteral("Bijlagen:")}, true);
    int nummer = 0;
    for (const ZBBijlageT &b : kBijlagen)
        if (r.getThreeState(b.vlag) == 1)
            w.rij({QString::number(++nummer) + QString::fromUtf8(b.tekst)});
    w.rij({QStringLiteral(" ")});
    w.rij({QStringLiteral("Het inventarisatieformulier en de bijlagen per e-mail sturen naar ") +
           anInstellingen.mailbox + QLatin1Char('.')});
    return t;
}

TabelT MakeTabelZBPersoon(const HuidigeSituatieFieldT &aSituatie)
{
    const AnalyseAlgemeenDataT &algemeen = aSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    const bool partner = aSituatie.getHuidigeSituatie().heeftPartner();
    auto t = nieuw<FilledIn3Col2FixedReportTableT>(17);
    ZBRijenT w(*t);
    const int kop = w.rij({QStringLiteral("Persoonsgegevens")}, true);
    w.vet(1, kop, QStringLiteral("Relatie"));
    if (partner)
        w.vet(2, kop, QStringLiteral("Partner"));

    using PersoonTekstT = QString (*)(const PersoonsGegevensFieldT &);
    const std::pair<const char *, PersoonTekstT> rijen[] = {
        {"Achternaam",
         [](const PersoonsGegevensFieldT &p) {
             return ZBAchternaam(p.Voorvoegsel.getValue(), p.Achternaam.getValue(), p.Geboortenaam.getValue());
         }},
        {"Voorletters", [](const PersoonsGegevensFieldT &p) { return p.Voornaam.getValue(); }},
        {"Voornaam", [](const PersoonsGegevensFieldT &p) { return p.vnmVoluit.getValue(); }},
        {"Geslacht", [](const PersoonsGegevensFieldT &p) { return p.Geslacht.getDisplayName(); }},
        {"Geboortedatum", [](const PersoonsGegevensFieldT &p) { return TabelDatum(p.GeboorteDatum.getValue()); }},
        {"BSN", [](const PersoonsGegevensFieldT &p) { return p.Sofinummer.getValue(); }},
        {"Nationaliteit", [](const PersoonsGegevensFieldT &p) { return p.HONationaliteit.getDisplayName(); }},
        {"Bankrekeningnummer", [](const PersoonsGegevensFieldT &p) { return p.IBAN.getValue(); }},
        {"Adresgegevens", nullptr},
        {"Straat", [](const PersoonsGegevensFieldT &p) { return p.getAdresregel(); }},
        {"Woonplaats", [](const PersoonsGegevensFieldT &p) { return p.Plaats.getValue(); }},
        {"Postcode", [](const PersoonsGegevensFieldT &p) { return p.Postcode.getValue(); }},
        {"Telefoonnummer (vast)", [](const PersoonsGegevensFieldT &p) { return p.HOTelefoonNrPrive.getValue(); }},
        {"Telefoonnummer (mobiel)", [](const PersoonsGegevensFieldT &) { return QString(); }},
        {"E-mailadres", [](const PersoonsGegevensFieldT &p) { return p.HOEMailAdres.getValue(); }},
    };
    for (const auto &[label, tekst] : rijen) {
        if (!tekst) {
            w.rij({QString::fromUtf8(label)}, true);
            continue;
        }
        w.waarden(QString::fromUtf8(label), tekst(algemeen.ClientGegevens), tekst(algemeen.PartnerGegevens), partner);
    }
    const QString staat = algemeen.BurgerlijkeStaat.getDisplayName();
    w.waarden(QStringLiteral("Burgerlijke staat"), staat, staat, partner);
    return t;
}

TabelT MakeTabelZBKinderen(const HuidigeSituatieFieldT &aSituatie, TDateTime aVandaag)
{
    const KinderenArrayFieldT &kinderen = aSituatie.getHuidigeSituatie().AlgemeneGegevens.getKinderenGegevens();
    const int n = kinderen.getCount();
    const auto student = [&](int i) {
        return WholeYearsBetween(aVandaag, kinderen.getKind(i).GeboorteDatum.getValue()) > 18;
    };
    bool zes = false;
    for (int i = 0; i < n; ++i)
        zes = zes || student(i);
    auto t = std::make_unique<FilledInReportTableT>(n + 2, zes ? 6 : 4);
    ZBRijenT w(*t);
    w.rij({QStringLiteral("Kinderen")}, true);
    w.rij({QStringLiteral("Voorletters & Achternaam"), QStringLiteral("Geboortedatum"), QStringLiteral("Geslacht"),
           QStringLiteral("BSN Nummer"), QStringLiteral("Student"), QStringLiteral("Opleiding")});
    for (int i = 0; i < n; ++i) {
        const KindDataT &kind = kinderen.getKind(i);
        const int r = w.rij({kind.Roepnaam.getValue(), TabelDatum(kind.GeboorteDatum.getValue()),
                             kind.Geslacht.getDisplayName()});
        if (student(i)) {
            t->setCellTexts(4, r, QStringLiteral("Ja/Nee"));
            t->setCellTexts(5, r, QStringLiteral("MBO/HBO/WO"));
        }
    }
    return t;
}

TabelT MakeTabelZBGespreksverslag(const QString &aGespreksverslag)
{
    auto t = std::make_unique<FOFilledInReportTableT>(1, 1);
    t->basic = true;
    t->setCellTexts(0, 0, aGespreksverslag);
    return t;
}

TabelT MakeTabelZBWoonpakket(const QString &aRapport)
{
    const BespaarRapportXML r = leesRapport(aRapport);
    const ZBLezerT l{r};
    auto t = nieuw<FilledIn2Col2FixedReportTableT>(16);
    ZBRijenT w(*t);
    w.rij({QStringLiteral("Besparen op vaste lasten")}, true);
    w.rij({});
    w.rij({QStringLiteral("Wonen"), l.JaNee(137)}, true);
    const ZBVraagT wonen[] = {{"  - Inboedel/Woonhuis", 76}, {"  - Aansprakelijkheid", 78},
                              {"  - Doorlopende reis", 75},  {"  - Ongevallen", 77},
                              {"  - Rechtsbijstand", 79}};
    for (const ZBVraagT &v : wonen)
        w.rij({QString::fromUtf8(v.label), l.JaNee(v.element)});
    w.rij({QStringLiteral("  - Huidige premie woonpakket"), l.perTermijn(1, 150)});
    w.rij({});
    const ZBVraagT groepen[] = {{"Auto", 136},   {"Motor", 148},
                                {"Zorg", 149},   {"Energie", 134},
                                {"TV, internet en vast bellen", 135}, {"Mobiel bellen", 257},
                                {"Letselschade", 258}};
    for (const ZBVraagT &v : groepen)
        w.rij({QString::fromUtf8(v.label), l.JaNee(v.element)}, true);
    return t;
}

TabelT MakeTabelZBWoonhuisInboedel(const QString &aRapport)
{
    const BespaarRapportXML r = leesRapport(aRapport);
    const ZBLezerT l{r};
    auto t = nieuw<FilledIn2Col2FixedReportTableT>(28);
    ZBRijenT w(*t);
    w.rij({QStringLiteral("Woonhuis & Inboedel")}, true);
    w.rij({QStringLiteral("Huidige leverancier"), l.tekst(208)});
    w.rij({QStringLiteral("Premie"), l.perTermijn(209, 210, false)});
    w.rij({QStringLiteral("Verzekerd bedrag"), l.euro(211)});
    w.rij({QStringLiteral("Bouwjaar woning"), l.geheel(2)});
    const ZBVraagT opties[] = {{"Type woning", 3}, {"Onderhoud van de woning", 4}, {"Inhoud m³ (l x b x h)", 5}};
    for (const ZBVraagT &v : opties)
        w.rij({QString::fromUtf8(v.label), l.optie(v.element)});
    w.rij({QStringLiteral("Aantal slaapkamers en eventuele hobby- en studeerkamers"), l.geheel(6)});
    w.rij({QStringLiteral("Buitenmuren"), l.tweeTekst(7)});
    w.rij({QStringLiteral("Soort vloeren"), l.tweeTekst(8)});
    const ZBVraagT opbouw[] = {{"Dakbedekking", 9}, {"Fundering", 10}, {"Keuken", 11}, {"Badkamer", 12},
                               {"Woonkamer", 13}};
    for (const ZBVraagT &v : opbouw)
        w.rij({QString::fromUtf8(v.label), l.optie(v.element)});
    const ZBVraagT vragen[] = {
        {"Serre aanwezig?", 14},
        {"Heeft uw woning een BORG Gecertificeerd beveiligingssysteem?", 15},
        {"Heeft uw woning een politie keurmerk Veilig Wonen?", 16},
        {"Is in uw woning een blusdeken en een brandblusser aanwezig? ", 17},
        {"Heeft iedere woonlaag van de woning ten minste 1 rookmelder? ", 18},
        {"Is er sprake van kamerverhuur?", 19},
        {"Is de woning langer dan 2 maanden onbewoond?", 20},
        {"Heeft de woning een andere bestemming dan particulier woonhuis?", 21},
        {"Grenst de woning aan een bedrijfspand?", 22},
        {"Grenst de woning aan een horecagelegenheid of ander brandgevaarlijk bedrijf?", 23},
        {"Is er in de woning of bijgebouwen asbest gebruikt?", 24},
        {"Heeft u > € 12.000,- aan audiovisuele en computerapparatuur?", 25},
    };
    for (const ZBVraagT &v : vragen)
        w.rij({QString::fromUtf8(v.label), l.jaNee(v.element)});
    const QString bedragVraag = QStringLiteral("Zo Ja, vermeldt hier het bedrag.");
    if (l.aan(25))
        w.rij({bedragVraag, l.euro(140)});
    // A question with, when answered yes, its amount or explanation.
    struct MetToelichtingT
    {
        const char *vraag;
        int element;
        const char *toelichting; // null: the amount question
        int waarde;
        bool bedrag;
    };
    const MetToelichtingT metToelichting[] = {
        {"Heeft u > € 6.000 aan lijfsieraden?", 26, nullptr, 141, true},
        {"Heeft u > € 15.000 aan kunst, antiek, verzamelingen, muziekinstrumenten en/of andere bijzondere "
         "bezittingen?",
         27, nullptr, 142, true},
        {"Bent u huurder en heeft u > € 6.000 aan verbeteringen aan uw huurwoning aangebracht?", 28, nullptr, 143, true},
        {"Heeft u de afgelopen 12 maanden schades geclaimd op een reis of annuleringsverzekering?", 29,
         "Zo ja,Toelichting", 144, false},
        {"Heeft u de afgelopen 5 jaar schade gehad? ", 30,
         "Zo ja, vermeldt hier welke schade en wanneer deze is veroorzaakt en op welke verzekering u deze heeft "
         "geclaimd?",
         145, false},
    };
    for (const MetToelichtingT &v : metToelichting) {
        w.rij({QString::fromUtf8(v.vraag), l.jaNee(v.element)});
        if (l.aan(v.element))
            w.rij({v.toelichting ? QString::fromUtf8(v.toelichting) : bedragVraag,
                   v.bedrag ? l.euro(v.waarde) : l.tekst(v.waarde)});
    }
    w.rij({QStringLiteral("Netto maandinkomen kostwinner"), l.optie(31)});
    w.rij({QStringLiteral("Naam werkgever cliënt i.v.m. korting op verzekeringen "), l.tekst(32)});
    w.rij({QStringLiteral("Naam werkgever partner i.v.m. korting op verzekeringen "), l.tekst(33)});
    return t;
}

TabelT MakeTabelZBAansprakelijkheid(const QString &aRapport)
{
    const BespaarRapportXML r = leesRapport(aRapport);
    const ZBLezerT l{r};
    auto t = nieuw<FilledIn2Col2FixedReportTableT>(4);
    ZBRijenT w(*t);
    w.rij({QStringLiteral("Aansprakelijkheidsverzekering")}, true);
    w.rij({QStringLiteral("Huidige leverancier"), l.tekst(102)});
    w.rij({QStringLiteral("Premie"), l.perTermijn(103, 151)});
    w.rij({QStringLiteral("Verzekerd bedrag aansprakelijkheid"), l.optie(104)});
    return t;
}

TabelT MakeTabelZBDoorlopendReis(const QString &aRapport)
{
    const BespaarRapportXML r = leesRapport(aRapport);
    const ZBLezerT l{r};
    auto t = nieuw<FilledIn2Col2FixedReportTableT>(14);
    ZBRijenT w(*t);
    w.rij({QStringLiteral("Doorlopende reisverzekering")}, true);
    w.rij({QStringLiteral("Huidige leverancier"), l.tekst(105)});
    w.rij({QStringLiteral("Premie"), l.perTermijn(106, 152)});
    w.rij({QStringLiteral("Basis Hulpverlening en onvoorziene uitgaven")}, true);
    w.rij({QStringLiteral("Aanvullende dekkingen")}, true);
    const ZBVraagT dekkingen[] = {{"Bagage", 107},
                                  {"  - Vrijwillige eigen bijdrage van € 50,00", 108},
                                  {"  - Geld", 109},
                                  {"  - Hobby/sportuitrusting", 110},
                                  {"Ongevallen", 111},
                                  {"Medische kosten", 112},
                                  {"Wintersport en bijzondere sporten", 113},
                                  {"Reisrechtsbijstand", 114}};
    for (const ZBVraagT &v : dekkingen)
        w.rij({QString::fromUtf8(v.label), l.jaNee(v.element)});
    w.rij({QStringLiteral(" ")});
    if (l.aan(115)) {
        w.rij({QStringLiteral("Autohulpverzekering"), l.jaNee(115)}, true);
        w.rij({QStringLiteral("  - Bouwjaar"), l.tekst(116)});
        w.rij({QStringLiteral("  - Kenteken"), l.tekst(117)});
        w.rij({QStringLiteral("  - Aanhanger meeverzekeren"), l.jaNee(118)});
    }
    if (l.aan(119)) {
        w.rij({QStringLiteral("Vervangend vervoer en verblijf"), l.jaNee(119)});
        w.rij({QStringLiteral("  - Bouwjaar"), l.tekst(120)});
    }
    w.rij({QStringLiteral("Verlenging dekkingsduur naar 180 dagen"), l.jaNee(121)});
    w.rij({QStringLiteral(" ")});
    w.rij({QStringLiteral("Annuleringsverzekering"), l.jaNee(122)}, true);
    const ZBVraagT annulering[] = {
        {"Hoger verzekerd bedrag", 123}, {"Luxe dekking", 124}, {"Huisdieren", 125}, {"Zaakwaarnemer", 126}};
    for (const ZBVraagT &v : annulering)
        w.rij({QString::fromUtf8(v.label), l.jaNee(v.element)});
    return t;
}

TabelT MakeTabelZBOngevallen(const QString &aRapport)
{
    const BespaarRapportXML r = leesRapport(aRapport);
    const ZBLezerT l{r};
    auto t = nieuw<FilledIn2Col2FixedReportTableT>(5);
    ZBRijenT w(*t);
    w.rij({QStringLiteral("Ongevallenverzekering")}, true);
    w.rij({QStringLiteral("Huidige leverancier"), l.tekst(127)});
    w.rij({QStringLiteral("Premie"), l.perTermijn(128, 153)});
    w.rij({QStringLiteral("Dekking bij blijvende invaliditeit"), l.euro(129)});
    w.rij({QStringLiteral("Dekking bij overlijden"), l.euro(130)});
    return t;
}

TabelT MakeTabelZBRechtbijstand(const QString &aRapport)
{
    const BespaarRapportXML r = leesRapport(aRapport);
    const ZBLezerT l{r};
    auto t = nieuw<FilledIn2Col2FixedReportTableT>(4);
    ZBRijenT w(*t);
    w.rij({QStringLiteral("Rechtsbijstandsverzekering")}, true);
    w.rij({QStringLiteral("Huidige leverancier"), l.tekst(131)});
    w.rij({QStringLiteral("Premie"), l.perTermijn(132, 154)});
    w.rij({QStringLiteral("Dekking"), l.optie(133)});
    return t;
}

TabelT MakeTabelZBAuto(const BespaarRapportXML &aRapport, const HuidigeSituatieFieldT &aSituatie)
{
    return voertuigTabel(kAuto, aRapport, aSituatie.getHuidigeSituatie().heeftPartner());
}

TabelT MakeTabelZBMotor(const BespaarRapportXML &aRapport, const HuidigeSituatieFieldT &aSituatie)
{
    return voertuigTabel(kMotor, aRapport, aSituatie.getHuidigeSituatie().heeftPartner());
}

TabelT MakeTabelZBZorg(const BespaarRapportXML &aRapport, const HuidigeSituatieFieldT &aSituatie)
{
    const ZBLezerT l{aRapport};
    const bool partner = aSituatie.getHuidigeSituatie().heeftPartner();
    TabelT t = partner ? nieuw<FilledIn3Col3FixedReportTableT>(6) : nieuw<FilledIn2Col2FixedReportTableT>(6);
    ZBRijenT w(*t);
    w.rij({QStringLiteral("Zorgverzekering:")}, true);
    if (!partner)
        t->setCellFontSizeAdjustment(0, 0, 2);
    const int kop = w.rij({});
    w.vet(1, kop, QStringLiteral("Cliënt"));
    if (partner)
        w.vet(2, kop, QStringLiteral("Partner"));
    w.waarden(QStringLiteral("Huidige leverancier"), l.optie(197), l.optie(216), partner);
    w.waarden(QStringLiteral("Premie"), l.perTermijn(198, 199), l.perTermijn(217, 218), partner);
    w.waarden(QStringLiteral("Zijn uw minderjarige kinderen bij u verzekering meegenomen?"), l.optie(200),
              l.optie(201), partner);
    w.waarden(QStringLiteral("Wat is uw eigen risico? "), l.optie(202), l.optie(203), partner);
    const auto anders = [&](int n) { return l.optie(n).trimmed() == QLatin1String("Anders"); };
    const bool andersCl = anders(202);
    const bool andersPa = partner && anders(203);
    if (andersCl || andersPa)
        w.waarden(QStringLiteral("Indien Anders, vermeldt hier het eigen risico"), andersCl ? l.euro(204) : QString(),
                  andersPa ? l.euro(205) : QString(), partner);
    w.waarden(QStringLiteral("Maakt u gebruik van een collectieve zorgverzekering?"), l.jaNee(206), l.jaNee(207),
              partner);
    return t;
}

TabelT MakeTabelZBEnergie(const QString &aRapport)
{
    const BespaarRapportXML r = leesRapport(aRapport);
    const ZBLezerT l{r};
    auto t = nieuw<FilledIn2Col2FixedReportTableT>(6);
    ZBRijenT w(*t);
    w.rij({QStringLiteral("Energie")}, true);
    w.rij({QStringLiteral("Huidige leverancier"), l.optie(212).trimmed()});
    w.rij({QStringLiteral("Kosten"), l.perTermijn(213, 214, false)});
    w.rij({QStringLiteral("Jaarverbruik (Kwh)"), l.geheel(215)});
    w.rij({QStringLiteral("Wat voor soort meter heeft u"), l.tweeTekst(70)});
    const QString vast = l.tweeTekst(71);
    w.rij({QStringLiteral("Bent u de afgelopen 2 jaar met een aanbod van uw energiemaatschappij om uw tarief voor een "
                          "bepaalde tijd vast te leggen? (i.g.v. NEE: tarief is variabel)"),
           vast});
    if (vast == QLatin1String("Ja, vast tarief")) {
        w.rij({QStringLiteral("Indien JA: In welk jaar is het tarief vastgelegd?"), l.geheel(72)});
        w.rij({QStringLiteral("Hoe lang is het tarief vastgelegd?"),
               r.getOption(73, {QStringLiteral("1 jaar vast"), QStringLiteral("3 jaar vast"),
                                QStringLiteral("5 jaar vast")})});
    }
    return t;
}

TabelT MakeTabelZBTVInternetBellen(const QString &aRapport)
{
    const BespaarRapportXML r = leesRapport(aRapport);
    const ZBLezerT l{r};
    auto t = nieuw<FilledIn2Col2FixedReportTableT>(1);
    ZBRijenT w(*t);
    w.rij({QStringLiteral("TV/Internet/Vast bellen")}, true);
    struct AbonnementT
    {
        const char *naam;
        int leverancier, premie, termijn;
    };
    const AbonnementT abonnementen[] = {{"Alles in één pakket", 80, 84, 155},
                                        {"TV", 81, 85, 156},
                                        {"Internet", 82, 86, 157},
                                        {"Vast bellen", 83, 87, 158}};
    for (const AbonnementT &a : abonnementen) {
        if (l.tekst(a.leverancier).isEmpty() || !(r.getAmount(a.premie) > 0))
            continue;
        w.rij({QStringLiteral("Abonnement"), QString::fromUtf8(a.naam)});
        w.rij({QStringLiteral("Huidige leverancier"), l.tekst(a.leverancier)});
        w.rij({QStringLiteral("Abonnementskosten"), l.perTermijn(a.premie, a.termijn)});
    }
    w.rij({QStringLiteral("TV")}, true);
    w.rij({QStringLiteral("Hoeveel TV’s heeft u in gebruik?")}, true);
    const ZBVraagT tvs[] = {{"Analoog", 98}, {"Digitaal", 99}, {"Interactief/digitaal", 100}, {"Schotel", 101}};
    for (const ZBVraagT &v : tvs)
        if (r.getWhole(v.element) > 0)
            w.rij({QString::fromUtf8(v.label), l.geheel(v.element)});
    const ZBVraagT opties[] = {{"Gratis decoder / ontvanger", 88},
                               {"Opnemen en live pauzeren", 89},
                               {"Interactieve TV", 90},
                               {"HDTV", 91}};
    bool eenOptie = false;
    for (const ZBVraagT &v : opties)
        eenOptie = eenOptie || l.aan(v.element);
    if (eenOptie) {
        w.rij({QStringLiteral("Opties digitale televisie")}, true);
        for (const ZBVraagT &v : opties)
            if (l.aan(v.element))
                w.rij({QString::fromUtf8(v.label), l.jaNee(v.element)});
    }
    w.rij({QStringLiteral("Internet")}, true);
    const ZBVraagT internet[] = {{"Wat is uw downloadsnelheid?", 92}, {"Van welke verbinding maakt u gebruik?", 93}};
    for (const ZBVraagT &v : internet)
        if (!l.optie(v.element).isEmpty())
            w.rij({QString::fromUtf8(v.label), l.optie(v.element)});
    w.rij({QStringLiteral("Vast bellen")}, true);
    const ZBVraagT bellen[] = {{"Maakt u nu gebruik van onbeperkt bellen?", 94},
                               {"Wenst u uw huidig nummer te behouden?", 95},
                               {"Heeft u een alarminstallatie?", 96},
                               {"Heeft u ISDN?", 97}};
    for (const ZBVraagT &v : bellen)
        if (l.aan(v.element))
            w.rij({QString::fromUtf8(v.label), l.jaNee(v.element)});
    return t;
}

TabelT MakeTabelZBMobiel(const BespaarRapportXML &aRapport)
{
    const ZBLezerT l{aRapport};
    auto t = nieuw<FilledIn5Col5FixedReportTableT>(2);
    ZBRijenT w(*t);
    w.rij({QStringLiteral("Mobiel")}, true);
    const int kop = w.rij({QStringLiteral("Mobiel nummer"), QStringLiteral("Provider"), QStringLiteral("Kosten"),
                           QStringLiteral("Termijn"), QStringLiteral("Gebruiker")});
    for (int k = 0; k < 5; ++k)
        t->setCellTextsBold(k, kop, true);
    for (int i = 0; i < 6; ++i) {
        const QString nummer = l.tekst(219 + i);
        if (nummer.isEmpty())
            continue;
        w.rij({nummer, l.optie(225 + i), l.centen(231 + i), l.optie(237 + i), l.optie(243 + i)});
    }
    return t;
}

TabelT MakeTabelZBLetselschade(const BespaarRapportXML &aRapport)
{
    const ZBLezerT l{aRapport};
    auto t = nieuw<FilledIn2Col2FixedReportTableT>(2);
    ZBRijenT w(*t);
    w.rij({QStringLiteral("Letselschade")}, true);
    w.rij({QStringLiteral("Heeft u letselschade opgelopen?"), l.JaNee(249)});
    if (l.drie(249) != 1) {
        w.rij({QStringLiteral("Bent u geïnteresseerd in een service abonnement van het Juridisch collectief?"),
               l.optie(255)});
        return t;
    }
    const ZBVraagT ongeval[] = {{"Wat is de aard van uw ongeval?", 250},
                                {"Wanneer vond het ongeval plaats?", 251},
                                {"Wat voor letsel liep u op?", 252},
                                {"U krijgt gratis juridisch advies, omdat:", 253}};
    for (const ZBVraagT &v : ongeval)
        w.rij({QString::fromUtf8(v.label), l.optie(v.element)});
    if (aRapport.getIndex(253) == 3)
        w.rij({QStringLiteral("Indien Anders, vermeldt hier waarom"), l.tekst(254)});
    return t;
}

// ---- the fill step's builder ---------------------------------------------------

ZBTabelBouwerT::ZBTabelBouwerT(const QString &aRapport, const HuidigeSituatieFieldT &aSituatie,
                               const KantoorDataT *aKantoor, BijlagenInstellingenT anInstellingen, TDateTime aVandaag)
    : fRapport(aRapport), fLezer(std::make_unique<BespaarRapportXML>()), fSituatie(aSituatie), fKantoor(aKantoor),
      fInstellingen(std::move(anInstellingen)), fVandaag(aVandaag)
{
    fLezer->FromXML(aRapport);
}

ZBTabelBouwerT::~ZBTabelBouwerT() = default;

TabelT ZBTabelBouwerT::Bouw(const QString &aBladwijzer, const QString &aGespreksverslag) const
{
    using BouwT = std::function<TabelT()>;
    const std::map<QString, BouwT> bouwers = {
        {QStringLiteral("TabelZBKantoor"), [&] { return MakeTabelZBKantoor(fKantoor); }},
        {QStringLiteral("TabelZBKantoorUitleg"), [] { return MakeTabelZBKantoorUitleg(); }},
        {QStringLiteral("TabelZBBijlagen"), [&] { return MakeTabelZBBijlagen(fRapport, fInstellingen); }},
        {QStringLiteral("TabelZBPersoon"), [&] { return MakeTabelZBPersoon(fSituatie); }},
        {QStringLiteral("TabelZBKinderen"), [&] { return MakeTabelZBKinderen(fSituatie, fVandaag); }},
        {QStringLiteral("TabelZBGespreksverslag"), [&] { return MakeTabelZBGespreksverslag(aGespreksverslag); }},
        {QStringLiteral("TabelZBWoonpakket"), [&] { return MakeTabelZBWoonpakket(fRapport); }},
        {QStringLiteral("TabelZBWoonhuisInboedel"), [&] { return MakeTabelZBWoonhuisInboedel(fRapport); }},
        {QStringLiteral("TabelZBAansprakelijkheid"), [&] { return MakeTabelZBAansprakelijkheid(fRapport); }},
        {QStringLiteral("TabelZBDoorlopendReis"), [&] { return MakeTabelZBDoorlopendReis(fRapport); }},
        {QStringLiteral("TabelZBOngevallen"), [&] { return MakeTabelZBOngevallen(fRapport); }},
        {QStringLiteral("TabelZBRechtbijstand"), [&] { return MakeTabelZBRechtbijstand(fRapport); }},
        {QStringLiteral("TabelZBAuto"), [&] { return MakeTabelZBAuto(*fLezer, fSituatie); }},
        {QStringLiteral("TabelZBMotor"), [&] { return MakeTabelZBMotor(*fLezer, fSituatie); }},
        {QStringLiteral("TabelZBZorg"), [&] { return MakeTabelZBZorg(*fLezer, fSituatie); }},
        {QStringLiteral("TabelZBEnergie"), [&] { return MakeTabelZBEnergie(fRapport); }},
        {QStringLiteral("TabelZBTVInternetBellen"), [&] { return MakeTabelZBTVInternetBellen(fRapport); }},
        {QStringLiteral("TabelZBMobiel"), [&] { return MakeTabelZBMobiel(*fLezer); }},
        {QStringLiteral("TabelZBLetselschade"), [&] { return MakeTabelZBLetselschade(*fLezer); }},
    };
    const auto it = bouwers.find(aBladwijzer);
    return it == bouwers.end() ? nullptr : it->second();
}

} // namespace zbtables
