// The intermediary of a message: the office as the lender's contact, its
// number at the lender or insurer, and how the answer should come back.

#include "hdn/resolvers/HDNHeaderResolver.h"

#include "hdn/definitions/HDNCodeLijsten.h"
#include "hdn/resolvers/HDNHeaderContext.h"
#include "products/constants/Constanten.h"
#include "products/constants/ProductInfo.h"
#include "products/controller/MijDB.h"

namespace {

const QString kPerPost = QStringLiteral("Per post");
const QString kPerFax = QStringLiteral("Per fax");
const QString kPerEmail = QStringLiteral("Per email");
const QString kPerHDN = QStringLiteral("Per HDN");
const QString kRetourHDN = QStringLiteral("03 per HDN");
const QString kRetourEmail = QStringLiteral("04 per e-mail via internet");

// The lenders and arrangements that take applications through a
// distribution organisation.
const QStringList kDistributieMijen = {QStringLiteral("BO"), QStringLiteral("AR"), QStringLiteral("UC"),
                                       QStringLiteral("BN"), QStringLiteral("GM")};
const QStringList kAIArrangementen = {QStringLiteral("AIR"), QStringLiteral("AIR70"), QStringLiteral("AIR90"),
                                      QStringLiteral("AIB"), QStringLiteral("AIS")};
const QStringList kGMArrangementen = {QStringLiteral("GMAX"), QStringLiteral("GBAS"), QStringLiteral("GOVER")};
const QStringList kFloriusRisico = {QStringLiteral("FLRR"), QStringLiteral("FLRRN"), QStringLiteral("FLRR2L")};

QString voorkeur(const HDNHeaderContextT &c)
{
    KantoorDataT *kantoor = c.kantoor();
    return kantoor ? kantoor->HDNVoorkeursRetournering.getValue() : QString();
}

QString mijCode(const HDNHeaderContextT &c)
{
    return c.wandeling.HuidigeMaatschappij ? c.wandeling.HuidigeMaatschappij->MaatspCode : QString();
}

int mijId(const HDNHeaderContextT &c)
{
    return c.wandeling.HuidigeMaatschappij ? c.wandeling.HuidigeMaatschappij->GUID : -1;
}

// The office's name, split for lenders of version 46 or lower, whose field
// holds 35 characters: the second part continues where the first stops.
struct HDNBedrijfsnaamT
{
    QString eerste;
    QString tweede;
};

HDNBedrijfsnaamT bedrijfsnaam(const HDNHeaderContextT &c)
{
    KantoorDataT *kantoor = c.kantoor();
    HDNBedrijfsnaamT naam;
    if (!kantoor)
        return naam;
    naam.eerste = kantoor->bedrijfsnaam.getValue();
    const BlackboxMaatschappijP &mij = c.wandeling.HuidigeMaatschappij;
    if (mij && c.soort == HDNBerichtSoortT::AX && mij->HDNversie <= 46) {
        if (naam.eerste.size() > 35) {
            naam.tweede = naam.eerste.mid(35, 35);
            naam.eerste = naam.eerste.left(35);
        }
        c.markeer(kantoor->bedrijfsnaam);
    }
    return naam;
}

// The name under which the office's number at the insurer of a life
// application is kept.
QString verzekeraarArrangementNaam(const HDNHeaderContextT &c, const VerzekeringInfoBBT &anInfo,
                                   const QString &aVerzekeraarNaam)
{
    const QString product = anInfo.code.toUpper();
    const int lender = mijId(c);
    if (anInfo.MaatschappijID == 231)
        return QStringLiteral("AXA Woonvrij");
    if (ConstantenT::IsReaalBeleggingsProduct(product)) {
        static const std::pair<int, const char *> kReaal[] = {
            {13, "Alkmaar Hypotheken B.V."},      {38, "Holland Woningfinanciering N.V."},
            {99, "CombiVoordeel Hypotheken B.V."}, {107, "REAAL Woningfonds"},
            {248, "Reaal Victorie Hypotheken"},    {266, "Combi Budget Plus Hypotheek"}};
        for (const auto &[id, naam] : kReaal)
            if (id == lender)
                return QString::fromUtf8(naam);
        return QStringLiteral("Verantwoord Wonen Hypotheek");
    }
    if (ConstantenT::IsReaalRisicoProduct(product))
        return QStringLiteral("Verantwoord Wonen Hypotheek");
    if (kFloriusRisico.contains(product)) {
        static const std::pair<int, const char *> kFlorius[] = {{188, "Florius Profijt Twee"},
                                                                {189, "Florius Profijt Vier"},
                                                                {190, "Florius Profijt Twaalf"},
                                                                {271, "Florius Profijt Drie + Drie"}};
        for (const auto &[id, naam] : kFlorius)
            if (id == lender)
                return QString::fromUtf8(naam);
        return QStringLiteral("Florius Profijt Twee");
    }
    if (product == QLatin1String("NNRIS") || product == QLatin1String("NNRISWS"))
        return QStringLiteral("Nationale Nederlanden Hypotheken");
    if (product == QLatin1String("DLORVWS"))
        return QStringLiteral("Delta Lloyd 3 Sterren Hypotheek");
    return aVerzekeraarNaam;
}

std::unique_ptr<VerzekeringInfoBBT> polisInfo(const HDNHeaderContextT &c)
{
    const QString product = c.polisProduct();
    const HDNProductGegevensT &producten = c.wandeling.Producten();
    return product.isEmpty() || !producten.verzekeringInfo ? nullptr : producten.verzekeringInfo(product);
}

void tussenpersoonNr(const HDNHeaderContextT &c)
{
    KantoorDataT *kantoor = c.kantoor();
    const HypotheekBerekeningVervolgItemDataT &vervolg = c.berekening.getScenariosVervolg();
    const bool overrule = c.berekening.OverruleTPnummervinkje.getValue();
    const BlackboxMaatschappijP &mij = c.wandeling.HuidigeMaatschappij;
    if (overrule) {
        c.zet(vervolg.TussenpersoonNr.getValue().left(35));
    } else if (c.opties.aViaInkoopcombinatie) {
        if (kantoor)
            c.zet(kantoor->WelkeFDagentschapnummer.getValue().left(35));
    } else if (c.soort == HDNBerichtSoortT::TX) {
        c.laatWeg();
    } else if (c.opties.aToolExport) {
        const QString licentie = vervolg.TussenpersoonLicentieNr.getValue().toUpper();
        c.zet((licentie.startsWith(QLatin1String("DAK")) || licentie.startsWith(QLatin1String("DHK"))
                   ? licentie
                   : TPNummerUitLicentieNr(licentie))
                  .left(35));
    } else if (mij && mij->HDNversie > 46 && kantoor) {
        if (c.soort == HDNBerichtSoortT::AX) {
            // The office settings keep the number under the lender's name as
            // their list offers it (which the send's check reads too); a
            // record under the lender's id goes first.
            QString nummer = kantoor->TPIDs.getTPNummer(QString::number(mij->GUID));
            if (nummer.isEmpty() && !mij->Naam.isEmpty())
                nummer = kantoor->TPIDs.getTPNummer(mij->Naam);
            if (nummer.isEmpty() && !mij->DisplayNaam.isEmpty())
                nummer = kantoor->TPIDs.getTPNummer(mij->DisplayNaam);
            nummer = nummer.left(35);
            c.zet(nummer.isEmpty() ? QStringLiteral("0") : nummer);
        } else if (const std::unique_ptr<VerzekeringInfoBBT> info = polisInfo(c)) {
            const HDNProductGegevensT &producten = c.wandeling.Producten();
            const BlackboxMaatschappijP verzekeraar =
                producten.maatschappij ? producten.maatschappij(info->MaatschappijID) : nullptr;
            // The office keeps its insurer numbers under the insurer's
            // arrangement name.
            const QString naam = verzekeraarArrangementNaam(c, *info, verzekeraar ? verzekeraar->Naam : QString());
            QString nummer = kantoor->TPIDs.getTPNummerVerzekeraar(naam);
            // Else under the name the office settings list the insurer by,
            // the one the adviser could pick there (as the send's check).
            if (nummer.isEmpty() && verzekeraar && naam == verzekeraar->Naam && !verzekeraar->DisplayNaam.isEmpty())
                nummer = kantoor->TPIDs.getTPNummerVerzekeraar(verzekeraar->DisplayNaam);
            c.zet(nummer.left(35));
        }
    }
    if (overrule)
        c.zet(c.berekening.OverruleTPnummer.getValue().left(35));
}

// The REAAL rule: the adviser's extranet choice, else "per HDN" for an e-mail
// preference.
void reaalRetour(const QString &aVoorkeur, bool anExtranet, QString &aRetour)
{
    if (anExtranet)
        aRetour = kRetourEmail;
    else if (aVoorkeur == kPerEmail)
        aRetour = kRetourHDN;
}

void voorkeurRetour(const HDNHeaderContextT &c)
{
    static const std::pair<const char *, const char *> kBasis[] = {
        {"Per post", "01 per post"}, {"Per fax", "02 per fax"}, {"Per HDN", "03 per HDN"}};
    const QString pref = voorkeur(c);
    QString retour = kRetourEmail;
    for (const auto &[naam, tekst] : kBasis)
        if (pref == QLatin1String(naam))
            retour = QString::fromUtf8(tekst);

    const QString product = c.polisProduct().toUpper();
    if (c.soort == HDNBerichtSoortT::LX && c.opties.aRisicoAanvraag) {
        if (ConstantenT::IsReaalRisicoProduct(product) && c.opties.aRisicoVerzekering)
            reaalRetour(pref, c.opties.aRisicoVerzekering->HDNLXExtranetMijnREAAL.getValue(), retour);
        if (kFloriusRisico.contains(product))
            retour = kRetourHDN;
    } else if (c.soort == HDNBerichtSoortT::LX) {
        if (ConstantenT::IsReaalBeleggingsProduct(product) && c.opties.aGemengdeVerzekering)
            reaalRetour(pref, c.opties.aGemengdeVerzekering->HDNLXExtranetMijnREAAL.getValue(), retour);
    } else if (ConstantenT::IsMijGroep13(mijId(c))) {
        reaalRetour(pref, c.berekening.ExtranetMijnREAALvinkje.getValue(), retour);
    }
    const QString arrangement = c.berekening.ArrangementId.getValue();
    if (c.wandeling.HuidigeMaatschappij &&
        (kDistributieMijen.contains(mijCode(c)) || kAIArrangementen.contains(arrangement) ||
         kGMArrangementen.contains(arrangement)))
        retour = kRetourEmail;
    // These lenders answer only through HDN, whatever the office prefers.
    if (mijCode(c) == QLatin1String("AU") || mijCode(c) == QLatin1String("FH"))
        retour = kRetourHDN;
    c.zet(retour);
}

void aanvullendeVerzendwijze(const HDNHeaderContextT &c)
{
    const QString pref = voorkeur(c);
    if (c.wandeling.BerichtHDNVersie <= 100 || pref.isEmpty()) {
        c.laatWeg();
        return;
    }
    const bool risico = c.soort == HDNBerichtSoortT::LX && c.opties.aRisicoAanvraag;
    static const std::tuple<const char *, const char *, const char *> kWijzen[] = {
        {"Per post", "01 Post", "1 Post"},
        {"Per fax", "02 Fax", "2 Fax"},
        {"Per email", "03 Email", "3 Email"},
        {"Per Extranet", "04 Extranet", "4 Extranet"}};
    QString wijze = QStringLiteral("99 Anders");
    for (const auto &[naam, tekst, risicoTekst] : kWijzen)
        if (pref == QLatin1String(naam))
            wijze = QString::fromUtf8(risico ? risicoTekst : tekst);
    if (!risico) {
        const QString code = mijCode(c);
        if (code == QLatin1String("IN"))
            wijze = QStringLiteral("01 Post");
        else if (QStringList{QStringLiteral("SN"), QStringLiteral("NN"), QStringLiteral("RG"), QStringLiteral("BL")}
                     .contains(code))
            wijze = QStringLiteral("03 Email");
    }
    c.zet(wijze);
}

void emailAdres(const HDNHeaderContextT &c)
{
    KantoorDataT *kantoor = c.kantoor();
    const ArrangementBlackboxP &arrangement = c.wandeling.HuidigArrangement;
    if (!kantoor || !arrangement || !c.wandeling.HuidigeMaatschappij)
        return;
    const QString email = kantoor->email.getValue();
    c.zet(email.left(69));
    kantoor->email.setState(hdnVerplicht);
    const BlackboxMaatschappijP eigenaar = c.arrangementMaatschappij();
    const bool moetLeeg = voorkeur(c) == kPerEmail || (eigenaar && eigenaar->MaatspCode == QLatin1String("AE")) ||
                          ConstantenT::IsMijGroep13(mijId(c));
    if (email.isEmpty() && !moetLeeg)
        c.laatWeg();

    const GebruikerDataT *gebruiker = c.gebruiker();
    const QString eigen = gebruiker ? gebruiker->Email.getValue().left(35) : QString();
    if (eigen.isEmpty()) {
        c.laatWeg();
    } else {
        c.veld.Weglaten = false;
        c.zet(eigen);
    }

    const QString code = mijCode(c);
    const QString id = c.berekening.ArrangementId.getValue();
    const auto vervang = [&c](const QString &anAdres) {
        c.veld.Weglaten = false;
        c.zet(anAdres);
    };
    if (kDistributieMijen.contains(code) || kAIArrangementen.contains(id))
        vervang(HDNDistributieAdressenT::eerste);
    if (kDistributieMijen.contains(code))
        vervang(HDNDistributieAdressenT::tweede);
    if (code == QLatin1String("GM") || code == QLatin1String("AR") || kGMArrangementen.contains(id))
        vervang(HDNDistributieAdressenT::derde);
}

// The office's registration numbers; an export carries the adviser's own.
void registratieNr(const HDNHeaderContextT &c, bool aAFM)
{
    KantoorDataT *kantoor = c.kantoor();
    if (!kantoor)
        return;
    const QString afm = kantoor->AFMNummer.getValue();
    const bool afmGevuld = !afm.isEmpty() && afm != QLatin1String("0");
    // Only an export asks which lender group the lender is in.
    const bool sns = c.opties.aToolExport && c.wandeling.HuidigeMaatschappij &&
                     TMijDB::Instance().Controller().Constanten().IsSNSMij(mijId(c));
    QString waarde;
    if (c.opties.aToolExport && !aAFM && sns) {
        c.zet(QStringLiteral("999988"));
        return;
    }
    const GebruikerDataT *gebruiker = c.gebruiker();
    if (c.opties.aToolExport && !aAFM && afmGevuld) {
        c.zet(gebruiker ? gebruiker->Inlognaam.getValue().trimmed().left(35) : QString());
        return;
    }
    if (c.opties.aToolExport && aAFM && (afmGevuld || sns)) {
        c.zet(gebruiker ? gebruiker->SNS_SASbediendenummer.getValue().trimmed().left(35) : QString());
        return;
    }
    waarde = (aAFM ? afm : kantoor->SERNummer.getValue()).left(35);
    if (waarde.isEmpty() && !(c.opties.aToolExport && !aAFM))
        c.laatWeg();
    else
        c.zet(waarde);
}

using HDNContactRegelT = void (*)(const HDNHeaderContextT &c);

const QStringList kAltijdWeg = {QStringLiteral("Toelichting"), QStringLiteral("TelefoonNrMobiel"),
                                QStringLiteral("NaamInspecteur"), QStringLiteral("VoorlopigeOfferteDt"),
                                QStringLiteral("VoorlopigeOfferteNr")};
const std::pair<const char *, const char *> kVasteTeksten[] = {
    {"PrinterType", "02 HP laserjet (compatible)"}, {"OntvBevest", "J Ja"},         {"OntvBevestJN", "J Ja"},
    {"VoorlopigeDekkingJN", "N Nee"},               {"VoorlopigeOfferteJN", "N Nee"},
};

const std::pair<const char *, HDNContactRegelT> kContactVelden[] = {
    {"TussenpersoonNr", &tussenpersoonNr},
    {"VoorkeurRetour", &voorkeurRetour},
    {"AanvullendeVerzendwijze", &aanvullendeVerzendwijze},
    {"E-mailadres", &emailAdres},
    {"SERRegistratieNr", [](const HDNHeaderContextT &c) { registratieNr(c, false); }},
    {"AFMRegistratieNr", [](const HDNHeaderContextT &c) { registratieNr(c, true); }},
    {"DocumentenAantal",
     [](const HDNHeaderContextT &c) {
         if (voorkeur(c) == kPerPost)
             c.zet(1);
         else
             c.laatWeg();
     }},
    {"FaxNr",
     [](const HDNHeaderContextT &c) {
         KantoorDataT *kantoor = c.kantoor();
         if (voorkeur(c) != kPerFax || !kantoor) {
             c.laatWeg();
             return;
         }
         c.zet(kantoor->fax.getValue().left(25));
         kantoor->fax.setState(hdnVerplicht);
     }},
    {"TelefoonNrWerk",
     [](const HDNHeaderContextT &c) {
         KantoorDataT *kantoor = c.kantoor();
         if (!kantoor)
             return;
         const QString telefoon = kantoor->telefoon.getValue().left(25);
         c.zet(telefoon.isEmpty() ? QStringLiteral("1") : telefoon);
         c.markeer(kantoor->telefoon);
     }},
    {"RefContactPersoonData",
     [](const HDNHeaderContextT &c) {
         if (!c.wandeling.HuidigeMaatschappij)
             return;
         c.veld.IsReferentie = true;
         c.zet(QStringLiteral("ref1"));
     }},
};

} // namespace

