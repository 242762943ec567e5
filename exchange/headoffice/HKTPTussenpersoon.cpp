#include "exchange/headoffice/HKTPTussenpersoon.h"

#include "core/base/Clock.h"
#include "core/base/Exceptions.h"
#include "core/platform/ExchangeCrypt.h"
#include "core/model/ModelXml.h"
#include "core/platform/Log.h"
#include "core/platform/PrivateTempFiles.h"
#include "exchange/ExchangeFile.h"
#include "exchange/headoffice/HKTPStatus.h"
#include "exchange/headoffice/TPPollHandler.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "persistence/BDEObjectStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace HKTPTussenpersoonTeksten;

namespace {

// Removes the files of one sending however it ends.
class OpruimingT
{
public:
    OpruimingT() = default;
    OpruimingT(const OpruimingT &) = delete;
    OpruimingT &operator=(const OpruimingT &) = delete;
    ~OpruimingT()
    {
        for (const QString &pad : fPaden)
            if (!pad.isEmpty())
                QFile::remove(pad);
    }
    const QString &voeg(const QString &aPad)
    {
        fPaden << aPad;
        return fPaden.last();
    }

private:
    QStringList fPaden;
};

QByteArray leesBestand(const QString &aPad)
{
    QFile f(aPad);
    if (!f.open(QIODevice::ReadOnly))
        throw ETarvoError(QStringLiteral("Het bestand ") + aPad + QStringLiteral(" kan niet worden gelezen."));
    return f.readAll();
}

HKTPDataT &aanvraagVan(BDEObjectTreeStorageT &aStorage)
{
    auto *dossier = dynamic_cast<HKTPDataT *>(aStorage.getObject());
    if (!dossier)
        throw ETarvoError(QStringLiteral("Deze berekening kan niet met het hoofdkantoor worden uitgewisseld."));
    return *dossier;
}

HypotheekBerekeningItemDataT *eersteBerekening(NewDossierDataT &aDossier)
{
    if (aDossier.Scenarios.getCount() == 0)
        return nullptr;
    return &aDossier.Scenarios.getHypotheekBerekening(0);
}

int status(const DataSimpleFieldT &aVeld)
{
    return aVeld.isNull() ? 0 : aVeld.value().integerValue();
}

} // namespace

QString HKTPTussenpersoonTeksten::Doorgestuurd()
{
    return QStringLiteral("Aangezien het hier een aanvraag betreft die wordt doorgestuurd,\r"
                          "mag deze aanvraag alleen worden verstuurd indien de status \"") +
           HKStatusEnumerationT::getInstance().displayNameForValue(HKStatus::InBehandeling) + QStringLiteral("\" is.");
}

QString HKTPTussenpersoonTeksten::NietGevalideerd()
{
    return QStringLiteral(
        "Voordat u de aanvraag kan worden verstuurd, dient u deze te valideren: \r"
        "Open de berekening, zet in het hoofdmenu \"HDN\", de menu-optie \"valideren voor een geldig HDN bericht\" aan, \r"
        "loop de gehele aanvraag door tot het einde zodat alle benodigde gegevens voor de aanvraag zijn ingevuld. "
        "Hierna kan de aanvraag wordt verstuurd naar het hoofdkantoor.");
}

QString HKTPTussenpersoonTeksten::Verouderd()
{
    return QStringLiteral("Deze aanvraag bevat een verouderd product.\r"
                          "Dit product is dus niet meer aan te vragen bij de geldverstrekker.\r"
                          "U kunt het daarom ook niet meer versturen naar het hoofdkantoor.");
}

HKTPTussenpersoonHandlerT::HKTPTussenpersoonHandlerT(QString anOfficeId, int aPoort, QString aTpId,
                                                     HKTPTussenpersoonDienstenT aDiensten)
    : HKTPHandlerT(aDiensten.vraagInfo, aDiensten.sloten),
      fOfficeId(std::move(anOfficeId)),
      fPoort(aPoort),
      fDiensten(std::move(aDiensten))
{
    // The client comes with SetHoofdkantoor, which the owner calls with the
    // office record's address.
    fTpId = std::move(aTpId);
}

