// Draws the study tools' sheets against a scripted AI service and a scripted recorder into PNG files,
// for looking at them:
//   morvane_study_tools_screenshots OUTPUT_FOLDER
// Pictures: the AI memory aid on both tabs (the card-text tab with the selection toolbar), the word
// sheet, the recorder in each state, the share sheet in its three themes and the exported picture.

#include "App.h"
#include "AppRoutes.h"
#include "FakeAudioPlayer.h"
#include "FakeAudioRecorder.h"
#include "FakeService.h"
#include "MyApp.h"
#include "ShareFiles.h"
#include "Wait.h"
#include "common/AppState.h"
#include "component/CustomTextSelectionToolbar.h"
#include "component/RouteStack.h"
#include "component/SelectionToolBarButton.h"
#include "component/SheetRoute.h"
#include "page/study/QVStudyAIRememberWidget.h"
#include "page/study/QVStudyAIRememberWidgetState.h"
#include "page/study/QVStudyRecordWidget.h"
#include "page/study/QVStudyRecordWidgetState.h"
#include "page/study/QVStudyShareWidget.h"
#include "service/FileService.h"
#include "service/Preferences.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace {

// Each sheet runs on scripted parts: a fake service streams the AI answers, and fake recorders,
// players and a share handler take the place of the devices and the system. A reply is registered
// before the action that asks for it, and sheets are popped to the root before an unrelated one
// opens. This function wraps a piece of text as one server-sent event, a data line closed by a
// blank line, in the choices and delta shape of a streamed chat completion.
std::string toolsDelta(const std::string& text)
{
    Json event{{"choices", Json::array({Json{{"delta", Json{{"content", text}}}}})}};
    return "data: " + event.dump() + "\n\n";
}

