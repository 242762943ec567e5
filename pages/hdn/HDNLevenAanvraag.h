#pragma once

// The HDN life and risk applications (LX) of the send page: what the
// insurers ask before one is made (their life intermediary numbers, the
// contact and identity data of the insured) and the services the page's
// action uses. The action and the two checks are the send page's
// (HDNVerzendenPage.h, in HDNVerzendenLeven.cpp); the rules of the checks
// are the functions below, so they can be read and tested on their own.
//
// A message is made for each marked insurance in turn. Its status, version
// and send date change only once its message was written: an insurance
// whose check failed or whose message was not placed is left as it was and
// is not asked about again on the next run.

#include <QString>

#include <functional>
#include <optional>

class GemengdeVerzekeringDataT;
class NewDossierDataT;
class PersoonsGegevensFieldT;
class RisicoVerzekeringDataT;

namespace HDNLevenTeksten {
inline const QString kNNVerzekeringen = QStringLiteral("Nationale Nederlanden Verzekeringen");
inline const QString kNNHypotheken = QStringLiteral("Nationale Nederlanden Hypotheken");
inline const QString kVerantwoordWonen = QStringLiteral("Verantwoord Wonen Hypotheek");
inline const QString kRisicoOpnieuwGemaakt = QStringLiteral("Risicoaanvraag gereed gemaakt voor opnieuw aanvragen");
// The repeat questions; the date is the earlier application's.
QString GemengdReedsAangevraagd(const QString &aProduct, const QString &aDatum);
QString RisicoReedsAangevraagd(const QString &aProduct, const QString &aDatum);
QString LosseRisicoReedsAangevraagd(const QString &aDatum);
QString DELAVerzonden(const QString &aDatum);
// The warning of an insurer whose life intermediary number is missing.
QString GeenLevenTPNummer(const QString &aMaatschappij);
} // namespace HDNLevenTeksten

// The product module of an insurance as the checks read it.
struct HDNVerzekeringModuleT
{
    QString productCode;
    QString maatschappijNaam;
    // The name the office settings' company list shows the insurer by,
    // where it is not its own (empty otherwise): an adviser can only keep
    // the number under a name she can pick there.
    QString lijstNaam = {};
};

// The name the office keeps the life intermediary number of an insurer
// under: the insurer's own, but "Nationale Nederlanden Hypotheken" for
// "Nationale Nederlanden Verzekeringen".
QString HDNLevenTPNaam(const QString &aMaatschappij);
// The REAAL names by lender id; empty for another id.
QString HDNReaalTPNaam(int aGeldverstrekkerId);
// The Florius names by lender id; "Florius Profijt Twee" for another id.
QString HDNFloriusTPNaam(int aGeldverstrekkerId);

// How a check talks to the adviser and what it reads of the office.
struct HDNLevenControleT
{
    // The lender id; none without a lender.
    std::optional<int> geldverstrekker;
    // The insurance's module; none when the product has none.
    std::optional<HDNVerzekeringModuleT> module;
    std::function<QString(const QString &aNaam)> tpNummerVerzekeraar;
    std::function<void(const QString &aTekst)> waarschuw;
    // A question whose Ja sends the wizard to the tab "Persoon".
    std::function<void(const QString &aTekst)> vraagNaarPersoon;
    // A question whose Ja opens an input box; its text (empty when the box
    // is cancelled) is stored in the field. aBewaar: the page's values are
    // stored afterwards.
    std::function<void(const QString &aTekst, const QString &aCaption, const QString &aPrompt,
                       std::function<void(const QString &)> aZet, bool aBewaar)>
        vraagInvoer;
};

// The checks' rules on the insurance and the persons (client; partner or
// none). True when the message may be made.
bool HDNCheckLevenTPNummer(const HDNLevenControleT &c);
bool HDNCheckRisicoAanvraag(const HDNLevenControleT &c, const RisicoVerzekeringDataT &aVerzekering,
                            PersoonsGegevensFieldT &aClient, PersoonsGegevensFieldT *aPartner);

// What the page needs besides its own services.
struct HDNLevenDienstenT
{
    std::function<std::optional<HDNVerzekeringModuleT>(const QString &aProduct)> module;
    std::function<QString(const QString &aNaam)> tpNummerVerzekeraar;
    // A confirmation with Ja and Nee: true on Ja.
    std::function<bool(const QString &aTekst)> vraag;
    // An input box: the text, or none when cancelled.
    std::function<std::optional<QString>(const QString &aCaption, const QString &aPrompt)> invoer;
    // Writes the prepared LX for the mixed or the term-life insurance; true
    // when it was placed. The program's: the wizard's HDN object through
    // HDNBerichtXMLT, judged by HDNBerichtGeplaatst.
    std::function<bool(bool aViaFTP, GemengdeVerzekeringDataT *aGemengde, RisicoVerzekeringDataT *aRisico,
                       NewDossierDataT &aDossier)>
        schrijf;
    // The logged-in user for the history.
    std::function<QString()> gebruiker;

    HDNLevenDienstenT metStandaarden() const;
};
