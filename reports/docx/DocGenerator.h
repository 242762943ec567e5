#pragma once

// The document engine as the OpenXML back end calls it: four operations on
// files of the dossier's work folder. Each raises ETarvoError with the
// reason when it fails.

#include <QString>
#include <QStringList>

#include <memory>

class IDocGenerator
{
public:
    virtual ~IDocGenerator() = default;

    // Writes the bookmark names of the template (body, headers, footers) to
    // the list file, one a line. Only OpenXML templates are read.
    virtual void ListBookmarks(const QString &aTemplate, const QString &aListFile) = 0;
    // The same names answered; aListFile is where an engine that only
    // writes lists puts the list on the way (it is removed again).
    virtual QStringList TemplateBookmarks(const QString &aTemplate, const QString &aListFile);
    // Writes the document that the description ("docvar.xml") asks for.
    virtual void Generate(const QString &aDescription) = 0;
    // Locks every field of a finished document against updating.
    virtual void Lock(const QString &aDocument) = 0;
    // Fills a PDF form from the description.
    virtual void GeneratePdf(const QString &aDescription) = 0;
};

// The engine of the process: ours unless a test set another. Never null.
IDocGenerator &GetDocGenerator();
// Replaces the engine (a test's); an empty pointer restores ours.
void SetDocGenerator(std::shared_ptr<IDocGenerator> aGenerator);

// The bookmark lists of the work folder ("docbookmark.txt", "bookmark.txt"):
// UTF-8, one name a line. Reading a missing file gives no names; writing
// raises ETarvoError.
QStringList ReadNameList(const QString &aFile);
void WriteNameList(const QString &aFile, const QStringList &aNames);

// A work file of a document run (a list, the description) written over in
// place. A document of many chapters writes them once per chapter, and a
// save file's new file and flush to disk each time were a twentieth of the
// run; the run's work files are made again by the next run, and a failed
// write raises ETarvoError "<aWat> <file> kan niet worden geschreven: ...",
// so no reader takes a half file.
void WriteWorkFile(const QString &aFile, const QByteArray &aBytes, const QString &aWat);
