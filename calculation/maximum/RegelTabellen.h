#pragma once

#include <QString>
#include <functional>
#include <memory>

class BlackboxValidatieT;

// The numbered rule records of one lender as the maximum-mortgage test and
// the income assessment read them: lender 0 holds the general (NHG) rules,
// pseudo-lender 900 the NHG norm tables. The product database's rule reader
// implements this; tests use an in-memory table.
//
// Order of use: create (through the installed factory), look at foutTekst(),
// setMaatschappijId, setValidatieAanwezig, GetValidaties, then getRegel per
// number.
//
// A rule the tables lack is absent: getRegel answers null and the reads
// below give 0, false or an empty text. An absent rule is never handed out
// as a record.
class RegelTabellenT
{
public:
    virtual ~RegelTabellenT() = default;

    // The text of the last failure (connection, missing lender, load or
    // lookup); empty when all is well.
    virtual QString foutTekst() const = 0;

    // The lender whose tables GetValidaties loads; marks them not loaded.
    virtual void setMaatschappijId(int aMaatschappijId) = 0;
    virtual int MaatschappijId() const = 0;

    // Whether the lender has rule tables at all (its lender record says so);
    // without them GetValidaties loads nothing and every rule is absent.
    virtual void setValidatieAanwezig(bool aAanwezig) = 0;

    // Loads the tables of the lender; safe to call again. A failure ends in
    // foutTekst() with the tables left empty.
    virtual void GetValidaties() = 0;
    virtual bool isGeladen() const = 0;

    // The record of a rule number, or null when the tables lack it. The
    // record stays valid while the tables live; it may be shared with other
    // readers of the same lender, so callers never change it.
    virtual const BlackboxValidatieT *getRegel(int aValID) = 0;

    // Sets the double value of a rule the tables hold; nothing otherwise.
    virtual void setWaarde(int aValID, double aWaarde) = 0;

    // Whether the tables' lender belongs to the group of the head lender with
    // that code ("BOS", "UCB", ...). The default asks the lender groups of the
    // process-wide product database.
    virtual bool inGroep(const QString &aHoofdCode);

    // Reads that treat an absent rule as 0, false or an empty text.
    bool heeftRegel(int aValID) { return getRegel(aValID) != nullptr; }
    int regelInteger(int aValID);
    double regelBedrag(int aValID);
    bool regelJa(int aValID);
    QString regelTekst(int aValID);

    using FactoryT = std::function<std::unique_ptr<RegelTabellenT>()>;

    // The product layer's rule reader installs its factory here at start-up;
    // answers the factory it replaces. Without one no tables can be made.
    static FactoryT setFactory(FactoryT aFactory);
    // A new, empty reader from the installed factory; none without one.
    static std::unique_ptr<RegelTabellenT> maak();
};
