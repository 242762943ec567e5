#pragma once

// Loading an HDN definition file (business rules): the document, the check
// that it is a definition of the message kind wanted, and the tree of
// top-level entities by kind (BusinessruleObjectT).

#include "hdn/definitions/MyXML.h"

#include <QDomElement>
#include <QString>

#include <array>
#include <memory>

class HDNEntiteitT;

// The three message kinds: mortgage application, life application and
// valuation request.
enum class HDNBerichtSoortT { AX, LX, TX };

// The kind's text as the root attribute "bericht" states it ("AX", "LX", "TX").
QString HDNBerichtSoortTekst(HDNBerichtSoortT aSoort);
// The message root of a kind ("OfferteAanvraag", "LevenAanvraag",
// "TaxatieAanvraag").
QString HDNBerichtRoot(HDNBerichtSoortT aSoort);

// The outcome of a kind check: code 0 and no text when the root says the
// kind; otherwise code 1 and the text for the error callback.
struct HDNControleUitkomstT
{
    int foutCode = 0;
    QString melding;
    bool isGoed() const { return foutCode == 0; }
};

class hdnxmlT : public hdn::MyXMLT
{
public:
    using hdn::MyXMLT::MyXMLT;

    // Loads the file; on failure the user sees "HDN Businessrule " + path +
    // ": " + the loader's text and the answer is none.
    QDomDocument *LoadDefinition(const QString &aFileName);
    QDomElement RootElement() const { return DocumentElement(); }

    HDNControleUitkomstT CheckAX() const;
    HDNControleUitkomstT CheckLX() const;
    HDNControleUitkomstT CheckTX() const;
    HDNControleUitkomstT Check(HDNBerichtSoortT aSoort) const;
};

// The slots of the loaded top-level entities, in declared order.
enum class HDNSlotT {
    Header,
    VerzekeringNemer,
    Verzekerde,
    PremieBetaler,
    Verzorger,
    RoerendeOnroerendeZaken,
    Aanvrager,
    Borgsteller,
    PartijNAWData,
    Makelaar,
    Notaris,
    TussenPersoon,
    Object,
    Lening,
    FinancieleDekking,
    WoonAOV,
    WoonlastenVerzekering,
    HuidigObject,
    Taxatie,
    Opdrachtgever,
};
constexpr int kHDNAantalSlots = 20;

// The loaded top-level entities, one per kind; owns them.
class BusinessruleObjectT
{
public:
    virtual ~BusinessruleObjectT();

    // Fills the slots from the root's element children by their "naam"
    // (unknown names skipped, a later entity of a kind replaces the earlier
    // one). Raises EHDNDefinitieFout when an entity cannot be read.
    virtual void LoadEntities(const QDomElement &aRoot);

    // The entity of a slot, or none when the file had none.
    HDNEntiteitT *Slot(HDNSlotT aSlot) const { return fSlots[std::size_t(aSlot)].get(); }

private:
    std::array<std::unique_ptr<HDNEntiteitT>, kHDNAantalSlots> fSlots;
};

// Loads a definition file for a message kind in the order of a message
// preparation: the document, the kind check (a wrong kind goes to the
// callback), the entities (a file whose entities cannot be read is shown as
// a load failure). None on any failure.
std::unique_ptr<BusinessruleObjectT> LaadBusinessrules(hdnxmlT &aXml, const QString &aPad, HDNBerichtSoortT aSoort);
