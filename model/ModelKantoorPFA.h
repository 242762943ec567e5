#pragma once

// The report-chapter configuration the office record keeps: the chapter tree
// of the personal financial advice report and named selections of chapters.
// Only the stored data and its look-ups live here; whether a chapter applies
// to a dossier is decided where the dossier classes are known.

#include "model/ModelSupport.h"

#include <QString>

#include <vector>

class PFAChapterDataT : public DataObjectT
{
    TARVO_DATA_CLASS(PFAChapterDataT, DataObjectT)
public:
    DataIntegerFieldT &Parent = addIntegerField("Parent");
    DataIntegerFieldT &Childnr = addIntegerField("Childnr");
    DataIntegerFieldT &OrgParent = addIntegerField("OrgParent");
    DataIntegerFieldT &OrgChildnr = addIntegerField("OrgChildnr");
    DataBooleanFieldT &Moved = addBooleanField("Moved");
    DataIntegerFieldT &SoortScenario = addIntegerField("SoortScenario");
    DataIntegerFieldT &Id = addIntegerField("Id");
    DataIntegerFieldT &HuurKoop = addIntegerField("HuurKoop");
    DataIntegerFieldT &ExtraCheck = addIntegerField("ExtraCheck");
    DataIntegerFieldT &Partner = addIntegerField("Partner");
    DataBooleanFieldT &Mee = addBooleanField("Mee");
    DataBooleanFieldT &TopPart = addBooleanField("TopPart");
    DataStringFieldT &FileNaam = addStringField("FileNaam");
};

class PFAChapterSelectDataT : public DataObjectT
{
    TARVO_DATA_CLASS(PFAChapterSelectDataT, DataObjectT)
public:
    DataIntegerFieldT &Id = addIntegerField("Id");
};

class PFAChapterSelectArrayFieldT : public FixedListFieldT<PFAChapterSelectDataT, "PFAChapterSelectArrayFieldT">
{
public:
    using FixedListFieldT::FixedListFieldT;
};

class PFAConfigDataT : public DataObjectT
{
    TARVO_DATA_CLASS(PFAConfigDataT, DataObjectT)
public:
    DataStringFieldT &Omschrijving = addStringField("Omschrijving");
    PFAChapterSelectArrayFieldT &Hoofdstukken = addField<PFAChapterSelectArrayFieldT>("Hoofdstukken");

    // The first selected chapter of that id, or none.
    PFAChapterSelectDataT *findChapterSelect(int anId);
};

// One entry of PFAChapterArrayFieldT::getSortedList.
struct PFAChapterSortItemT
{
    QString key; // Parent and Childnr, each zero-padded to at least three digits
    PFAChapterDataT *chapter;
};

class PFAChapterArrayFieldT : public FixedListFieldT<PFAChapterDataT, "PFAChapterArrayFieldT">
{
public:
    using FixedListFieldT::FixedListFieldT;

    // The first chapter of that id, or none.
    PFAChapterDataT *findById(int anId);
    // Every chapter under its key, sorted by key ("001002" before "001010").
    std::vector<PFAChapterSortItemT> getSortedList();
};

class PFAConfigArrayFieldT : public FixedListFieldT<PFAConfigDataT, "PFAConfigArrayFieldT">
{
public:
    using FixedListFieldT::FixedListFieldT;

    // The first configuration of exactly that description (case counts), or none.
    PFAConfigDataT *findByOmschrijving(const QString &anOmschrijving);
};
