#include "hdn/resolvers/HDNHeaderResolver.h"

#include "core/base/Dates.h"
#include "core/platform/ProgramVersion.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/resolvers/HDNHeaderContext.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelKantoor.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelTaxatie.h"
#include "products/constants/Constanten.h"
#include "products/constants/ProductInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// ---- the receivers ------------------------------------------------------------

// Lenders that receive through one party, by id.
struct HDNVasteOntvangerT
{
    bool (*hoort)(int anId);
    const char *nummer;
    const char *naam;
};

const HDNVasteOntvangerT kHDNVasteOntvangers[] = {
    {&ConstantenT::IsWelkeFDMaatschappij, "200602", "Welke Financiele Diensten"},
    {&ConstantenT::IsDAKMaatschappij, "304268", "DAK Hypotheken"},
};

const HDNVasteOntvangerT *vasteOntvanger(int anId)
{
    for (const HDNVasteOntvangerT &ontvanger : kHDNVasteOntvangers)
        if (ontvanger.hoort(anId))
            return &ontvanger;
    return nullptr;
}

// The receiver name of an application by lender code: first the lenders
// whose arrangement name is no receiver, then those received under another
// name.
const std::pair<const char *, const char *> kHDNOntvangerNaamStap1[] = {
    {"IN", "IN Oranjebank"}, {"DL", "DeltaLloyd"}, {"MT", "Stater"}};
const std::pair<const char *, const char *> kHDNOntvangerNaamStap2[] = {
    {"GM", "NEDFINGMAC"}, {"AR", "NEDFINARGENTA"}, {"BO", "NEDFINBOS"}, {"UC", "NEDFINUCB"},
    {"AI", "NEDFINATRIOS"}, {"PB", "Postbank N.V."}, {"MY", "MONEYOU"}};

template <std::size_t N>
void vervangOpCode(const std::pair<const char *, const char *> (&aTabel)[N], const QString &aCode, QString &aNaam)
{
    for (const auto &[code, naam] : aTabel)
        if (aCode == QLatin1String(code))
            aNaam = QString::fromUtf8(naam);
}

const QStringList kHDNABNArrangementen = {QStringLiteral("ABN"), QStringLiteral("ABNB"), QStringLiteral("ABNWZ"),
                                          QStringLiteral("ABNBZ")};

// The sender number for ABN AMRO: the office's own number there, kept in
// "ftpabnamro.ini" of the installation; the office's HDN number without it.
QString abnVerzenderNummer(const HDNWandelDienstenT &aDiensten, const QString &anHDNnummer)
{
    if (!aDiensten.iniMap)
        return anHDNnummer;
    const QString pad = QDir(aDiensten.iniMap()).filePath(QStringLiteral("ftpabnamro.ini"));
    if (!QFileInfo::exists(pad))
        return anHDNnummer;
    QSettings ini(pad, QSettings::IniFormat);
    return ini.value(QStringLiteral("maatschappijen/tpnummer"), anHDNnummer).toString();
}

// ---- the walk values ----------------------------------------------------------------

// The insurer data of the policy of a life application.
struct HDNVerzekeraarT
{
    int versie = 80;
    QString nummer = QStringLiteral("9999999");
    QString naam = QStringLiteral("Onbekend");
};

HDNVerzekeraarT verzekeraar(const HDNHeaderContextT &c)
{
    HDNVerzekeraarT v;
    const QString product = c.polisProduct();
    const HDNProductGegevensT &producten = c.wandeling.Producten();
    const std::unique_ptr<VerzekeringInfoBBT> info =
        product.isEmpty() || !producten.verzekeringInfo ? nullptr : producten.verzekeringInfo(product);
    if (!info)
        return v;
    if (info->HDNLXVersie != -1)
        v.versie = info->HDNLXVersie;
    if (!info->HDNLXNummer.isEmpty())
        v.nummer = info->HDNLXNummer;
    const BlackboxMaatschappijP mij = producten.maatschappij ? producten.maatschappij(info->MaatschappijID) : nullptr;
    if (mij && !mij->Naam.isEmpty())
        v.naam = mij->Naam;
    return v;
}

} // namespace

