#pragma once

// What the orientation process asks of each of its pages: bind it to the
// dossier, the current situation and the process's result record when it is
// entered, and write it back into the model when it is left.

class HuidigeSituatieDataT;
class NewDossierDataT;
struct OrientatieResultset;

class OrientatiePaginaT
{
public:
    virtual ~OrientatiePaginaT() = default;
    virtual void SetData(NewDossierDataT *aDossier, HuidigeSituatieDataT *aHuidigeSituatie,
                         OrientatieResultset *aResultaat) = 0;
    virtual void StoreData() {}
};
