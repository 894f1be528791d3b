#pragma once

#include <QWidget>

#include <memory>

class LottieAnimation;
class QTimer;

// A packaged Lottie animation played in a loop at its own frame rate while it runs.
class QVLottieWidget : public QWidget
{
    Q_OBJECT
public:
    // `resource`: a Qt resource path such as ":/assets/animation/yinpin2.json".
    QVLottieWidget(const QString& resource, const QSize& size, QWidget* parent = nullptr);
    ~QVLottieWidget() override;

    bool loaded() const { return m_animation != nullptr; }
    bool running() const;
    int frame() const { return m_frame; }
    void start();
    void stop();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<LottieAnimation> m_animation;
    QTimer* m_timer;
    int m_frame = 0;
};