void ResolveContactPersoon(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    const HDNHeaderContextT c(aVeld, anAanroep);
    // The Header's fields set the walk values; an intermediary walked on its
    // own finds them the same way.
    if (!c.wandeling.HuidigArrangement)
        ZetHeaderWandelWaarden(c);
    const HDNBedrijfsnaamT naam = bedrijfsnaam(c);
    const QString &veld = aVeld.Naam;
    if (veld == QLatin1String("BedrijfsNaam")) {
        if (c.opties.aToolExport)
            c.zet(c.tussenpersoonBedrijfsnaam().left(35));
        else if (c.kantoor())
            c.zet(naam.eerste.left(35));
        return;
    }
    if (veld == QLatin1String("BedrijfsNaam2")) {
        if (naam.tweede.isEmpty())
            c.laatWeg();
        else
            c.zet(naam.tweede.left(35));
        return;
    }
    if (veld == QLatin1String("AlgVoorwaarden") || veld == QLatin1String("AlgVoorwaardenJN")) {
        const HDNHeaderGegevensT *header = c.header();
        c.zet(header && header->AlgVoorwaarden ? QStringLiteral("J Ja") : QStringLiteral("N Nee"));
        return;
    }
    if (kAltijdWeg.contains(veld)) {
        c.laatWeg();
        return;
    }
    for (const auto &[naamVast, tekst] : kVasteTeksten)
        if (veld == QLatin1String(naamVast)) {
            c.zet(QString::fromUtf8(tekst));
            return;
        }
    for (const auto &[naamRegel, regel] : kContactVelden)
        if (veld == QLatin1String(naamRegel)) {
            regel(c);
            return;
        }
}
