#pragma once

// Tool window S.5 "Notariskosten": the notary's estimate of the transport
// deed (purchase price) and the mortgage deed (mortgage amount), each as a
// band from minimum to maximum, or with "VUD Notarisservice" ticked the
// service's one figure per deed at its tariff ("Alleen hypotheek" or
// "Hypotheek- en transport").

#include "calculation/costs/Notariskosten.h"
#include "tools/calculators/KostenToolVenster.h"

class EuroControlT;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

class TfrmNotariskosten : public KostenToolVensterT
{
    Q_OBJECT
public:
    // The tariffs of the notary service, in the order of its choice.
    enum TariefT { AlleenHypotheek = 0, HypotheekEnTransport = 1 };

    // The figures of one deed.
    struct AkteT
    {
        QGroupBox *groep = nullptr;
        QLabel *lblHonorarium = nullptr;
        QLabel *lblBTW = nullptr;
        QLabel *lblTotaal = nullptr;
        EuroControlT *honorariumMin = nullptr;
        EuroControlT *honorariumMax = nullptr;
        EuroControlT *kadastraleKosten = nullptr;
        EuroControlT *btwMin = nullptr;
        EuroControlT *btwMax = nullptr;
        EuroControlT *kadastraalRecht = nullptr;
        EuroControlT *totaalMin = nullptr;
        EuroControlT *totaalMax = nullptr;
    };

    explicit TfrmNotariskosten(QWidget *aParent = nullptr);

    void Activeer() override;
    void Change(QObject *aSender);

    NotariskostenT &hypotheekakte() { return fHypotheekakte; }
    NotariskostenT &transportakte() { return fTransportakte; }
    bool NotarisService() const;
    void ZetNotarisService(bool aAan);
    int Tarief() const;
    void ZetTarief(int aTarief);

    EuroControlT *edtKoopsom = nullptr;
    QCheckBox *chckbxGedeeldPerceel = nullptr;
    EuroControlT *edtHypotheekbedrag = nullptr;
    QCheckBox *chckbxAktesOpEenDag = nullptr;
    QCheckBox *chckbxNiaNotaris = nullptr;
    QGroupBox *rgNiaNotarisTarief = nullptr;
    QRadioButton *rbAlleenHypotheek = nullptr;
    QRadioButton *rbHypotheekEnTransport = nullptr;
    AkteT transport;
    AkteT hypotheek;

private:
    void toonService();
    void toonBanden();
    static void toonBand(AkteT &anAkte, const NotariskostenT &aKosten);

    NotariskostenT fHypotheekakte{NotariskostenT::Hypotheekakte, 0};
    NotariskostenT fTransportakte{NotariskostenT::Leveringsakte, 0};
    QButtonGroup *fTarieven = nullptr;
};
