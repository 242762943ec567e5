#pragma once

// Where a dossier stands in the HDN exchange with a lender: the HDN block of
// the dossier (the extra header texts of outgoing messages, the HDN status,
// the action state shown in the browse list and the history of events) and,
// per calculation, the status of every document a lender asked for in a
// document request (DA). The exchange writes them; pages, the browse window
// and the message writer read them.

#include "model/HDNEnums.h"
#include "model/ModelSupport.h"

#include <QString>
#include <QStringList>

// ---- headers of outgoing messages ------------------------------------------------------------

// Extra header data of outgoing HDN messages, edited on the HDN header page.
class HDNHeaderDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(HDNHeaderDataT, DataObjectT)
public:
    DataStringFieldT &Tekstregel1 = addStringField("Tekstregel1");
    DataStringFieldT &Tekstregel2 = addStringField("Tekstregel2");
    DataStringFieldT &Tekstregel3 = addStringField("Tekstregel3");
    DataStringFieldT &Tekstregel4 = addStringField("Tekstregel4");
    DataStringFieldT &Tekstregel5 = addStringField("Tekstregel5");
    DataStringFieldT &HDNNrOntvangerKPG = addStringField("HDNNrOntvangerKPG");
    DataStringFieldT &OntvangernaamKPG = addStringField("OntvangernaamKPG");
    DataStringFieldT &HDNNrOntvangerRKPG = addStringField("HDNNrOntvangerRKPG");
    DataStringFieldT &OntvangernaamRKPG = addStringField("OntvangernaamRKPG");
    DataBooleanFieldT &AlgVoorwaarden = addBooleanField("AlgVoorwaarden");
};

class HDNHeaderItemFieldT : public TypedObjectFieldT<HDNHeaderDataT, "HDNHeaderItemFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    HDNHeaderDataT &getHDNHeader() { return getObject(); }
    const HDNHeaderDataT &getHDNHeader() const { return getObject(); }
};

// The header data of the MX channel.
class HDNMXHeaderDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(HDNMXHeaderDataT, DataObjectT)
public:
    DataStringFieldT &HeaderTekstregel1 = addStringField("HeaderTekstregel1");
    DataStringFieldT &HeaderTekstregel2 = addStringField("HeaderTekstregel2");
    DataStringFieldT &HeaderTekstregel3 = addStringField("HeaderTekstregel3");
    DataStringFieldT &HeaderTekstregel4 = addStringField("HeaderTekstregel4");
    DataStringFieldT &HeaderTekstregel5 = addStringField("HeaderTekstregel5");
    DataStringFieldT &VrijeTekstregel1 = addStringField("VrijeTekstregel1");
    DataStringFieldT &VrijeTekstregel2 = addStringField("VrijeTekstregel2");
    DataStringFieldT &VrijeTekstregel3 = addStringField("VrijeTekstregel3");
    DataStringFieldT &VrijeTekstregel4 = addStringField("VrijeTekstregel4");
    DataStringFieldT &VrijeTekstregel5 = addStringField("VrijeTekstregel5");
    DataStringFieldT &VrijeTekstregel6 = addStringField("VrijeTekstregel6");
    DataStringFieldT &VrijeTekstregel7 = addStringField("VrijeTekstregel7");
    DataStringFieldT &VrijeTekstregel8 = addStringField("VrijeTekstregel8");
    DataStringFieldT &VrijeTekstregel9 = addStringField("VrijeTekstregel9");
    DataStringFieldT &VrijeTekstregel10 = addStringField("VrijeTekstregel10");
    DataDateTimeFieldT &HOVerzenddatumHDNMX = addDateTimeField("HOVerzenddatumHDNMX");
};

class HDNMXHeaderItemFieldT : public TypedObjectFieldT<HDNMXHeaderDataT, "HDNMXHeaderItemFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    HDNMXHeaderDataT &getHDNMXHeader() { return getObject(); }
    const HDNMXHeaderDataT &getHDNMXHeader() const { return getObject(); }
};

// ---- the history of a dossier's HDN exchange -------------------------------------------------

// One event: who recorded it and when, the status it set, and what the
// message that caused it said. Fields a kind of message does not carry stay
// empty.
class HDNStatusHistoryItemDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(HDNStatusHistoryItemDataT, DataObjectT)
public:
    DataStringFieldT &Persoon = addStringField("Persoon");
    DataStringFieldT &BerichtSoort = addStringField("BerichtSoort");
    DataDateTimeFieldT &Datum = addDateTimeField("Datum");
    // The message's file name, the URL of a status message, or the text of
    // an event of the program's own.
    DataStringFieldT &Document = addStringField("Document");
    HDNStatusFieldT &Status = addField<HDNStatusFieldT>("Status");
    HDNStatusFieldT &SpecifiekeStatus = addField<HDNStatusFieldT>("SpecifiekeStatus");
    DataStringFieldT &OfferteData = addStringField("OfferteData");
    DataStringFieldT &Verzendernaam = addStringField("Verzendernaam");
    DataStringFieldT &Acceptatiedatum = addStringField("Acceptatiedatum");
    DataStringFieldT &Geldigheidsdatum = addStringField("Geldigheidsdatum");
    DataStringFieldT &Financier = addStringField("Financier");
    DataStringFieldT &PlaatsNaam = addStringField("PlaatsNaam");
    DataIntegerFieldT &KvKNummer = addIntegerField("KvKNummer");
    DataStringFieldT &Kenmerk = addStringField("Kenmerk");
    DataStringFieldT &ResponsOpBerichtSoort = addStringField("ResponsOpBerichtSoort");
    DataStringFieldT &DocumentOmschr = addStringField("DocumentOmschr");
    DataStringFieldT &Hypotheekgever = addStringField("Hypotheekgever");
    DataStringFieldT &RedenAanlevering = addStringField("RedenAanlevering");
    // The SHA-256 of the received message that caused the event (hex): a
    // message found again in the in folder is then only filed.
    DataStringFieldT &BerichtHash = addStringField("BerichtHash");
};