// The spin lets a sheet finish sliding in and repaint after a click; without it the grab could
// show the state before.
void toolsSave(QWidget& window, const QString& path)
{
    spin(400);
    window.grab().save(path);
    qInfo("%s", qPrintable(path));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    AppRoutes::define();
    if (argc < 2) {
        qWarning("usage: morvane_study_tools_screenshots OUTPUT_FOLDER");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(output.path());
    QTemporaryDir temporary;
    qputenv(FileService::kHomeVariable, temporary.path().toUtf8());

    FakeService fake;
    std::vector<std::string> answer;
    // The paragraph about the word is split over two events, so the sheet has to join pieces
    // before it renders them. Heading, bold, emoji codes, list and table each get a turn.
    const char* pieces[] = {"## 🍎 记忆口诀\n\n",
                            "**Apple** 读作 /ˈæp.əl/，",
                            "像「爱跑」——苹果爱滚着跑 :smile:\n\n",
                            "- 例句：*An apple a day keeps the doctor away.*\n",
                            "- 联想：红红的苹果 = 健康 :muscle:\n\n",
                            "| 词 | 意思 |\n|---|---|\n| apple | 苹果 |\n| pie | 馅饼 |\n"};
    for (const char* piece : pieces)
        answer.push_back(toolsDelta(piece));
    // The end marker is plain text and not JSON, so it does not go through toolsDelta.
    answer.push_back("data: [DONE]\n\n");
    fake.reply("POST", "/api/paas/v4/chat/completions", FakeReply::events(answer));

    App app;
    app.init();
    AppState::instance().languageCode = QStringLiteral("zh");
    // Naming std::pair turns each literal key into a const char*, so all four entries have one
    // type, as a braced list in a range loop requires. A failed write is reported and the rest are
    // still tried.
    for (const auto& [key, value] : {std::pair{"aiServiceBaseUrl", fake.baseUrl()},
                                     std::pair{"aiApiKeyId", QStringLiteral("0123456789abcdef0123456789abcdef")},
                                     std::pair{"aiSigningSecret", QStringLiteral("secret0123456789")},
                                     std::pair{"serviceBaseUrl", QStringLiteral("https://morvane.example.com")}})
        if (!app.sp()->setString(QString::fromLatin1(key), value).ok()) qWarning("cannot set %s", key);

    MyApp window;
    window.resize(420, 860);
    window.show();
    auto* home = new QWidget;
    home->setStyleSheet(QStringLiteral("background: #DDE3EA;"));
    window.setHome(home);

    // The AI memory aid, streamed answer then the card text with a selection and its toolbar.
    auto* ai =
        new QVStudyAIRememberWidget(QStringLiteral("英语"), QStringLiteral("apple\n苹果；苹果树\nAn apple a day."),
                                    QStringLiteral("BV001_streaming"));
    app.modalPage(home, ai, SheetOptions{.height = double(window.height() - 44)});
    // The answer arrives in pieces, so the picture waits for the end of the stream and not for the
    // first text.
    waitFor([&] { return ai->state().isDone(); });
    toolsSave(window, output.filePath(QStringLiteral("ai_answer.png")));
    ai->segment(1)->click();
    QTextCursor cursor(ai->cardPane()->document());
    // The first call moves cursor and anchor together, the second leaves the anchor behind.
    // "apple" and its line break fill positions 0 to 5, so 6 to 8 selects the two characters of
    // the second line's first word.
    cursor.setPosition(6);
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    // The cursor is a separate copy, so the pane shows no selection until it is set back. That has
    // to happen before the toolbar is shown for it.
    ai->cardPane()->setTextCursor(cursor);
    CustomTextSelectionToolbar::showFor(ai->cardPane());
    toolsSave(window, output.filePath(QStringLiteral("ai_card_text_toolbar.png")));

    // The word sheet over it, from the toolbar's look-up.
    fake.reply("POST", "/api/paas/v4/chat/completions",
               FakeReply::events({toolsDelta("**苹果** (apple /ˈæp.əl/)\n\n"),
                                  toolsDelta("词意：一种常见的水果。\n例句：I eat an apple every day.\n"),
                                  "data: [DONE]\n\n"}));
    // With no toolbar on the pane the press is skipped. The look-up is the last button, and its
    // reply was registered just before.
    if (CustomTextSelectionToolbar* toolbar = CustomTextSelectionToolbar::shownFor(ai->cardPane()))
        toolbar->buttons().back()->press();
    // There is no handle on the word sheet here to ask whether it is done, so a longer fixed spin
    // covers its opening and the streamed reply.
    spin(800);
    toolsSave(window, output.filePath(QStringLiteral("word_sheet.png")));
    // Closes the word sheet and the AI sheet beneath it in one go.
    app.popToRoot();
    spin(300);

    // The recorder in each state, with a scripted recorder and player.
    FakeAudioRecorders recorders;
    FakeAudioPlayers players;
    auto* recorder = new QVStudyRecordWidget(
        std::nullopt, [](const QString&) {}, [] {});
    app.modalPage(home, recorder, SheetOptions{.height = QVStudyRecordWidget::kSheetHeight});
    toolsSave(window, output.filePath(QStringLiteral("recorder_0_idle.png")));
    // What the centre button does depends on the state: here it starts recording, and after
    // tapRight has ended the recording the same tap starts playback. The taps and pictures
    // therefore have to keep this order.
    recorder->tapCentre();
    // Long enough for the recording picture to show time that has run on from zero.
    spin(3100);
    toolsSave(window, output.filePath(QStringLiteral("recorder_1_recording.png")));
    recorder->tapRight();
    toolsSave(window, output.filePath(QStringLiteral("recorder_2_recorded.png")));
    recorder->tapCentre();
    // The fake player does not advance by itself, so the position is emitted by hand; last() is
    // tested first as it may be null.
    if (players.last()) Q_EMIT players.last()->positionChanged(1000);
    toolsSave(window, output.filePath(QStringLiteral("recorder_3_playing.png")));
    app.popToRoot();
    spin(300);

    // The share sheet in its three themes, and the picture it exports.
    QString exported;
    // Receives the shared files while keep is in scope. QFile::copy refuses to overwrite, so a
    // picture from an earlier run is removed first. The captured output and exported are declared
    // earlier and so outlive the handler.
    ShareFiles::ScopedHandler keep([&](const QStringList& paths, QWidget*) -> Expected<void> {
        const QString target = output.filePath(QStringLiteral("share_exported.png"));
        QFile::remove(target);
        QFile::copy(paths.value(0), target);
        exported = target;
        return {};
    });
    // The second argument holds three fields parted by the 0x1f character. Markup in the middle
    // one and six repeats in the last show how the card treats bold and long text.
    auto* share = new QVStudyShareWidget(
        QStringLiteral("apple"),
        QStringLiteral("apple") + QChar(0x1f) +
            QStringLiteral(
                "<b>苹果</b>；苹果树。An apple a day keeps the doctor away. 苹果是蔷薇科苹果属的落叶乔木的果实，"
                "富含维生素和膳食纤维，口感脆甜，是世界上种植最广的水果之一。") +
            QChar(0x1f) + QStringLiteral("例：我每天吃一个苹果。").repeated(6),
        QStringLiteral("英语"));
    app.modalPage(home, share,
                  SheetOptions{.backgroundColor = QColor(Qt::transparent), .height = double(window.height() - 44)});
    // The last pass leaves theme 2 chosen, so the export that follows is made with that one.
    for (int theme = 0; theme < 3; ++theme) {
        share->thumbnails()[theme]->click();
        toolsSave(window, output.filePath(QStringLiteral("share_theme_%1.png").arg(theme)));
    }
    share->exportImage();
    // Set by the share handler alone, so this prints an empty line if the export never reached it.
    qInfo("%s", qPrintable(exported));
    return 0;
}
