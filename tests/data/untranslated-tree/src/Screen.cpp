// One text with its English entry and one without.
QString done() { return App::changeLangeString(this, QStringLiteral("已翻译")); }
const char* const kLater = QT_TRANSLATE_NOOP("Morvane", "未翻译");
// A text shown as it is, kept in an array, and one listed as never shown.
const char* const kLabels[] = {"新文字", "Plain"};
const QString kSample = QStringLiteral("示例句子");
void logged() { qCInfo(lcApp) << "日志" << 1; }