HKTPTussenpersoonHandlerT::~HKTPTussenpersoonHandlerT()
{
    // No pass starts after the handler is gone.
    beeindigDraad(false);
}

void HKTPTussenpersoonHandlerT::SetHoofdkantoor(const QString &anAdres, const QString &aTpId)
{
    if (fClient && anAdres == fAdres && aTpId == fTpId)
        return;
    fAdres = anAdres;
    fTpId = aTpId;
    fClient = fDiensten.maakClient ? fDiensten.maakClient(anAdres, IsSchade()) : nullptr;
}

IHKWebservice &HKTPTussenpersoonHandlerT::client()
{
    if (!fClient)
        throw TPExceptionT(kNietGezet);
    return *fClient;
}

QString HKTPTussenpersoonHandlerT::gebruiker() const
{
    return fDiensten.gebruiker ? fDiensten.gebruiker() : QString();
}

void HKTPTussenpersoonHandlerT::meld(const QString &aTekst) const
{
    if (fDiensten.meld)
        fDiensten.meld(aTekst);
}

void HKTPTussenpersoonHandlerT::CheckCommunicatie()
{
    IHKWebservice &dienst = client();
    const int versie = fDiensten.databaseVersie ? fDiensten.databaseVersie() : 0;
    try {
        dienst.initEx(versie);
    } catch (const EHKHttpFout &) {
        try {
            dienst.initEx(versie);
        } catch (...) {
            throw TPExceptionT(kGeenKontakt);
        }
    }
}

void HKTPTussenpersoonHandlerT::CheckStatusAllowed(int aHuidig, const QList<int> &aToegestaan, const QString &aPrefix)
{
    if (!aToegestaan.contains(aHuidig))
        throw TPExceptionT(TPStatusWeigering(aHuidig, aToegestaan, aPrefix));
}

QString HKTPTussenpersoonHandlerT::UitwisselMap(const QString &aHypotheekId) const
{
    return UitwisselMapVan(fDiensten.uitwisselMap ? fDiensten.uitwisselMap() : PrivateTempFiles::runFolder(), aHypotheekId);
}

void HKTPTussenpersoonHandlerT::controleerHypotheek(const NewDossierDataT &aDossier) const
{
    auto &dossier = const_cast<NewDossierDataT &>(aDossier);
    HypotheekBerekeningItemDataT *b = eersteBerekening(dossier);
    if (!b)
        throw ETarvoError(QStringLiteral("Deze aanvraag bevat nog geen berekening."));
    if (!b->HDNgevalideerd.getValue())
        throw ETarvoError(NietGevalideerd());
    const std::optional<HKTPArrangementT> arrangement =
        fDiensten.arrangement ? fDiensten.arrangement(b->ArrangementId.getValue()) : std::nullopt;
    if (!arrangement)
        throw ETarvoError(QStringLiteral("Fout bij inlezen van Arrangement met ID ") + b->ArrangementId.getValue());
    const int soort = b->SoortScenario.getValue();
    if ((soort == 0 || soort == 1 || soort == 4) && arrangement->verouderd)
        throw ETarvoError(Verouderd());
    if (fDiensten.viaHoofdkantoor && !fDiensten.viaHoofdkantoor(arrangement->geldverstrekker))
        throw ETarvoError(kDirectNaarMaatschappij);
}

QByteArray HKTPTussenpersoonHandlerT::versleutelDossier(const HKTPDataT &aDossier) const
{
    const QString wachtwoord = fDiensten.wachtwoord ? fDiensten.wachtwoord() : QString();
    if (wachtwoord.isEmpty())
        throw TPExceptionT(kGeenWachtwoord);
    MyXMLT xml;
    xml.WriteHeader();
    xml.appendObject(aDossier);
    // Sealed in memory: the clear application never touches a disk, so a
    // crash at any point leaves nothing of it behind.
    QString fout;
    const QByteArray versleuteld = EncryptExchangeBytes(xml.document()->toDocument(), &fout, wachtwoord);
    if (versleuteld.isEmpty())
        throw ETarvoError(QStringLiteral("Het aanvraagbestand kan niet worden versleuteld: ") + fout);
    return versleuteld;
}

