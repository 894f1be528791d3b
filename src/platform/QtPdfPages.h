#pragma once

#include "service/import/PdfPages.h"

#include <memory>

class QPdfDocument;

// PdfPages over Qt Pdf: one QPdfDocument per instance, used on the thread that made it.
class QtPdfPages : public PdfPages
{
public:
    QtPdfPages();
    ~QtPdfPages() override;

    Status load(const QString& path) override;
    int pageCount() const override;
    QSizeF pageSize(int page) const override;
    QImage render(int page, QSize size) override;

    // Makes every PdfPages::create use this implementation.
    static void install();

private:
    std::unique_ptr<QPdfDocument> m_document;
};
