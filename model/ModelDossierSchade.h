#pragma once

// The root of a non-life calculation as far as the dossier side needs it:
// the exchange state of HKTPDataT and the mortgage dossier it is connected
// to. The non-life pages add their own data below it.

#include "model/ModelDossier.h"

class SchadeDataT : public HKTPDataT
{
    TARVO_DATA_CLASS_DECLARATION(SchadeDataT, HKTPDataT)
public:
    // The HypotheekId of the connected mortgage dossier.
    DataStringFieldT &ConnectedHypotheekId = addStringField("ConnectedHypotheekId");
};

// One row of the non-life list.
class SchadeBrowseDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(SchadeBrowseDataT, DataObjectT)
public:
    DataStringFieldT &Omschrijving = addStringField("Omschrijving");
    DataStringFieldT &HypotheekId = addStringField("HypotheekId");
    DataDateTimeFieldT &AanmaakDatum = addDateTimeField("AanmaakDatum");
    DataDateTimeFieldT &WijzigingsDatum = addDateTimeField("WijzigingsDatum");
    DataStringFieldT &LockedBy = addStringField("LockedBy");
};

// The non-life side of a person dossier.
class SchadeDossierDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(SchadeDossierDataT, DataObjectT)
public:
    DataStringFieldT &HypotheekId = addStringField("HypotheekId");
};

void registerSchadeDossierClasses();