void HKTPTussenpersoonHandlerT::Aanvragen(BDEObjectTreeStorageT &aStorage, const QString &aHKId, bool aDWH,
                                          bool aZonderInfo)
{
    HKTPDataT &aanvraag = aanvraagVan(aStorage);
    const int hkStatusHK = status(aanvraag.HKStatusHK);
    if (hkStatusHK != HKStatus::Geen && hkStatusHK != HKStatus::InBehandeling) {
        meld(Doorgestuurd());
        return;
    }
    auto *hypotheek = dynamic_cast<NewDossierDataT *>(&aanvraag);
    if (hypotheek)
        controleerHypotheek(*hypotheek);

    // The poll thread waits until this sending is done (a pause it could
    // not reach in time refuses the sending); resumed on every way out.
    PollPauzeT pauze(*this, true, true);
    {
        HKTPVergrendelingT slot(*this, aStorage);
        CheckCommunicatie();
        if (KantoorDataT *kantoor = fDiensten.kantoor ? fDiensten.kantoor() : nullptr) {
            aanvraag.AFMNummer.setValue(kantoor->AFMNummer.getValue());
            aanvraag.SERNummer.setValue(kantoor->SERNummer.getValue());
            if (hypotheek)
                if (HypotheekBerekeningItemDataT *b = eersteBerekening(*hypotheek))
                    aanvraag.Fundernummer.setValue(kantoor->TPIDs.getTPNummer(b->ArrangementId.getValue()));
        }
        CheckStatusAllowed(status(aanvraag.TPStatusTP), {TPStatus::Geen, TPStatus::Gestopt, TPStatus::Aangepast},
                           kPrefixAanvraag);
        const QString info = aZonderInfo ? QString() : AskInfo(aanvraag, kAanvraagNaarHK);

        client().aanvraag(fTpId, gebruiker(), aanvraag.HypotheekId.getValue(), versleutelDossier(aanvraag), info);
        if (aDWH && hypotheek && fDiensten.dwh) {
            // The record never fails the sending.
            try {
                fDiensten.dwh(*hypotheek);
            } catch (...) {
                TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("HKTPTussenpersoonHandlerT.Aanvragen"));
            }
        }

        const TDateTime nu = Now();
        aanvraag.TPStatusTP.setValue(TPStatus::Verstuurd);
        aanvraag.HKStatusTP.setValue(HKStatus::Ontvangen);
        aanvraag.HKTPStatusDatumTP.setValue(nu);
        aanvraag.TPAcceptantTP.setValue(gebruiker());
        AddHistory(aanvraag, info, hmGeenMelding, nu, false, true);
        slot.klaar();
    }

    if (hypotheek)
        zendSchadeMee(*hypotheek, aHKId.isEmpty() ? hypotheek->HKId.getValue() : aHKId);
}

void HKTPTussenpersoonHandlerT::zendSchadeMee(NewDossierDataT &aDossier, const QString &aHKId)
{
    HypotheekBerekeningItemDataT *b = eersteBerekening(aDossier);
    if (!b || b->getSchadeKoopsom() <= 0.0 || !fDiensten.gekoppeldeSchade || !fDiensten.zendSchade)
        return;
    std::unique_ptr<BDEObjectTreeStorageT> schade = fDiensten.gekoppeldeSchade(aDossier.HypotheekId.getValue());
    if (!schade)
        return;
    meld(kSchadeMeegezonden);
    fDiensten.zendSchade(*schade, aHKId);
}

void HKTPTussenpersoonHandlerT::Afmelden(BDEObjectTreeStorageT &aStorage)
{
    HKTPDataT &aanvraag = aanvraagVan(aStorage);
    HKTPVergrendelingT slot(*this, aStorage);
    CheckCommunicatie();
    PollPauzeT pauze(*this, true, true);
    CheckStatusAllowed(status(aanvraag.TPStatusTP), {TPStatus::Verstuurd, TPStatus::Aangepast}, kPrefixAfmelden);
    const QString info = AskInfo(aanvraag, kAfmeldenHK);
    client().afmelden(fTpId, gebruiker(), aanvraag.HypotheekId.getValue(), info);
    const TDateTime nu = Now();
    aanvraag.TPStatusTP.setValue(TPStatus::Gestopt);
    aanvraag.HKStatusTP.setValue(HKStatus::Afgerond);
    aanvraag.HKTPStatusDatumTP.setValue(nu);
    aanvraag.TPAcceptantTP.setValue(gebruiker());
    AddHistory(aanvraag, info, hmGeenMelding, nu, false, false);
    slot.klaar();
}

