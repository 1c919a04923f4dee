#pragma once

#include "report/page_model.h"

class QPainter;
class QPrinter;

// Paints a finished page model; nothing is laid out again.
class ReportPainter {
public:
    // Paints one page. The painter's units must be twips from the paper's top left corner.
    static void paintPage(QPainter& painter, const Page& page);
    // Paints the pages onto a printer or the preview (the page range chosen in the print
    // dialog is kept).
    static void print(const PageModel& model, QPrinter& printer);
    // Writes the pages into a PDF file; false when the file cannot be written.
    static bool writePdf(const PageModel& model, const QString& path);
};
