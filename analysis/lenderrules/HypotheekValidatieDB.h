#pragma once

#include "analysis/lenderrules/ValidatieCache.h"
#include "calculation/maximum/RegelTabellen.h"
#include "products/constants/BlackboxValidatie.h"

#include <map>
#include <memory>

class ProductDb;
namespace productdb {
class TControllerDB;
}

// The validation rules of one lender, read from the product database and
// handed out by number (ValID). Lender 0 holds the general rules used under
// NHG. The rules of a lender are read once per run and shared by every reader
// of that lender; the rule documents of all lenders and the message catalogue
// of the lender checks are read once per run as well (ValidatieCacheT).
//
// Order of use: create (look at foutTekst(): a failed connection is reported
// there), setMaatschappijID, setValidatieAanwezig (from the lender's
// "HeeftValidatieInfo"), GetValidaties, then getValidatie per rule number.
// GetValidaties may be called again at any time; getValidatie calls it.
//
// The reader is also the maximum-mortgage test's rule tables (RegelTabellenT):
// there a rule without a value in the lender's document is absent.
//
// Failures end in foutTekst() and leave the rules read so far; only a
// completed load is shared with later readers of the lender, so a failure is
// tried again by the next reader.
class TBlackboxHypotheekValidatieDB : public RegelTabellenT
{
public:
    static constexpr const char *kLezerNaam = "TBlackboxHypotheekValidatieDB";

    // A reader of the process-wide product database, or of aDb.
    TBlackboxHypotheekValidatieDB();
    explicit TBlackboxHypotheekValidatieDB(ProductDb &aDb);
    ~TBlackboxHypotheekValidatieDB() override;
    TBlackboxHypotheekValidatieDB(const TBlackboxHypotheekValidatieDB &) = delete;
    TBlackboxHypotheekValidatieDB &operator=(const TBlackboxHypotheekValidatieDB &) = delete;

    // Sets the lender and marks it given; the rules count as not loaded and
    // the presence flag as not set.
    void setMaatschappijID(int aMaatschappijID);
    int getMaatschappijID() const { return fMaatschappijID; }
    // Whether the lender has rules at all; loading turns it off for a lender
    // without a rule document.
    void setValidatieAanwezig(bool aAanwezig) override;
    bool isValidatieAanwezig() const { return fValidatieAanwezig; }
    bool isValidatieAanwezigGezet() const { return fAanwezigGezet; }

    // Loads the lender's rules: from the lender cache when another reader
    // completed them, otherwise from the database (see the .cpp for the
    // steps). Without the presence flag nothing is read.
    void GetValidaties() override;
    bool isGeladen() const override { return fGeladen; }

    // Loads, then: with rules present the rule of that number, or null when
    // the lender's list lacks it; without rules an empty rule (kind 0, every
    // value zero) owned by this reader. The rule may be shared with every
    // reader of the lender: callers read it, setValidatieWaarde changes it.
    const BlackboxValidatieT *getValidatie(int aValID);
    // Gives a rule of the list a float value: its kind stays, except that a
    // rule without a value becomes a float rule. Nothing for a rule the list
    // lacks. Every reader of the lender sees the new value.
    void setValidatieWaarde(int aValID, double aWaarde);

    // The number of rules in the list (table rules included).
    int aantalRegels() const;

    // ---- RegelTabellenT ----------------------------------------------------------------
    QString foutTekst() const override { return fFout; }
    void setMaatschappijId(int aMaatschappijId) override { setMaatschappijID(aMaatschappijId); }
    int MaatschappijId() const override { return fMaatschappijID; }
    // The rule with a value (empty or not); null for a rule the lender's
    // document does not name, and for every rule without rules present.
    const BlackboxValidatieT *getRegel(int aValID) override;
    void setWaarde(int aValID, double aWaarde) override { setValidatieWaarde(aValID, aWaarde); }
    // The lender groups of this reader's database.
    bool inGroep(const QString &aHoofdCode) override;

private:
    bool leesCatalogus();
    // Fills the list with the known rules (kind 0); null on a fault.
    RegelnamenP leesRegelnamen(ValidatieLijstT &aLijst);
    bool leesDocumenten();
    bool vulUitDocument(ValidatieLijstT &aLijst, const std::vector<RegelnaamT> &aNamen);
    // The table rules 255 and 257 to 260 (TabelRegels.cpp); raises on a
    // database or document fault.
    void voegTabelRegelsToe(ValidatieLijstT &aLijst);
    BlackboxValidatieT *zoek(int aValID) const;

    ProductDb &fDb;
    std::unique_ptr<productdb::TControllerDB> fLezer;
    int fMaatschappijID = 0;
    bool fMaatschappijGegeven = false;
    bool fValidatieAanwezig = false;
    bool fAanwezigGezet = false;
    bool fGeladen = false;
    ValidatieLijstP fValidaties;
    QString fFout;
    // The empty rules handed out while the lender has no rules.
    std::map<int, std::unique_ptr<BlackboxValidatieT>> fLegeRegels;
};