void HKTPTussenpersoonHandlerT::SendDocument(BDEObjectTreeStorageT &aStorage, QString &aBestand)
{
    aBestand.clear();
    HKTPDataT &aanvraag = aanvraagVan(aStorage);
    if (aanvraag.HKId.getValue().trimmed().isEmpty())
        meld(kGeenHoofdkantoor);
    const QString map = UitwisselMap(aanvraag.HypotheekId.getValue());
    const QString gekozen = fDiensten.kiesDocument ? fDiensten.kiesDocument(kKiesBestand, kBestandsFilter) : QString();
    if (gekozen.isEmpty())
        return;
    CheckDocumentSize(gekozen);
    IHKWebservice &dienst = client();
    const QString wachtwoord = fDiensten.wachtwoord ? fDiensten.wachtwoord() : QString();
    if (wachtwoord.isEmpty())
        throw TPExceptionT(kGeenWachtwoord);

    OpruimingT opruiming;
    const QString naam = QFileInfo(gekozen).fileName();
    const QString versleuteld = opruiming.voeg(QDir(map).filePath(naam + QStringLiteral("_encrypted")));
    QString fout;
    if (!EncryptExchangeFile(gekozen, versleuteld, &fout, wachtwoord))
        throw ETarvoError(QStringLiteral("Het document kan niet worden versleuteld: ") + fout);
    dienst.document(fTpId, gebruiker(), aanvraag.HypotheekId.getValue(), leesBestand(versleuteld), naam,
                    kDocumentVerstuurt);
    meld(kDocumentOntvangen);
    aBestand = gekozen;
}

QString HKTPTussenpersoonHandlerT::ForwardAX(const QString &aHypotheekId, const QString &aBestand)
{
    try {
        CheckCommunicatie();
    } catch (...) {
        return kContactMislukt;
    }
    const QString wachtwoord = fDiensten.wachtwoord ? fDiensten.wachtwoord() : QString();
    OpruimingT opruiming;
    const QString versleuteld = opruiming.voeg(aBestand + QStringLiteral("_encrypted"));
    if (wachtwoord.isEmpty() || !EncryptExchangeFile(aBestand, versleuteld, nullptr, wachtwoord))
        return kAanmakenMislukt;
    if (!fClient)
        return kGeenContact;
    (void)fClient->DoorgevenAX(fTpId, fDiensten.licentie, aHypotheekId, leesBestand(versleuteld));
    return QString();
}

void HKTPTussenpersoonHandlerT::SetAfgehandeld(BDEObjectTreeStorageT &aStorage)
{
    HKTPDataT &aanvraag = aanvraagVan(aStorage);
    CheckStatusAllowed(status(aanvraag.TPStatusTP), {TPStatus::Gestopt, TPStatus::OfferteBinnen, TPStatus::Afgewezen},
                       kPrefixAfgehandeld);
    if (!fDiensten.vraagJaNee || !fDiensten.vraagJaNee(kVraagAfgehandeld))
        return;
    HKTPVergrendelingT slot(*this, aStorage);
    aanvraag.TPStatusTP.setValue(TPStatus::Afgerond);
    slot.klaar();
}

// ---- the offer process ----

void HKTPTussenpersoonHandlerT::RunOfferteTraject(BDEObjectTreeStorageT &aStorage)
{
    if (fDiensten.toonFlow) {
        fDiensten.toonFlow(*this, aStorage);
        return;
    }
    throw TPExceptionT(
        QStringLiteral("Het offertetraject met het hoofdkantoor is op deze werkplek niet geïnstalleerd."));
}
