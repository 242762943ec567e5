#include "exchange/creditcheck/EDRAanvraag.h"

#include "calculation/engine/Instellingen.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelBerekeningItemBuren.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"

#include <QDate>
#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace {

QString heleEuros(double aBedrag)
{
    return QString::number(EDRAfgekapt(aBedrag));
}

bool tussen(int aWaarde, int aVan, int aTot)
{
    return aWaarde >= aVan && aWaarde <= aTot;
}

QString soortInkomen(int aDienstverband)
{
    if (tussen(aDienstverband, 0, 3) || tussen(aDienstverband, 13, 16))
        return QStringLiteral("Loondienst");
    if (aDienstverband == 5 || aDienstverband == 7 || aDienstverband == 8 || tussen(aDienstverband, 17, 27))
        return QStringLiteral("Uitkering");
    return QString();
}

QString relatieType(int aBurgerlijkeStaat)
{
    switch (aBurgerlijkeStaat) {
    case 0: return QStringLiteral("GehuwdGemeenschap");
    case 1: return QStringLiteral("GehuwdVoorwaarden");
    case 3:
    case 4: return QStringLiteral("Samenwonend");
    case 5:
    case 6: return QStringLiteral("GeregistreerdPartnerschap");
    default: return QString();
    }
}

// The identity document as the firm names it. The Dutch identity card (5)
// goes out like the European one (6): both are an identity card.
QString typeID(const LegitimatieSoortFieldT &aSoort)
{
    if (aSoort.isNull())
        return QString();
    switch (aSoort.getValue()) {
    case 1: return QStringLiteral("Paspoort");
    case 5:
    case 6: return QStringLiteral("Identiteitskaart");
    default: return QString();
    }
}

bool heeftDatum(const DataDateFieldT &aDatum)
{
    return !aDatum.isNull() && aDatum.getValue() > 0.0;
}

// Children living at home: those of the household, co-parented or in its
// care.
int inwonend(const KinderenArrayFieldT &aKinderen)
{
    int n = 0;
    for (int i = 0; i < aKinderen.getCount(); ++i) {
        const int v = aKinderen.getKind(i).KindVan.getValue();
        if (v == 1 || tussen(v, 3, 5) || tussen(v, 7, 10))
            ++n;
    }
    return n;
}

const QString &omschrijvingVanSoort(int aSoort)
{
    static const QString kOmschrijving[] = {QStringLiteral("Advies- en/of bemiddelingskosten"),
                                            QStringLiteral("Advieskosten"), QStringLiteral("Bemiddelingskosten")};
    return kOmschrijving[aSoort - 1];
}

// A dossier text as XML may carry it: characters XML 1.0 does not allow
// (control characters, lone surrogates) are left out, so a stray character
// typed in a field cannot make the firm refuse the whole document.
QString xmlTekst(const QString &aTekst)
{
    QString r;
    r.reserve(aTekst.size());
    for (qsizetype i = 0; i < aTekst.size(); ++i) {
        const QChar c = aTekst.at(i);
        if (c.isHighSurrogate() && i + 1 < aTekst.size() && aTekst.at(i + 1).isLowSurrogate()) {
            r.append(c).append(aTekst.at(++i));
            continue;
        }
        const char16_t u = c.unicode();
        const bool toegestaan = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) ||
                                (u >= 0xE000 && u <= 0xFFFD);
        if (toegestaan)
            r.append(c);
    }
    return r;
}

} // namespace

EDRAanvraagT::EDRAanvraagT(const EDRBronT &aBron, TDateTime aNu, const InstellingenObjectT &aCijfers)
    : fBron(aBron), fNu(aNu), fCijfers(aCijfers)
{
}

const PersoonsGegevensFieldT &EDRAanvraagT::persoon(bool isClient) const
{
    const AnalyseAlgemeenDataT &a = fBron.huidig().getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    return isClient ? a.ClientGegevens : a.PartnerGegevens;
}