void ZetHeaderWandelWaarden(const HDNHeaderContextT &c)
{
    HDNWandelingT &w = c.wandeling;
    const HDNProductGegevensT &producten = w.Producten();
    const QString arrangementId = c.berekening.ArrangementId.getValue();
    w.HuidigArrangement = arrangementId.isEmpty() || !producten.arrangement ? nullptr : producten.arrangement(arrangementId);
    w.HuidigeMaatschappij = w.HuidigArrangement && producten.maatschappij
                                ? producten.maatschappij(w.HuidigArrangement->LeningMaatschappijID)
                                : nullptr;
    if (!w.HuidigArrangement || !w.HuidigeMaatschappij)
        return;
    if (c.soort == HDNBerichtSoortT::LX)
        w.BerichtHDNVersie = verzekeraar(c).versie;
    else if (c.soort == HDNBerichtSoortT::TX)
        w.BerichtHDNVersie = c.opties.aTaxateurVersie;
    else
        w.BerichtHDNVersie = w.HuidigeMaatschappij->HDNversie;
    w.IsStater = w.HuidigeMaatschappij->IsStater;
    w.IsABN = kHDNABNArrangementen.contains(arrangementId);
}

namespace {

QString axBerichtSoort(const HDNWandelingT &w)
{
    return w.BerichtHDNVersie == 32 ? QStringLiteral("OfferteAanvraag") : QStringLiteral("AX OfferteAanvraag");
}

// ---- the Header's own fields ------------------------------------------------------

void verzenderNr(const HDNHeaderContextT &c)
{
    const HypotheekBerekeningVervolgItemDataT &vervolg = c.berekening.getScenariosVervolg();
    KantoorDataT *kantoor = c.kantoor();
    if (c.opties.aOrigineleVerzender) {
        if (vervolg.OorspHDNVerzenderNr.getValue() > 0)
            c.zet(QString::number(vervolg.OorspHDNVerzenderNr.getValue()));
        else if (kantoor)
            c.zet(kantoor->HDNnummer.getValue());
    } else if (c.opties.aViaInkoopcombinatie) {
        c.zet(QStringLiteral("900011"));
    } else if (c.opties.aToolExport) {
        bool geheel = false;
        const int id = kantoor ? kantoor->kantoorId.getValue().trimmed().toInt(&geheel) : 0;
        c.zet(geheel ? id : 9999);
    } else if (kantoor && !kantoor->HDNnummer.getValue().isEmpty()) {
        const QString nummer = kantoor->HDNnummer.getValue();
        c.zet(kHDNABNArrangementen.contains(c.berekening.ArrangementId.getValue())
                  ? abnVerzenderNummer(c.wandeling.Diensten(), nummer)
                  : nummer);
        c.markeer(kantoor->HDNnummer);
    }
}

void verzenderNaam(const HDNHeaderContextT &c)
{
    KantoorDataT *kantoor = c.kantoor();
    if (c.opties.aOrigineleVerzender) {
        const QString oorspronkelijk = c.berekening.getScenariosVervolg().OorspHDNVerzenderNaam.getValue();
        c.zet(!oorspronkelijk.isEmpty() ? oorspronkelijk : kantoor ? kantoor->bedrijfsnaam.getValue() : QString());
    } else if (c.opties.aToolExport) {
        c.zet(c.tussenpersoonBedrijfsnaam().left(35));
    } else if (kantoor) {
        c.zet(kantoor->bedrijfsnaam.getValue().left(35));
        c.markeer(kantoor->bedrijfsnaam);
    }
}

// The office's number at the purchasing combination the calculation chose.
QString inkoopCombinatieNummer(const HDNHeaderContextT &c, const QString &aNaam)
{
    QString nummer;
    if (KantoorDataT *kantoor = c.kantoor())
        kantoor->getInkoopCombinaties().getHDNnummer(aNaam, nummer);
    return nummer;
}

void ontvangerNr(const HDNHeaderContextT &c)
{
    const bool viaCombinatie = c.berekening.VerzendenNaarInkoopCombinatievinkje.getValue();
    const QString combinatie = c.berekening.GekozenInkoopCombinatie.getValue();
    if (c.soort == HDNBerichtSoortT::TX) {
        c.zet(c.opties.aTaxateurNummer);
        return;
    }
    if (c.soort == HDNBerichtSoortT::LX) {
        c.zet(viaCombinatie ? inkoopCombinatieNummer(c, combinatie) : verzekeraar(c).nummer);
        return;
    }
    const BlackboxMaatschappijP &mij = c.wandeling.HuidigeMaatschappij;
    if (!mij)
        return;
    if (viaCombinatie) {
        c.zet(inkoopCombinatieNummer(c, combinatie));
    } else if (const HDNVasteOntvangerT *vast = vasteOntvanger(mij->GUID)) {
        c.zet(QString::fromLatin1(vast->nummer));
    } else if (mij->MaatspCode == QLatin1String("MT")) {
        c.zet(QStringLiteral("319668"));
    } else if (c.wandeling.HuidigArrangement) {
        if (mij->MaatspCode == QLatin1String("SN")) {
            c.zet(inkoopCombinatieNummer(c, QStringLiteral("FinanCenter")));
        } else {
            const BlackboxMaatschappijP eigenaar = c.arrangementMaatschappij();
            c.zet(mij->EchteHDN ? (eigenaar ? eigenaar->HDNcode : QString())
                                : (eigenaar ? eigenaar->FictiefHDNcode : QString()));
        }
    }
}

void ontvangerNaam(const HDNHeaderContextT &c)
{
    const bool viaCombinatie = c.berekening.VerzendenNaarInkoopCombinatievinkje.getValue();
    const QString combinatie = c.berekening.GekozenInkoopCombinatie.getValue();
    if (c.soort == HDNBerichtSoortT::TX) {
        c.zet(c.opties.aTaxateurNaam.left(35));
        return;
    }
    if (c.soort == HDNBerichtSoortT::LX) {
        c.zet((viaCombinatie ? combinatie : verzekeraar(c).naam).left(35));
        return;
    }
    const BlackboxMaatschappijP &mij = c.wandeling.HuidigeMaatschappij;
    const ArrangementBlackboxP &arrangement = c.wandeling.HuidigArrangement;
    if (!mij || !arrangement)
        return;
    QString naam;
    if (viaCombinatie) {
        naam = combinatie;
    } else if (mij->MaatspCode == QLatin1String("SN")) {
        naam = QStringLiteral("FinanCenter");
    } else if (const HDNVasteOntvangerT *vast = vasteOntvanger(mij->GUID)) {
        naam = QString::fromUtf8(vast->naam);
    } else {
        naam = arrangement->Naam;
        vervangOpCode(kHDNOntvangerNaamStap1, mij->MaatspCode, naam);
        vervangOpCode(kHDNOntvangerNaamStap2, mij->MaatspCode, naam);
    }
    c.zet(naam.left(35));
}

void berichtSoort(const HDNHeaderContextT &c)
{
    switch (c.soort) {
    case HDNBerichtSoortT::AX:
        c.zet(axBerichtSoort(c.wandeling));
        break;
    case HDNBerichtSoortT::TX:
        c.zet(QStringLiteral("TX TaxatieAanvraag"));
        break;
    case HDNBerichtSoortT::LX:
        c.zet(QStringLiteral("LX LevenAanvraag"));
        break;
    }
}

// The version of the application, from the dossier and calculation being
// sent (never from another calculation open on the screen).
void aanvraagVersie(const HDNHeaderContextT &c)
{
    const HypotheekBerekeningVervolgItemDataT &vervolg = c.berekening.getScenariosVervolg();
    switch (c.soort) {
    case HDNBerichtSoortT::AX:
        c.zet(vervolg.HDNAXAanvraagVersieNr.getValue());
        break;
    case HDNBerichtSoortT::TX:
        c.zet(vervolg.HDNTXAanvraagVersieNr.getValue());
        break;
    case HDNBerichtSoortT::LX:
        if (c.opties.aRisicoAanvraag) {
            const RisicoVerzekeringDataT *polis = c.opties.aRisicoVerzekering;
            c.zet(polis && polis->Product.getValue() == QLatin1String("DELALDP") ? polis->HDNLXORVaanvraagVersieNr.getValue()
                                                                                  : 1);
        } else if (c.opties.aGemengdeVerzekering) {
            c.zet(c.opties.aGemengdeVerzekering->HDNLXGemAanvraagVersieNr.getValue());
        }
        break;
    }
}

void pakketNaam(const HDNHeaderContextT &c)
{
    if (!c.opties.aToolExport) {
        c.zet(QStringLiteral("Tarvo"));
        return;
    }
    const HypotheekBerekeningVervolgItemDataT &vervolg = c.berekening.getScenariosVervolg();
    if (c.berekening.HypotheekConstructie.getHypConstructie().Omschrijving.getValue() ==
        QLatin1String("E-Aanvraag invoer"))
        c.zet(QStringLiteral("E-Aanvraag"));
    else if (vervolg.OorspHDNAanvraagVersie.getValue() >= 1)
        c.zet(QStringLiteral("HDN"));
    else if (!vervolg.TussenpersoonLicentieNr.getValue().isEmpty())
        c.zet(QStringLiteral("Tarvo"));
    else
        c.zet(QStringLiteral("Handmatig"));
}

void soortAanvraag(const HDNHeaderContextT &c)
{
    if (c.soort != HDNBerichtSoortT::LX)
        return;
    const bool risico = c.opties.aRisicoAanvraag;
    int waarde = -1;
    if (risico && c.opties.aRisicoVerzekering)
        waarde = c.opties.aRisicoVerzekering->HDNSoortAanvraag.getValue();
    else if (!risico && c.opties.aGemengdeVerzekering)
        waarde = c.opties.aGemengdeVerzekering->HDNSoortAanvraag.getValue();
    if (waarde == 0)
        c.zet(QStringLiteral("01 Polis"));
    else if (waarde == 1)
        c.zet(QStringLiteral("02 Offerte"));
    else if (waarde == 2 && risico)
        c.zet(QStringLiteral("03 Berekening"));
}

void ontvangerCode(const HDNHeaderContextT &c)
{
    if (c.soort == HDNBerichtSoortT::TX) {
        c.zet((c.opties.aTaxateurOntvangerCode + QLatin1Char(' ') + c.opties.aTaxateurNaam).left(35));
        return;
    }
    if (c.soort == HDNBerichtSoortT::LX) {
        const QString product = c.polisProduct();
        const HDNProductGegevensT &producten = c.wandeling.Producten();
        const std::unique_ptr<VerzekeringInfoBBT> info =
            product.isEmpty() || !producten.verzekeringInfo ? nullptr : producten.verzekeringInfo(product);
        if (!info)
            return;
        c.zet(ConstantenT::IsOnderlingeGemengdProduct(product) ? QStringLiteral("OG") : info->HDNOntvangercode);
        return;
    }
    const BlackboxMaatschappijP &mij = c.wandeling.HuidigeMaatschappij;
    if (mij && mij->EchteHDN && !mij->HDNOntvangercode.isEmpty())
        c.zet(mij->HDNOntvangercode);
    else if (mij && !mij->EchteHDN && c.opties.aViaInkoopcombinatie && mij->GUID == 135)
        c.zet(QStringLiteral("ZZ Generieke Maatschappij"));
    else
        c.laatWeg();
}

using HDNVeldRegelT = void (*)(const HDNHeaderContextT &c);

const std::pair<const char *, HDNVeldRegelT> kHDNHeaderVelden[] = {
    {"VerzenderNrHDN", &verzenderNr},
    {"VerzenderNaam", &verzenderNaam},
    {"OntvangerNrHDN", &ontvangerNr},
    {"OntvangerNaam", &ontvangerNaam},
    {"BerichtSoort", &berichtSoort},
    {"BerichtVersie",
     [](const HDNHeaderContextT &c) {
         // Without a lender the version is unknown: the field stays untouched.
         if (c.wandeling.BerichtHDNVersie > 0)
             c.zet(HDNBerichtVersieTekst(c.wandeling.BerichtHDNVersie));
     }},
    {"BuRuleNaam", [](const HDNHeaderContextT &c) { c.laatWeg(); }},
    {"MaatschappijVersie", [](const HDNHeaderContextT &c) { c.laatWeg(); }},
    {"RefVerzekeringNr", [](const HDNHeaderContextT &c) { c.laatWeg(); }},
    {"AanvraagVolgNr",
     [](const HDNHeaderContextT &c) {
         const DataStringFieldT *volgnr = c.aanvraagVolgNr();
         c.zet(volgnr ? volgnr->getValue().left(35) : QString());
     }},
    {"AanvraagVersie", &aanvraagVersie},
    {"PakketNaam", &pakketNaam},
    {"PakketVersie",
     [](const HDNHeaderContextT &c) {
         c.zet((c.opties.aCRMToDo ? c.berekening.getScenariosVervolg().OorspToDoAanvraagVolgNr.getValue()
                                  : PresentedProgramVersion())
                   .left(35));
     }},
    {"Valuta", [](const HDNHeaderContextT &c) { c.zet(QStringLiteral("002 EUR")); }},
    {"SoortAanvraag", &soortAanvraag},
    {"OntvangerCode", &ontvangerCode},
};

// ---- the sub-entities ------------------------------------------------------------

TDateTime verzendMoment(const HDNHeaderContextT &c)
{
    if (c.soort == HDNBerichtSoortT::LX) {
        if (c.opties.aRisicoAanvraag)
            return c.opties.aRisicoVerzekering ? c.opties.aRisicoVerzekering->HDNRisicoVerzVerzenddatum.getValue() : 0;
        return c.opties.aGemengdeVerzekering ? c.opties.aGemengdeVerzekering->HDNGemVerzVerzenddatum.getValue() : 0;
    }
    if (c.soort == HDNBerichtSoortT::TX)
        return c.berekening.Taxatieaanvraag.getTaxatie().TaxHDNVerzenddatum.getValue();
    return c.berekening.HOVerzendDatum.getValue();
}

void verzendDeel(const HDNHeaderContextT &c, const QStringList &aNamen, const std::array<int (*)(TDateTime), 3> &aDelen)
{
    const qsizetype plaats = aNamen.indexOf(c.veld.Naam);
    if (plaats >= 0)
        c.zet(aDelen[std::size_t(plaats)](verzendMoment(c)));
}

void retourPostbus(const HDNHeaderContextT &c, bool aKopie)
{
    const HDNHeaderGegevensT *header = c.header();
    const QString &naam = c.veld.Naam;
    if (naam == QLatin1String("BerichtSoort")) {
        c.zet(axBerichtSoort(c.wandeling));
    } else if (header && naam == QLatin1String("OntvangerNrHDN")) {
        c.zet(aKopie ? header->HDNNrOntvangerRKPG : header->HDNNrOntvangerKPG);
    } else if (header && naam == QLatin1String("OntvangerNaam")) {
        c.zet((aKopie ? header->OntvangernaamRKPG : header->OntvangernaamKPG).left(35));
    }
}

QString tekstRegel(const HDNHeaderGegevensT &aHeader, int aRegel)
{
    const QString *regels[] = {&aHeader.Tekstregel1, &aHeader.Tekstregel2, &aHeader.Tekstregel3, &aHeader.Tekstregel4,
                               &aHeader.Tekstregel5};
    return aRegel >= 1 && aRegel <= 5 ? *regels[aRegel - 1] : QString();
}

// The free lines of the header text: numbered by their place.
void headerTekst(const HDNHeaderContextT &c)
{
    if (c.veld.Naam != QLatin1String("TekstRegel"))
        return;
    const HDNHeaderGegevensT *header = c.header();
    const QString regel = header ? tekstRegel(*header, c.aanroep.veldNummer) : QString();
    if (regel.isEmpty()) {
        c.laatWeg();
        return;
    }
    c.veld.IsReferentie = true;
    c.veld.Regelnummer = QString::number(c.aanroep.veldNummer);
    c.zet(regel.left(254));
}

void tekstRegels(const HDNHeaderContextT &c)
{
    const int plaats = c.aanroep.veldNummer;
    if (c.soort != HDNBerichtSoortT::AX) {
        if (c.veld.Naam != QLatin1String("TekstRegel") || plaats != 1)
            return;
        QString tekst;
        if (c.soort == HDNBerichtSoortT::TX)
            tekst = c.berekening.Taxatieaanvraag.getTaxatie().TaxHeaderTaxatie.getValue();
        else if (c.opties.aRisicoAanvraag && c.opties.aRisicoVerzekering)
            tekst = c.opties.aRisicoVerzekering->HeaderHDNRisicoaanvraag.getValue();
        else if (!c.opties.aRisicoAanvraag && c.opties.aGemengdeVerzekering)
            tekst = c.opties.aGemengdeVerzekering->HeaderHDNLevenaanvraag.getValue();
        if (!tekst.isEmpty())
            c.zet(tekst.left(500));
        return;
    }
    const HDNHeaderGegevensT *header = c.header();
    const QString verwacht = plaats == 1 ? QStringLiteral("TekstRegel") : QStringLiteral("TekstRegel%1").arg(plaats);
    if (plaats < 1 || plaats > 5 || c.veld.Naam != verwacht)
        return;
    const QString regel = header ? tekstRegel(*header, plaats) : QString();
    if (!regel.isEmpty())
        c.zet(regel.left(254));
    else if (plaats > 1)
        c.laatWeg();
}

} // namespace

