#pragma once
// A printout without a print-setup dialog of its own, on the shared printer as
// the last dialog left it: the profile overview sheet, which follows the
// summary.
#include <QString>
#include <functional>

#include "common/print_page.h"

namespace kova::docs {

// As kova::printDocument() after its dialog: the wait cursor until it returns,
// the document begun on the shared printer, `build` draws the page, the
// document is ended. A run-time error thrown by `build` discards the document
// (a PDF file is removed) and gives Failed, as does a document that cannot be
// begun or written.
kova::PrintOutcome printOnChosenPrinter(const std::function<void(kova::PrintPage &)> &build);

// The file of the profile overview sheet when the summary went into the file
// `summaryFile`: beside it, "-Profiluebersicht" added to its name
// ("/a/Auftrag.pdf" gives "/a/Auftrag-Profiluebersicht.pdf").
QString profilblattDatei(const QString &summaryFile);

} // namespace kova::docs
