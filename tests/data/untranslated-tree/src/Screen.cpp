// One text with its English entry and one without.
QString done() { return App::changeLangeString(this, QStringLiteral("已翻译")); }
const char* const kLater = QT_TRANSLATE_NOOP("Morvane", "未翻译");
