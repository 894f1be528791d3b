#include "QtPdfPages.h"

#include <QFileInfo>
#include <QPdfDocument>

QtPdfPages::QtPdfPages() : m_document(std::make_unique<QPdfDocument>()) {}

QtPdfPages::~QtPdfPages() = default;

PdfPages::Status QtPdfPages::load(const QString& path)
{
    // Qt Pdf names a missing file a format error; the caller tells the two apart.
    if (!QFileInfo(path).isFile()) return Status::FileNotFound;
    switch (m_document->load(path)) {
    case QPdfDocument::Error::None:
        // An empty or cut file can load without error and without a page.
        return m_document->pageCount() > 0 ? Status::Ok : Status::InvalidFileFormat;
    case QPdfDocument::Error::FileNotFound:
        return Status::FileNotFound;
    case QPdfDocument::Error::InvalidFileFormat:
        return Status::InvalidFileFormat;
    case QPdfDocument::Error::IncorrectPassword:
        return Status::PasswordRequired;
    default:
        return Status::Other;
    }
}

int QtPdfPages::pageCount() const
{
    return m_document->pageCount();
}

QSizeF QtPdfPages::pageSize(int page) const
{
    if (page < 0 || page >= m_document->pageCount()) return {};
    return m_document->pagePointSize(page);
}

QImage QtPdfPages::render(int page, QSize size)
{
    if (page < 0 || page >= m_document->pageCount()) return {};
    return m_document->render(page, size);
}

void QtPdfPages::install()
{
    PdfPages::installFactory([] { return std::make_unique<QtPdfPages>(); });
}
