// Only texts that need no entry: a listed one, joined from two literals, a logged one and one with its entry.
const QString kSample = QStringLiteral("示例"
                                       "句子");
void logged() { qCWarning(lcApp).noquote() << "日志" + QString::number(2); }
QString shown() { return t(this, "已翻译"); }
