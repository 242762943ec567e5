#pragma once

// Where a written HDN message is validated and placed: the folders and
// office settings that validation and delivery read. The program's come
// from the installation and the office record; tests give folders of their
// own.

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class VerzekeringInfoBBT;

// The office's folders of the HDN work.
struct HDNKantoorMappenT
{
    // The HDN client's data folder ("HDNLiteMap").
    QString hdnMap;
    // The back office's export folder ("HBSExportMap"); empty when none.
    QString hbsExportMap;
};

struct HDNBerichtOmgevingT
{
    // The report output folder, where the dossiers' folders and "Temp" live.
    std::function<QString()> rapportUitvoerMap;
    // The folders of an office (its key as the writer was given it).
    std::function<HDNKantoorMappenT(const QString &aKantoorId)> kantoor;
    // The folder of the HDN definition files the schemas are made from.
    std::function<QString()> definitieMap;
    // The program folder, which holds the extranet sender.
    std::function<QString()> programmaMap;
    // Starts a program without waiting (In Support); false when it did not
    // start.
    std::function<bool(const QString &aProgramma, const QStringList &anArgumenten)> start;
    // How long the extranet sender may take.
    int extranetWachtMs = 30000;

    // What the message writer asks besides the folders.
    // The record of an insurance product (its HDN version and receiver), or
    // none.
    std::function<std::unique_ptr<VerzekeringInfoBBT>(const QString &aProduct)> verzekeringInfo;
    // The office's HDN number for a purchasing combination of that name;
    // empty when the office does not list it.
    std::function<QString(const QString &aKantoorId, const QString &aCombinatie)>
        inkoopCombinatieNummer;
    // The maker's help desk (e-mail address, telephone number) and the HDN
    // software vendor's help-desk telephone number.
    std::function<QString()> helpdeskEmail;
    std::function<QString()> helpdeskTelefoon;
    std::function<QString()> hdnLeverancierTelefoon;
    // A text for the adviser (a plain message box).
    std::function<void(const QString &aTekst)> toon;
    // A question answered with Yes (true) or No.
    std::function<bool(const QString &aVraag)> vraag;
    // Opens a web address in the desktop's browser.
    std::function<bool(const QString &anAdres)> openAdres;

    static HDNBerichtOmgevingT programma();

    // The report output folder; raises ETarvoError when none is set, so
    // nothing is ever written relative to the current folder.
    QString uitvoerMap() const;
};

// The message as the bytes of its file.
QByteArray HDNBerichtInhoud(const QDomDocument &aBericht);

// The name with ".xml" added, unless it ends in ".xml" already (the names
// the program makes do).
QString HDNNaamMetXml(const QString &aBestandsnaam);

// Writes the bytes as the file aPad, whole or not at all. Raises ETarvoError
// with a Dutch text when the name is no plain file name, when a file of that
// path is already there (a message never replaces another) and aVervang is
// false, or when it cannot be written.
void SchrijfHDNBestand(const QString &aMap, const QString &aBestandsnaam, const QByteArray &aInhoud,
                       bool aVervang = false);

// The HDN client's out folder in its data folder: the folder "outdir"
// found whatever its case (the same one the envelope is written in), else
// the path of a new "outdir" (not made here). Delivery, envelope and send
// log all go through it, so an HDN folder holding "OUTDIR" never gets a
// second out folder beside it.
QString HDNClientOutMap(const QString &anHDNMap);

// Makes the folder when missing; raises "Kan de directory " + folder +
// " niet aanmaken" when it cannot be made.
void MaakHDNMap(const QString &aMap);
