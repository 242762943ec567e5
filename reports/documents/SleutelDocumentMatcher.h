#pragma once

// The catalogues of the non-life and the funeral documents (tables
// "Schadedocdefinitie" and "Uitvaartdocdefinitie" of the product database):
// the documents of an insurer key, or the general ones when the key has none.

#include "core/base/Dictionaries.h"
#include "reports/documents/DocumentMatcher.h"

#include <QString>
#include <QStringList>
#include <vector>

class ProductDb;
class SchadeDataT;

// What both catalogues share: the rows of Vorm "7" as entries, every row's
// display name with its template file, and the matching by insurer key.
class SleutelDocumentMatcherT
{
public:
    virtual ~SleutelDocumentMatcherT() = default;
    SleutelDocumentMatcherT(const SleutelDocumentMatcherT &) = delete;
    SleutelDocumentMatcherT &operator=(const SleutelDocumentMatcherT &) = delete;

    // The template file of a display name, relative to the report template
    // folder; empty for a name the catalogue does not hold.
    QString getFileName(const QString &aDisplayName) const;

    // The names of all entries of the key, in the order read; when the key
    // has none, those of the entries without key. Names are not merged.
    QStringList Match(const QString &aSleutel) const;

    const std::vector<DisplayNamesHolderT> &entries() const { return fEntries; }

protected:
    // Reads the table through the product layer's reader on aDb; a database
    // that cannot be read leaves the catalogue empty.
    SleutelDocumentMatcherT(ProductDb &aDb, const QString &aTabel, bool aMetDocGenVlag);

private:
    std::vector<DisplayNamesHolderT> fEntries;
    StringDictionaryT fBestanden;
};

// The covers of a non-life dossier that choose its documents.
struct SchadeDekkingenT
{
    bool WoonhuisVerzGoudse = false;
    bool InboedelVerzGoudse = false;
    bool AansprakelijkheidsVerzGoudse = false;
    bool WhsVerzUnigarant = false;
    bool InbVerzUnigarant = false;
    bool AvpVerzUnigarant = false;
    bool RechtVerzUnigarant = false;
    bool OngVerzUnigarant = false;

    // The covers the calculation chose.
    static SchadeDekkingenT van(const SchadeDataT &aSchade);
};

class SchadeDocumentMatcherT : public SleutelDocumentMatcherT
{
public:
    explicit SchadeDocumentMatcherT(ProductDb &aDb);
    // The program's catalogue, loaded on first use.
    static SchadeDocumentMatcherT &getInstance();

    // The documents of the first insurer's covers (key "1014"), then those of
    // the second insurer's (key "1017").
    QStringList getDocuments(const SchadeDekkingenT &aDekkingen) const;
    // The same for the covers a calculation chose.
    QStringList getDocumenten(const SchadeDataT &aSchade) const
    {
        return getDocuments(SchadeDekkingenT::van(aSchade));
    }
};

// The funeral insurers (UitvaartVerzekeraarEnumerationT).
enum UitvaartVerzekeraarT
{
    uvYarden = 0,
    uvNorthWestUitvaartCompleet = 1,
    uvNorthWestCaelesta = 2,
    uvKlaverblad = 3,
    uvDela = 4
};

class UitvaartDocumentMatcherT : public SleutelDocumentMatcherT
{
public:
    explicit UitvaartDocumentMatcherT(ProductDb &aDb);
    static UitvaartDocumentMatcherT &getInstance();

    // The catalogue key of a funeral insurer; empty for an unknown value.
    static QString sleutelVoor(int aMaatschappij);
    // The documents of the insurance's insurer (its Maatschappij); an unknown
    // insurer gets the documents without key.
    QStringList getDocuments(int aMaatschappij) const;
};
