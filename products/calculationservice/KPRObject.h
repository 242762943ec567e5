#pragma once

#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

// The typed requests of the universal calculation service are trees of
// objects whose property names are the element names of the request. A class
// is a constant table of its properties in their published order; an object
// is made from its class with every sub-object created and every collection
// empty, as the request objects of the service were. Its XML is that of
// TUtility::ObjectToXML: one element per property in that order, names in
// capitals, values escaped, every property written (also when empty); a
// collection is written as one element per item under the property's name.
enum class KPRSoortT { Tekst, Geheel, Getal, JaNee, Object, Lijst };

struct KPRKlasseT;

struct KPRVeldT
{
    const char *naam;
    KPRSoortT soort = KPRSoortT::Tekst;
    const KPRKlasseT *klasse = nullptr; // of a sub-object or of a collection's items
};

struct KPRKlasseT
{
    const char *naam;
    const KPRVeldT *velden;
    std::size_t aantal;
};

template <std::size_t N>
constexpr KPRKlasseT kprKlasse(const char *aNaam, const KPRVeldT (&aVelden)[N])
{
    return {aNaam, aVelden, N};
}

class KPRObjectT
{
public:
    explicit KPRObjectT(const KPRKlasseT &aKlasse);
    ~KPRObjectT();
    KPRObjectT(const KPRObjectT &) = delete;
    KPRObjectT &operator=(const KPRObjectT &) = delete;

    const KPRKlasseT &klasse() const { return fKlasse; }

    // A sub-object by its property name. A name the class does not publish,
    // or of another kind, is a fault of the program and raises
    // std::logic_error.
    KPRObjectT &object(const char *aNaam);
    const KPRObjectT &object(const char *aNaam) const;
    // A new item at the end of a collection, with its sub-objects created.
    KPRObjectT &voegToe(const char *aNaam);
    std::size_t aantal(const char *aNaam) const;
    const KPRObjectT &item(const char *aNaam, std::size_t anIndex) const;

    void zetTekst(const char *aNaam, const QString &aWaarde);
    void zetGeheel(const char *aNaam, int aWaarde);
    void zetGetal(const char *aNaam, double aWaarde);
    void zetJaNee(const char *aNaam, bool aWaarde);
    // The value as written into the XML.
    QString waarde(const char *aNaam) const;

    // The object's XML as element aTag.
    QString xml(const QString &aTag) const;

private:
    struct WaardeT;
    std::size_t index(const char *aNaam, KPRSoortT aSoort) const;

    const KPRKlasseT &fKlasse;
    std::vector<std::unique_ptr<WaardeT>> fWaarden;
};

// Numbers in a request: the shortest form with a decimal point.
QString KPRGetalTekst(double aWaarde);
