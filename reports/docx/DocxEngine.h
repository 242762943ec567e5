#pragma once

// Our document engine: builds Word documents from OpenXML templates
// (.dotx) and the document description of the OpenXML back end, in the
// program itself (nothing to install or register).

#include "reports/docx/DocGenerator.h"

#include <QStringList>

class DocxPakketT;

class DocxEngineT : public IDocGenerator
{
public:
    void ListBookmarks(const QString &aTemplate, const QString &aListFile) override;
    // Straight from the template, without the list file: a document of many
    // chapters asks this of every chapter.
    QStringList TemplateBookmarks(const QString &aTemplate, const QString &aListFile) override;
    // Joins the templates of the description ("File", in their order; the
    // first is the master, DocxSamenvoeger.h), fills the result and writes
    // the last "OutputFile" as a document.
    void Generate(const QString &aDescription) override;
    // Every field gets w:fldLock; tables of contents are refreshed when the
    // document is opened.
    void Lock(const QString &aDocument) override;
    // Fills the PDF form the description names ("File") from its document
    // variables and writes it as the "OutputFile"; a variable the form has
    // no field for is skipped (logged).
    void GeneratePdf(const QString &aDescription) override;

    // The bookmark names of a template's body, headers and footers, in
    // document order; Word's own (starting with "_") and the conditions of
    // paragraphs left out.
    static QStringList Bookmarks(const QString &aTemplate);

private:
    static DocxPakketT readTemplate(const QString &aTemplate);
};

// Lets "update and lock the fields" of finished documents (the platform's
// UpdateAndLockWordFields) run in our engine, without Word.
void InstallDocxFieldUpdater();