// The events in the order they happened: new ones are appended.
class HDNStatusHistoryArrayFieldT
    : public FixedListFieldT<HDNStatusHistoryItemDataT, "HDNStatusHistoryArrayFieldT">
{
public:
    using FixedListFieldT::FixedListFieldT;
    // The n-th event, counted from 0.
    HDNStatusHistoryItemDataT &getStatusHistory(int anIndex) { return getItems(anIndex); }
    const HDNStatusHistoryItemDataT &getStatusHistory(int anIndex) const
    {
        return getItems(anIndex);
    }
};

// ---- the HDN block of a dossier --------------------------------------------------------------

class StatusHDNDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(StatusHDNDataT, DataObjectT)
public:
    HDNHeaderItemFieldT &HDN = addField<HDNHeaderItemFieldT>("HDN");
    HDNMXHeaderItemFieldT &HDNMX = addField<HDNMXHeaderItemFieldT>("HDNMX");
    HDNStatusFieldT &HDNStatus = addField<HDNStatusFieldT>("HDNStatus");
    HDNactieFieldT &HDNactie = addField<HDNactieFieldT>("HDNactie");
    HDNStatusHistoryArrayFieldT &HDNStatusHistory =
        addField<HDNStatusHistoryArrayFieldT>("HDNStatusHistory");
};

class StatusHDNFieldT : public TypedObjectFieldT<StatusHDNDataT, "StatusHDNFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    StatusHDNDataT &getStatusHDN() { return getObject(); }
    const StatusHDNDataT &getStatusHDN() const { return getObject(); }
};

// The status block of a dossier.
class StatusDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(StatusDataT, DataObjectT)
public:
    StatusHDNFieldT &statusHDN = addField<StatusHDNFieldT>("statusHDN");
};

class StatusFieldT : public TypedObjectFieldT<StatusDataT, "StatusFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    StatusDataT &getStatus() { return getObject(); }
    const StatusDataT &getStatus() const { return getObject(); }
};

// ---- the documents of a document request -----------------------------------------------------

// The status of one requested document. Its number is the HDN document kind
// (up to three digits) for a client document, 1000 plus the kind for a
// partner document.
class HDNDAstatusDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(HDNDAstatusDataT, DataObjectT)
public:
    DataIntegerFieldT &DocumentVolgNr = addIntegerField("DocumentVolgNr");
    DataDateTimeFieldT &StatusStamp = addDateTimeField("StatusStamp");
    // The digit 1 to 8 the adviser set; a received document is 1.
    DataIntegerFieldT &Status = addIntegerField("Status");
    DataStringFieldT &StatusToelichting = addStringField("StatusToelichting");
    DataIntegerFieldT &DocumentenOntvangen = addIntegerField("DocumentenOntvangen");
    DataStringFieldT &DocumentPad = addStringField("DocumentPad");
};

// Whose document arrived.
enum class DAPartijT
{
    Client,
    Partner,
    Onbekend
};

// The documents of one request. A status text holds one character per
// document kind: position p (from 1) is kind p; "0" means not requested,
// any other digit is the status. The explanations are indexed by document
// number (client p at p, partner p at 1000 + p).
class HDNDAstatusArrayFieldT : public FixedListFieldT<HDNDAstatusDataT, "HDNDAstatusArrayFieldT">
{
public:
    static constexpr int kPartnerNummer = 1000;
    // Document kinds have at most three digits.
    static constexpr int kHoogsteSoort = 999;

    using FixedListFieldT::FixedListFieldT;

    // When the status of that document was last set; the clock's now when
    // the document is not in the list.
    TDateTime getStatusStamp(int aDocumentVolgNr) const;
    // Its explanation; empty when the document is not in the list.
    QString getStatusToelichting(int aDocumentVolgNr) const;
    // A document of that kind (a text of digits) arrived and was stored in
    // aMap: its received count goes up by one, its status becomes 1 and its
    // explanation is cleared. The party chooses the client's or the
    // partner's document; unknown marks both. A kind that is no number, or
    // not 1 to 999, changes nothing.
    void setDocumentOntvangen(const QString &aSoort, const QString &aMap,
                              DAPartijT aPartij = DAPartijT::Onbekend);
    // Brings the list in line with the status texts the adviser has just
    // set: a "0" removes the document, a new or changed digit sets stamp,
    // status and explanation (a document not yet listed is appended), and
    // positions beyond a shortened text are removed.
    void updateStatussen(const QString &anOudClient, const QString &aNieuwClient,
                         const QStringList &someToelichtingen, TDateTime aStamp,
                         const QString &aNieuwPartner, const QString &anOudPartner);

private:
    const HDNDAstatusDataT *zoek(int aDocumentVolgNr) const;
    HDNDAstatusDataT *zoek(int aDocumentVolgNr);
    void verwijder(int aDocumentVolgNr);
    void zet(HDNDAstatusDataT &anItem, int aDocumentVolgNr, int aStatus,
             const QStringList &someToelichtingen, TDateTime aStamp);
    void werkBij(const QString &anOud, const QString &aNieuw, int aBasis,
                 const QStringList &someToelichtingen, TDateTime aStamp);
};
