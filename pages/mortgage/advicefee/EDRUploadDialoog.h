#pragma once

// "Uploaden van gescande documenten naar EDR Works" for one credit request:
// a button per document kind; each asks for the scanned file and sends it
// under the kind's attachment type; a sent kind gets a check mark.

#include <QDialog>

#include <functional>

class EDRWerkT;
class QPushButton;

class EDRUploadDialoogT : public QDialog
{
public:
    EDRUploadDialoogT(EDRWerkT &aWerk, int aReferentie, QWidget *anOuder = nullptr);

    // The file chooser; a test sets its own (empty: cancelled).
    std::function<QString(const QString &aTitel)> kiesBestand;

private:
    void upload(int aDocumentsoort, QPushButton *aKnop);

    EDRWerkT &fWerk;
    int fReferentie;
};
