#pragma once

#include "PdfObjects.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>

#include <memory>

// What drawing one page asks of the PDF library, counted before the library is given the page: the bytes
// its content streams and forms inflate to, the operators they run (a form once per use), and the bytes
// each of its pictures inflates to. The library has no bound of its own, so a small file of endless
// paths or of nested filters would otherwise cost it gigabytes and minutes. What the count cannot read
// (an image codec, an encrypted stream) passes: the process's own memory and time bounds still hold.
class PdfPageBudget
{
public:
    struct Limits
    {
        qint64 contentBytes = qint64(64) << 20;
        qint64 operators = 3'000'000;
        qint64 pictureBytes = qint64(256) << 20;
    };

    explicit PdfPageBudget(const Limits& limits);
    ~PdfPageBudget();

    // Empty when page `index` of the `pageCount` pages of `path` fits, else why it does not. The file is
    // read at the first call.
    QString check(const QString& path, int index, int pageCount);

private:
    struct Cost
    {
        qint64 bytes = 0;
        qint64 operators = 0;
        QString pastCap;
        // The forms and pictures drawn by name, with how often.
        QHash<QByteArray, qint64> drawn;
    };

    void readFile(const QString& path, int pageCount);
    QString pageCheck(int number);
    Cost streamCost(int number);
    // The page's or form's cost with the forms it draws, each as often as drawn.
    void addDrawn(const Cost& cost, const PdfObjects::Value* resources, Cost& total, int depth);
    // A form's cost with what it draws, each as often as drawn.
    Cost formTotal(int number, const PdfObjects::Value* resources, int depth);
    const PdfObjects::Value* resourcesOf(const PdfObjects::Value* page) const;

    Limits m_limits;
    bool m_read = false;
    QFile m_file;
    PdfObjects::File m_objects;
    // The page objects in page order, or every page object when the tree does not give the library's count.
    QList<int> m_pages;
    bool m_inOrder = false;
    QHash<int, Cost> m_streams;
    QHash<int, Cost> m_forms;
    // Whether each picture inflates past its cap.
    QHash<int, bool> m_pictures;
    QHash<int, QString> m_checked;
};
