// The merge module: the almanac PDF's runs joined into one document with qpdf.
#include "almanac/pdf_merge.h"

extern "C" __attribute__((visibility("default")))
const traseu::almanac::PdfMergeBackend traseu_pdfmerge_backend = {traseu::almanac::kPdfMergeVersion,
                                                                  traseu::almanac::MergePdfRuns};