QString HDNBerichtVersieTekst(int aVersie)
{
    const QString cijfers = QString::number(aVersie);
    return cijfers.left(aVersie > 91 ? 2 : 1) + QLatin1Char('.') + cijfers.right(1);
}

void ResolveProductCode(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    const HDNHeaderContextT c(aVeld, anAanroep);
    ZetHeaderWandelWaarden(c);
    for (const auto &[naam, regel] : kHDNHeaderVelden)
        if (aVeld.Naam == QLatin1String(naam)) {
            regel(c);
            return;
        }
}

void ResolveHeader(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    // The field keeps what it was resolved for; the walk the header data.
    HDNWandelingT &wandeling = anAanroep.wandeling;
    const HDNBerichtOptiesT &opties = anAanroep.invoer.opties;
    aVeld.Entiteit = &anAanroep.entiteit;
    aVeld.Berekening = &wandeling.Berekening();
    aVeld.HuidigeSituatie = &wandeling.HuidigeSituatie();
    aVeld.AanvraagVolgNrVeld = opties.anAanvraagVolgNr;
    aVeld.ToolExport = opties.aToolExport;
    if (opties.aHDNHeader)
        wandeling.HuidigeHDNHeader = opties.aHDNHeader;

    const QString &entiteit = anAanroep.entiteit.Naam;
    if (entiteit == QLatin1String("Header")) {
        ResolveProductCode(aVeld, anAanroep);
        return;
    }
    if (entiteit == QLatin1String("TussenPersoon")) {
        ResolveContactPersoon(aVeld, anAanroep);
        return;
    }
    const HDNHeaderContextT c(aVeld, anAanroep);
    // The Header's own fields set the walk values first; a sub-entity
    // resolved on its own finds them the same way.
    if (!c.wandeling.HuidigArrangement)
        ZetHeaderWandelWaarden(c);
    const QString &pad = anAanroep.invoer.aPad;
    if (pad == QLatin1String("Header.VerzendDt"))
        verzendDeel(c, {QStringLiteral("Dag"), QStringLiteral("Maand"), QStringLiteral("Jaar")},
                    {&DayOfDate, &MonthOfDate, &YearOfDate});
    else if (pad == QLatin1String("Header.VerzendTijd"))
        verzendDeel(c, {QStringLiteral("Uur"), QStringLiteral("Minuten"), QStringLiteral("Seconden")},
                    {&HourOfDate, &MinuteOfDate, &SecondOfDate});
    else if (pad == QLatin1String("Header.RetourPostbus"))
        retourPostbus(c, false);
    else if (pad == QLatin1String("Header.RetourPostbusKopie"))
        retourPostbus(c, true);
    else if (pad == QLatin1String("Header.HeaderTekst"))
        headerTekst(c);
    else if (pad == QLatin1String("Header.TekstRegels"))
        tekstRegels(c);
}
