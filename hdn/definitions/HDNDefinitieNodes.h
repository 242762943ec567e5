#pragma once

// The nodes of an HDN message definition: an entity (HDNEntiteitT) with its
// fields (HDNVeldT), sub-entities and checks (HDNControleFoutObjectT). The
// definition file is loaded into these nodes once per message; every
// occurrence a message needs is a clone of a definition entity, which the
// walkers and resolvers fill and the element writer turns into XML.

#include "core/base/Exceptions.h"
#include "hdn/definitions/HDNWaarde.h"

#include <QDomElement>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class DataStringFieldT;
class HDNEntiteitT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
struct HDNHeaderGegevensT;

// A definition that cannot be read (an entity whose counts are no whole
// numbers, a name that is no plain XML name, nesting deeper than any
// message). Loading of the whole file stops.
class EHDNDefinitieFout : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

// An owning list of nodes, each kept under its name, in the order added.
// A lookup by name gives the first match; names may repeat.
template <typename T>
class HDNLijstT
{
public:
    int Count() const { return int(fItems.size()); }
    bool isEmpty() const { return fItems.empty(); }
    T &operator[](int anIndex) const { return *fItems.at(std::size_t(anIndex)).second; }
    const QString &Naam(int anIndex) const { return fItems.at(std::size_t(anIndex)).first; }

    T *Zoek(const QString &aNaam) const
    {
        for (const auto &item : fItems)
            if (item.first == aNaam)
                return item.second.get();
        return nullptr;
    }

    T &Voegtoe(const QString &aNaam, std::unique_ptr<T> aNode)
    {
        fItems.emplace_back(aNaam, std::move(aNode));
        return *fItems.back().second;
    }

    void Verwijder(int anIndex) { fItems.erase(fItems.begin() + anIndex); }
    void Leeg() { fItems.clear(); }

    auto begin() const { return fItems.begin(); }
    auto end() const { return fItems.end(); }

private:
    std::vector<std::pair<QString, std::unique_ptr<T>>> fItems;
};

// Obligation of a field: "ja" required, "nee" optional, anything else
// conditional.
enum HDNVerplichtT : std::uint8_t { hdnVerplicht = 0, hdnOptioneel = 1, hdnConditioneel = 2 };

// One field of an entity.
class HDNVeldT
{
public:
    explicit HDNVeldT(const QString &aKantoorId = QString());
    virtual ~HDNVeldT() = default;

    // Reads the attributes of a "Veld" node; the value becomes integer 0,
    // untouched.
    virtual void LoadFromNode(const QDomElement &aNode, int aPositie);
    // A copy of the definition part and of the value and flags; what the
    // resolvers record in the field (owner, calculation, ...) stays behind.
    std::unique_ptr<HDNVeldT> Clone() const;

    QString Naam;
    QString Label;
    QString Omschrijving;
    HDNWaardeT Waarde;
    bool IsCodelijst = false;
    std::uint8_t Verplicht = hdnConditioneel;
    QString Conditie;
    bool Weglaten = false;
    bool IsReferentie = false;
    QString Regelnummer;
    HDNEntiteitT *Entiteit = nullptr;
    HypotheekBerekeningItemDataT *Berekening = nullptr;
    HuidigeSituatieFieldT *HuidigeSituatie = nullptr;
    DataStringFieldT *AanvraagVolgNrVeld = nullptr;
    // Place among the element children of the parent node, from 0.
    int Positie = 0;
    QString KantoorId;
    bool ToolExport = false;
};

// One check of an entity: loaded and copied, never evaluated or written.
class HDNControleFoutObjectT
{
public:
    virtual ~HDNControleFoutObjectT() = default;

    virtual void LoadFromNode(const QDomElement &aNode, int aPositie);
    std::unique_ptr<HDNControleFoutObjectT> Clone() const;

    QString Naam;
    QString FoutConditie;
    QString FoutType;
    QString FoutOmschrijving;
    int Positie = 0;
};

// One entity: its fields, sub-entities and checks, in file order.
class HDNEntiteitT
{
public:
    HDNEntiteitT() = default;
    virtual ~HDNEntiteitT() = default;
    HDNEntiteitT(const HDNEntiteitT &) = delete;
    HDNEntiteitT &operator=(const HDNEntiteitT &) = delete;

    // Reads an entity node and, recursively, its "Veld", "Entiteit" and
    // "Controle" children; other children are skipped. Raises
    // EHDNDefinitieFout when a count is no whole number or the name of an
    // entity or field is no plain XML name.
    virtual void LoadFromNode(const QDomElement &aNode, int aPositie);
    // A deep copy as a plain entity marked as clone; the walk context
    // (Ouder, Berekening, ...) is not copied.
    std::unique_ptr<HDNEntiteitT> Clone() const;

    QString Naam;
    QString Label;
    QString Omschrijving;
    int MinAantal = 0;
    int MaxAantal = 0;
    HDNLijstT<HDNVeldT> Velden;
    HDNLijstT<HDNEntiteitT> Entiteiten;
    HDNLijstT<HDNControleFoutObjectT> Controles;
    bool Opnemen = true;
    bool Genummerd = false;
    int Volgnummer = 0;
    int Positie = 0;
    bool IsKloon = false;
    HDNEntiteitT *Ouder = nullptr;
    HypotheekBerekeningItemDataT *Berekening = nullptr;
    HuidigeSituatieFieldT *HuidigeSituatie = nullptr;
    const HDNHeaderGegevensT *HDNHeader = nullptr;
    DataStringFieldT *AanvraagVolgNrVeld = nullptr;

private:
    void laad(const QDomElement &aNode, int aPositie, int aDiepte);
};

// The kinds of loaded top-level entities; they add nothing but their type.
class HDNAanvragerEntiteitT : public HDNEntiteitT {};
class HDNPartijNAWDataEntiteitT : public HDNEntiteitT {};
class HDNMakelaarEntiteitT : public HDNEntiteitT {};
class HDNNotarisEntiteitT : public HDNEntiteitT {};
class HDNObjectEntiteitT : public HDNEntiteitT {};
class HDNLeningEntiteitT : public HDNEntiteitT {};
class HDNFinancieleDekkingEntiteitT : public HDNEntiteitT {};
class HDNVerzekerdeEntiteitT : public HDNEntiteitT {};
class HDNVerzekeringnemerEntiteitT : public HDNEntiteitT {};
class HDNLosseFinancieleDekkingEntiteitT : public HDNEntiteitT {};
class HDNWoonlastenverzekeringEntiteitT : public HDNEntiteitT {};
class HDNWLVEntiteitT : public HDNEntiteitT {};
class HDNHuidigObjectEntiteitT : public HDNEntiteitT {};
class HDNPremieBetalerEntiteitT : public HDNEntiteitT {};
class HDNVerzorgerEntiteitT : public HDNEntiteitT {};
class HDNTaxatieEntiteitT : public HDNEntiteitT {};
class HDNOpdrachtgeverEntiteitT : public HDNEntiteitT {};

// The element children of a node, the only children that take a position.
std::vector<QDomElement> HDNElementKinderen(const QDomNode &aNode);
