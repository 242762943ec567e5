#pragma once

// The send page's hand-over through the intermediary side of the
// head-office exchange: one handler, the storage of the dossier being sent.

#include "pages/hdn/HDNVerzendDiensten.h"

#include <memory>

class BDEObjectTreeStorageT;
class HKTPTussenpersoonHandlerT;

class HKTPOverdrachtT : public HDNHoofdkantoorOverdrachtT
{
public:
    // aTpId: the installation's intermediary identification.
    HKTPOverdrachtT(std::unique_ptr<HKTPTussenpersoonHandlerT> aHandler, BDEObjectTreeStorageT *aStorage,
                    QString aTpId);
    ~HKTPOverdrachtT() override;

    void SetHoofdkantoor(const QString &anAdres) override;
    void CheckCommunicatie() override;
    // Without the dialog for a remark; the data-warehouse record goes along.
    QString Aanvragen(NewDossierDataT &aDossier) override;
    QString ForwardAX(const QString &aHypotheekId, const QString &aBestand, const QString &aHKId) override;

private:
    std::unique_ptr<HKTPTussenpersoonHandlerT> fHandler;
    BDEObjectTreeStorageT *fStorage;
    QString fTpId;
};