QDomElement EDRAanvraagT::element(QDomElement &anOuder, const QString &aNaam, const QString &aTekst)
{
    QDomElement e = fDoc.createElement(aNaam);
    const QString tekst = xmlTekst(aTekst);
    if (!tekst.isEmpty())
        e.appendChild(fDoc.createTextNode(tekst));
    anOuder.appendChild(e);
    return e;
}

QDomElement EDRAanvraagT::getal(QDomElement &anOuder, const QString &aNaam, qint64 aWaarde)
{
    return element(anOuder, aNaam, QString::number(aWaarde));
}

QString EDRAanvraagT::referentie() const
{
    const QString debiteur = fBron.vervolg().EDRdebiteurnr.getValue();
    if (!debiteur.isEmpty())
        return debiteur;
    const PersoonsGegevensFieldT &c = persoon(true);
    const QDate geboren = QDateFromDate(c.GeboorteDatum.getValue());
    return c.Achternaam.getValue().left(10) + geboren.toString(QStringLiteral("yyMMdd")) +
           c.Sofinummer.getValue().right(3);
}

QDomDocument EDRAanvraagT::bouw(bool aPreCheck, int aSoort)
{
    if (aSoort < edrKrediet || aSoort > edrBemiddelingsFactuur)
        throw std::invalid_argument("credit-check request of an unknown kind");
    fDoc = QDomDocument();
    fDoc.appendChild(fDoc.createProcessingInstruction(QStringLiteral("xml"),
                                                      QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    QDomElement aanvraag = fDoc.createElement(QStringLiteral("Aanvraag"));
    fDoc.appendChild(aanvraag);
    const QString ref = referentie();
    element(aanvraag, QStringLiteral("Referentie"), ref);
    element(aanvraag, QStringLiteral("FactuurID"), fBron.dossier.HypotheekId.getValue());
    schrijfDebiteur(aanvraag, ref);
    schrijfWoonlasten(aanvraag, aPreCheck);
    schrijfVasteLasten(aanvraag);
    schrijfFactuur(aanvraag, aSoort);
    schrijfBetaling(aanvraag, aSoort);
    element(aanvraag, QStringLiteral("Documenten"));
    return fDoc;
}

QString EDRAanvraagT::tekstVoorVerzending(const QDomDocument &aDocument)
{
    QString tekst = aDocument.toString(2);
    static const QRegularExpression kDeclaratie(QStringLiteral("<\\?xml[^?]*\\?>\\s*"),
                                                QRegularExpression::CaseInsensitiveOption);
    return tekst.remove(kDeclaratie);
}

// ---- Debiteur ------------------------------------------------------------------------------

void EDRAanvraagT::schrijfDebiteur(QDomElement &anAanvraag, const QString &aReferentie)
{
    QDomElement debiteur = element(anAanvraag, QStringLiteral("Debiteur"));
    element(debiteur, QStringLiteral("DebNr"), aReferentie);
    schrijfPersoon(debiteur, true);
    const HuidigeSituatieDataT &s = fBron.huidig().getHuidigeSituatie();
    if (s.heeftPartner()) {
        QDomElement partner = element(debiteur, QStringLiteral("Partner"));
        element(partner, QStringLiteral("RelatieType"),
                relatieType(s.AlgemeneGegevens.getAnalyseAlgemeen().BurgerlijkeStaat.getValue()));
        schrijfPersoon(partner, false);
    }
    getal(debiteur, QStringLiteral("InwonendeKinderen"), inwonend(s.AlgemeneGegevens.getKinderenGegevens()));
}

void EDRAanvraagT::schrijfPersoon(QDomElement &anOuder, bool isClient)
{
    const PersoonsGegevensFieldT &p = persoon(isClient);
    element(anOuder, QStringLiteral("Initialen"), p.Voornaam.getValue());
    element(anOuder, QStringLiteral("Tussenvoegsels"), p.Voorvoegsel.getValue());
    element(anOuder, QStringLiteral("Achternaam"), p.Achternaam.getValue());
    const bool vrouw = !p.Geslacht.isNull() && p.Geslacht.getValue() == 1;
    element(anOuder, QStringLiteral("Geslacht"), vrouw ? QStringLiteral("V") : QStringLiteral("M"));
    // No birth date is sent as none, not as 30-12-1899.
    element(anOuder, QStringLiteral("GeboorteDatum"),
            heeftDatum(p.GeboorteDatum) ? QDateFromDate(p.GeboorteDatum.getValue()).toString(Qt::ISODate)
                                        : QString());
    element(anOuder, QStringLiteral("GeboortePlaats"), p.HOGeboortePlaats.getValue());
    element(anOuder, QStringLiteral("GeboorteLand"));
    element(anOuder, QStringLiteral("IBAN"), p.getRekeningnummer().getValue());
    element(anOuder, QStringLiteral("Nationaliteit"), p.HONationaliteit.getDisplayName());
    element(anOuder, QStringLiteral("TypeID"), typeID(p.LegitimatieType));
    element(anOuder, QStringLiteral("IDNr"), p.LegitimatieNummer.getValue());
    element(anOuder, QStringLiteral("TelefoonNr"), p.HOTelefoonNrPrive.getValue());
    element(anOuder, QStringLiteral("TelefoonNrOverdag"), p.HOTelefoonNrWerk.getValue());
    element(anOuder, QStringLiteral("MobielNr"));
    element(anOuder, QStringLiteral("Email"), p.HOEMailAdres.getValue());
    schrijfAdres(anOuder, isClient);
    schrijfInkomsten(anOuder, isClient);
}

void EDRAanvraagT::schrijfAdres(QDomElement &aPersoon, bool isClient)
{
    const AnalyseAlgemeenDataT &a = fBron.huidig().getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    const bool alsClient = isClient || a.PartnerHeeftAdresClient.getValue();
    const PersoonsGegevensFieldT &p = persoon(alsClient);
    QDomElement adres = element(aPersoon, QStringLiteral("Adres"));
    element(adres, QStringLiteral("Postcode"), p.Postcode.getValue());
    element(adres, QStringLiteral("HuisNr"), p.Huisnummer.getValue());
    element(adres, QStringLiteral("Extensie"), p.Huisnummertoevoeging.getValue());
    element(adres, QStringLiteral("Straat"), p.Straat.getValue());
    element(adres, QStringLiteral("Plaats"), p.Plaats.getValue());
}

void EDRAanvraagT::schrijfInkomsten(QDomElement &aPersoon, bool isClient)
{
    const std::vector<EDRInkomenT> inkomens = EDRInkomensVan(fBron.huidig(), isClient);
    double jaar = 0.0;
    for (const EDRInkomenT &i : inkomens)
        jaar += i.jaar;
    const double tarief = EDRBelastingTarief(jaar, fCijfers);

    QDomElement inkomsten = element(aPersoon, QStringLiteral("Inkomsten"));
    for (const EDRInkomenT &i : inkomens) {
        QDomElement inkomen = element(inkomsten, QStringLiteral("Inkomen"));
        switch (i.soort) {
        case EDRInkomenSoortT::Loon:
            element(inkomen, QStringLiteral("Soortinkomen"), soortInkomen(i.loon->SoortDienstverband.getValue()));
            break;
        case EDRInkomenSoortT::Zelfstandig:
            element(inkomen, QStringLiteral("Soortinkomen"), QStringLiteral("Zelfstandig"));
            break;
        case EDRInkomenSoortT::Overig:
            element(inkomen, QStringLiteral("Soortinkomen"), QStringLiteral("Overig"));
            break;
        }
        element(inkomen, QStringLiteral("Bruto"), heleEuros(i.brutoMaand));
        element(inkomen, QStringLiteral("Netto"), EDRInfoT::GetNetto(i.brutoMaand, tarief));
        element(inkomen, QStringLiteral("VakantieGeld"), i.loon ? heleEuros(i.loon->getVakantiegeld()) : QStringLiteral("0"));
        if (!i.loon)
            continue;
        QDomElement werkgever = element(inkomen, QStringLiteral("Werkgever"));
        element(werkgever, QStringLiteral("Naam"), i.loon->NaamWerkgever.getValue());
        QDomElement adres = element(werkgever, QStringLiteral("Adres"));
        for (const char *leeg : {"Postcode", "HuisNr", "Extensie", "Straat"})
            element(adres, QString::fromLatin1(leeg));
        element(adres, QStringLiteral("Plaats"), i.loon->PLaatsWerkgever.getValue());
        element(adres, QStringLiteral("Land"));
    }
}

// ---- Woonlasten and VasteLasten ----------------------------------------------------------------

void EDRAanvraagT::schrijfWoonlasten(QDomElement &anAanvraag, bool aPreCheck)
{
    const EDRWoonlastenT w = EDRWoonlastenVan(fBron, aPreCheck);
    QDomElement lasten = element(anAanvraag, QStringLiteral("Woonlasten"));
    getal(lasten, QStringLiteral("HuurBedrag"), w.huur);
    getal(lasten, QStringLiteral("BrutoHypotheek"), w.brutoHypotheek);
    getal(lasten, QStringLiteral("GasWaterLicht"), w.gasWaterLicht);
    getal(lasten, QStringLiteral("VVE"), w.vve);
    getal(lasten, QStringLiteral("RestantHypotheekSchuld"), w.restantHypotheekSchuld);
    getal(lasten, QStringLiteral("WaardeOnroerendGoed"), w.waardeOnroerendGoed);
}

void EDRAanvraagT::AddLast(QDomElement &aLasten, const QString &aSoort, const QString &anOmschrijving,
                           const QString &aBedragLening, const QString &aRestantLening, qint64 aMaandLast)
{
    QDomElement last = element(aLasten, QStringLiteral("Last"));
    element(last, QStringLiteral("Soort"), aSoort);
    element(last, QStringLiteral("Omschrijving"), anOmschrijving);
    element(last, QStringLiteral("BedragLening"), aBedragLening);
    element(last, QStringLiteral("RestantLening"), aRestantLening);
    getal(last, QStringLiteral("MaandLast"), aMaandLast);
}

void EDRAanvraagT::schrijfVasteLasten(QDomElement &anAanvraag)
{
    QDomElement lasten = element(anAanvraag, QStringLiteral("VasteLasten"));
    const qint64 canonPerMaand = EDRErfpachtcanon(fBron, fNu) / 12;
    if (canonPerMaand > 0)
        AddLast(lasten, QStringLiteral("Overig"), QStringLiteral("Erfpacht"), QString(), QString(), canonPerMaand);
    // The partner's lines follow the partner's flags, with or without a
    // partner.
    schrijfKredietLasten(lasten, true);
    schrijfKredietLasten(lasten, false);
    const VerplichtingenBKRFieldT &bkr =
        fBron.huidig().getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen().Verplichtingen;
    for (int i = 0; i < bkr.getCount(); ++i) {
        const VerplichtingBKRDataT &v = bkr.getItems(i);
        AddLast(lasten, QStringLiteral("Lening"), v.Soort.getDisplayName(), heleEuros(v.Limiet.getValue()),
                heleEuros(v.UitstaandSaldo.getValue()), EDRAfgekapt(v.Maandtermijn.getValue()));
    }
}

void EDRAanvraagT::schrijfKredietLasten(QDomElement &aLasten, bool isClient)
{
    const HuidigeSituatieDataT &s = fBron.huidig().getHuidigeSituatie();
    const AnalyseInkomenDataT &ink = s.InkomenGegevens.getAnalyseInkomen();
    const SpecificatieInkomenFieldT &spec = isClient ? ink.SpecInkomenClient : ink.SpecInkomenPartner;
    const BijAfVerItemDataT &bij = (isClient ? ink.BijAfVersClient : ink.BijAfVersPartner).getBijAfVerItem();
    const HypotheekBerekeningItemDataT &b = fBron.berekening;
    const int aflossen1 = (isClient ? b.AflVerplClient1 : b.AflVerplPartner1).getValue();
    const int aflossen2 = (isClient ? b.AflVerplClient2 : b.AflVerplPartner2).getValue();
    const auto krediet = [&](const char *anOmschrijving, const VerplichtingFieldT &k) {
        AddLast(aLasten, QStringLiteral("Lening"), QString::fromLatin1(anOmschrijving), heleEuros(k.Limiet.getValue()),
                heleEuros(k.Opgenomen.getValue()), EDRAfgekapt(k.Bedrag.getValue()));
    };
    if (spec.VerplichtingDK.getValue() && aflossen1 == 0)
        krediet("Doorlopend Krediet", bij.ConsumptiefKrediet1);
    if (spec.VerplichtingPL.getValue() && aflossen2 == 0)
        krediet("Aflopend Krediet", bij.ConsumptiefKrediet2);
    if (spec.VerplichtingAliKind.getValue()) {
        const KinderenArrayFieldT &kinderen = s.AlgemeneGegevens.getKinderenGegevens();
        for (int i = 0; i < kinderen.getCount(); ++i) {
            const KindDataT &kind = kinderen.getKind(i);
            AddLast(aLasten, QStringLiteral("Alimentatie"), QStringLiteral("Alimentatie ") + kind.Roepnaam.getValue(),
                    QString(), QString(), EDRAfgekapt(kind.AlimentatieBedrag.getValue()));
        }
    }
}

// ---- Factuur and Betaling ----------------------------------------------------------------------

void EDRAanvraagT::schrijfFactuur(QDomElement &anAanvraag, int aSoort)
{
    const EDRBedragenT b = EDRBedragenVan(fBron);
    double bedrag = aSoort == edrKrediet          ? b.gefinancierd - b.adviesFactuur - b.bemiddelingsFactuur
                          : aSoort == edrAdviesFactuur ? b.adviesFactuur
                                                       : b.bemiddelingsFactuur;
    if (!EDRIsBedrag(bedrag))
        bedrag = 0.0;
    fFactuur.ClearFactuurRegels();
    fFactuur.AddFactuurRegel(omschrijvingVanSoort(aSoort), RoundHalfEven(bedrag));

    QDomElement factuur = element(anAanvraag, QStringLiteral("Factuur"));
    QDomElement regels = element(factuur, QStringLiteral("FactuurRegels"));
    for (const EDRFactuurRegelT &r : fFactuur.getFactuurRegels()) {
        QDomElement regel = element(regels, QStringLiteral("FactuurRegel"));
        element(regel, QStringLiteral("Omschrijving"), r.Omschrijving);
        getal(regel, QStringLiteral("Aantal"), r.Aantal);
        element(regel, QStringLiteral("Eenheid"), r.Eenheid);
        element(regel, QStringLiteral("Prijs"), QString::number(RoundHalfEven(r.Prijs, 2), 'f', 2));
        element(regel, QStringLiteral("SoortBelasting"), r.SoortBelasting);
    }
    getal(factuur, QStringLiteral("TotaalBedrag"), fFactuur.GetTotaalBedrag());
}

void EDRAanvraagT::schrijfBetaling(QDomElement &anAanvraag, int aSoort)
{
    const HypotheekBerekeningVervolgItemDataT &v = fBron.vervolg();
    const EDRbetaaltermijnFieldT &termijn = aSoort == edrKrediet          ? v.EDRtermijnbetalingKrediet
                                            : aSoort == edrAdviesFactuur ? v.EDRtermijnbetalingAdvies
                                                                         : v.EDRtermijnbetalingBemiddeling;
    QDomElement betaling = element(anAanvraag, QStringLiteral("Betaling"));
    getal(betaling, QStringLiteral("AantalTermijnen"), aSoort == edrKrediet ? v.EDRtermijn.getValue() : 1);
    element(betaling, QStringLiteral("AutomatischeIncasso"), EDRInfoT::GetAutomatischeIncasso());
    getal(betaling, QStringLiteral("BetalingsTermijn"), EDRbetaaltermijnEnumerationT::dagen(termijn.getValue()));
}
