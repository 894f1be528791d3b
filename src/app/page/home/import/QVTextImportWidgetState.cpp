#include "QVTextImportWidgetState.h"

#include "App.h"
#include "BatchJobHandOver.h"
#include "CollectionJobOptions.h"
#include "QVImporterTargetRows.h"
#include "ShownText.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "component/FilePicker.h"
#include "service/import/TextImportEntries.h"

namespace {

// The hints of the built-in note types, by id. Each always shows "**" and "//", whatever the boxes hold.
const char* builtInHint(qint64 modelId)
{
    switch (modelId) {
    case 1000000000000LL:
        return "《静夜思》的作者是谁？** 李白\n//\n《春晓》的作者是谁？**孟浩然";
    case 1000000000001LL:
        return "《静夜思》的作者是谁？**A. 李白\nB. 杜甫\nC. 王维\nD. "
               "白居易**1**“床前明月光”出自李白的《静夜思》。\n//\n"
               "《春望》的作者是谁？**A. 李白\nB. 杜甫\nC. 王维\nD. 白居易**2**“国破山河在”出自杜甫的《春望》。";
    case 1000000000002LL:
        return "《静夜思》的作者是{{c1::李白}}。** 李白，字太白，号青莲居士。\n//\n"
               "《春望》的作者是{{c1::杜甫}}。**杜甫，字子美，世称“诗圣”。";
    case 1000000000003LL:
        return "《静夜思》的作者是谁？**A. 李白||B. 杜甫||C. 王维||D. "
               "白居易**1**“床前明月光”出自李白的《静夜思》。\n//\n"
               "《春望》的作者是谁？**A. 李白||B. 杜甫||C. 王维||D. 白居易**2**“国破山河在”出自杜甫的《春望》。";
    case 1000000000004LL:
        return "《静夜思》的作者是谁？** 李白**李白最著名的作品有《将进酒》《蜀道难》。\n//\n"
               "《春望》的作者是谁？**杜甫**杜甫最著名的作品有“三吏”“三别”。";
    default:
        return nullptr;
    }
}

} // namespace

QVTextImportWidgetState::QVTextImportWidgetState(TextImportOptions options, QObject* parent)
    : QObject(parent), targets(QVImporterTargetRows::targetsOf(App::exists() ? App::app().colRowOwner() : nullptr)),
      m_options(std::move(options))
{
}

QVTextImportWidgetState::~QVTextImportWidgetState() = default;

QString QVTextImportWidgetState::hintText() const
{
    const std::optional<Json>& model = currentModel();
    if (!model) return QString();
    const Json id = model->value("id", Json());
    if (id.is_number_integer())
        if (const char* hint = builtInHint(id.get<qint64>())) return t(this, hint);
    QStringList names;
    const Json fields = model->value("flds", Json::array());
    if (fields.is_array())
        for (const Json& field : fields)
            if (field.is_object() && field.value("name", Json()).is_string())
                names.append(QString::fromStdString(field["name"].get<std::string>()));
    const QString line = names.join(fieldSeparatorController);
    return line + QLatin1Char('\n') + cardSeparatorController + QLatin1Char('\n') + line;
}

QString QVTextImportWidgetState::modelFls() const
{
    return targets.fieldsText(t(this, "字段有"));
}

bool QVTextImportWidgetState::isRunning() const
{
    return m_job && m_job->isRunning();
}

void QVTextImportWidgetState::creatCards()
{
    // One run at a time: a second would read the same text again.
    if (isRunning()) return;
    if (!currentDeck()) {
        App::app().toast(t(this, "请选择一个记忆库"));
        return;
    }
    if (contentController.isEmpty()) {
        App::app().toast(t(this, "请输入内容"));
        return;
    }
    const Json& model = *currentModel();
    BatchImportJob::Options options = collectionJobOptions();
    options.progressIntervalMs = m_options.progressIntervalMs;
    options.itemProbe = m_options.itemProbe;
    auto* job = new BatchImportJob(TextImportEntries::input(contentController, fieldSeparatorController,
                                                            cardSeparatorController, currentDeck()->value("id", 0LL),
                                                            model.value("id", 0LL)),
                                   std::move(options), this);
    m_job = job;
    connect(job, &BatchImportJob::finished, this, [this, job](const BatchImportOutcome& outcome) {
        job->deleteLater();
        // Written notes are not written twice: the text goes once anything was committed.
        if (outcome.kind == BatchImportOutcome::Kind::Committed) {
            contentController.clear();
            Q_EMIT contentReplaced();
        }
        Q_EMIT changed();
        Q_EMIT runFinished(outcome);
    });
    job->start();
    Q_EMIT changed();
}

bool QVTextImportWidgetState::handOverRun(std::function<void()> afterRun)
{
    return handOverBatchJob(m_job, this, std::move(afterRun));
}

void QVTextImportWidgetState::importTextFile()
{
    QPointer<QVTextImportWidgetState> self(this);
    FilePicker::openFile(this, QString(), [self](const QString& path) {
        if (self) self->loadFile(path);
    });
}

void QVTextImportWidgetState::loadFile(const QString& path)
{
    auto text = TextFileDecoder::readFile(path, m_options.maxFileBytes);
    if (!text) {
        qCInfo(lcApp).noquote() << "text file not loaded:" << text.error().message;
        App::app().toast(App::changeLangeString(this, text.error().message));
        Q_EMIT changed();
        return;
    }
    contentController = *text;
    Q_EMIT contentReplaced();
    Q_EMIT changed();
}
