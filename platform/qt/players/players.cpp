// The sound players: every channel's clip decoded into memory and mixed into
// one low-level PCM output (QAudioSink), which is open only while something
// audible plays. All of it runs on a thread of its own: the output's timers
// wake that thread, never the GUI thread, and decoding a clip never holds up
// a tap. The mix is written to the output (push mode): in pull mode Qt 6.4's
// PulseAudio output asks only for whole 20 ms periods and can stall for good
// short of one. Built as the module that qt_audio opens on the first sound.
#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QIODevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QObject>
#include <QResource>
#include <QThread>
#include <QTimer>

#include "platform/qt/audio_backend.h"
#include "platform/qt/players/mixer.h"
#include "platform/qt/players/vorbis_clip.h"

namespace {

Q_LOGGING_CATEGORY(audio_log, "ravi")

using ravi::channel;
using ravi::sound::clip_ptr;
using ravi::sound::mixer;

// How much the output holds ahead: a new clip is heard at most about this
// late while others play. The mix is written to it a few times within that.
constexpr int buffer_ms = 250;
constexpr qsizetype bytes_per_ms = mixer::rate * qsizetype(sizeof(int16_t)) / 1000;
// Recently played clips kept decoded (besides what plays): the voice clips
// come back turn after turn.
constexpr size_t cache_bytes = 512 * 1024;

QAudioFormat mix_format() {
    QAudioFormat f;
    f.setSampleRate(mixer::rate);
    f.setChannelCount(1);
    f.setSampleFormat(QAudioFormat::Int16);
    return f;
}

// The channels, their mix and the output, on the sound thread.
class engine final : public QObject {
public:
    explicit engine(const QAudioDevice& dev) : dev_(dev) {
        mix_.set_looping(channel::src_bg, true);  // whether it loops is the channel's
        rest_.setSingleShot(true);
        connect(&rest_, &QTimer::timeout, this, [this] {
            if (!mix_.audible()) rest();
        });
        connect(&feed_, &QTimer::timeout, this, [this] { feed(); });
    }

    ~engine() override { rest(); }

    void play(channel ch, const QUrl& url) {
        mix_.play(ch, clip(url));
        wake();
    }

    void set_muted(channel ch, bool muted) {
        mix_.set_muted(ch, muted);
        if (mix_.audible()) wake();
        else if (muted) rest();  // silent at once, not after what the output holds
    }

private:
    // The output plays the mix, from where it is.
    void wake() {
        if (!mix_.audible()) return;
        rest_.stop();
        if (!out_ && !open()) return;
        feed();
        if (!feed_.isActive()) feed_.start();
    }

    bool open() {
        if (!sink_) {
            sink_ = std::make_unique<QAudioSink>(dev_, mix_format());
            // A closed output (the sound server went away) takes its writer with it.
            connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State) {
                if (sink_->state() != QAudio::StoppedState || !out_) return;
                out_ = nullptr;
                feed_.stop();
            });
        }
        // Asked again each time: an open output keeps as its size what the
        // server granted, which only ever shrinks.
        sink_->setBufferSize(buffer_ms * bytes_per_ms);
        out_ = sink_->start();
        if (!out_) {
            if (!told_) qCWarning(audio_log) << "audio: the sound output did not start, error" << sink_->error();
            told_ = true;
            return false;
        }
        // What the output really holds decides how often it is written to.
        const qsizetype held = sink_->bufferSize() > 0 ? sink_->bufferSize() : buffer_ms * bytes_per_ms;
        feed_.setInterval(std::max<int>(20, int(held / bytes_per_ms / 3)));
        return true;
    }

    // Tops the output up with the mix; once nothing audible is left, it
    // stops after what it holds has been heard.
    void feed() {
        if (!out_) return;
        const size_t frames = size_t(sink_->bytesFree()) / sizeof(int16_t);
        if (frames == 0) return;
        chunk_.resize(frames);
        const size_t mixed = mix_.mix(chunk_.data(), frames);
        if (mixed > 0) {
            out_->write(reinterpret_cast<const char*>(chunk_.data()), qint64(mixed * sizeof(int16_t)));
            return;
        }
        feed_.stop();
        // What it holds and the server's own latency add up to about what was asked for.
        if (!rest_.isActive()) rest_.start(buffer_ms + 100);
    }

    // The output closes: nothing it holds is heard any more, and it no
    // longer wakes the process.
    void rest() {
        feed_.stop();
        rest_.stop();
        chunk_ = {};
        if (sink_ && out_) sink_->stop();
        out_ = nullptr;
    }

    clip_ptr clip(const QUrl& url) {
        for (auto it = cache_.begin(); it != cache_.end(); ++it) {
            if (it->first != url) continue;
            cache_.splice(cache_.begin(), cache_, it);
            return it->second;
        }
        const QByteArray bytes = clip_bytes(url);
        std::string why = "no such clip";
        clip_ptr pcm = bytes.isEmpty() ? nullptr : ravi::sound::decode_vorbis(bytes.constData(), size_t(bytes.size()), &why);
        if (!pcm) {
            qCWarning(audio_log) << "audio:" << url.toString() << why.c_str();
            return nullptr;
        }
        cache_.emplace_front(url, pcm);
        // The oldest go past the budget; one still playing stays with its channel.
        size_t kept = 0;
        for (auto it = cache_.begin(); it != cache_.end();) {
            const size_t b = it->second->bytes();
            if (it != cache_.begin() && kept + b > cache_bytes) {
                it = cache_.erase(it);
            } else {
                kept += b;
                ++it;
            }
        }
        return pcm;
    }

    // The clip's bytes, in place when the resource is stored as it is.
    static QByteArray clip_bytes(const QUrl& url) {
        if (url.scheme() == QLatin1String("qrc")) {
            const QResource r(QLatin1Char(':') + url.path());
            if (!r.isValid()) return {};
            if (r.compressionAlgorithm() != QResource::NoCompression) return r.uncompressedData();
            return QByteArray::fromRawData(reinterpret_cast<const char*>(r.data()), r.size());
        }
        QFile f(url.toLocalFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    const QAudioDevice dev_;
    mixer mix_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* out_ = nullptr;  // the output's own, while it is open
    std::vector<int16_t> chunk_;
    QTimer feed_{this};  // children, so they move to the sound thread with it
    QTimer rest_{this};
    std::list<std::pair<QUrl, clip_ptr>> cache_;  // newest first
    bool told_ = false;
};

// What qt_audio holds, on the GUI thread: it hands every call to the sound
// thread, in order.
class players final : public ravi::qt::audio_backend {
public:
    players() {
        const QAudioDevice dev = QMediaDevices::defaultAudioOutput();
        if (dev.isNull() || !dev.isFormatSupported(mix_format())) {
            qCWarning(audio_log) << "audio: no sound output" << dev.description() << "- the game stays silent";
            return;
        }
        engine_ = new engine(dev);
        engine_->moveToThread(&thread_);
        thread_.setObjectName(QStringLiteral("ravi sound"));
        thread_.start();
    }

    ~players() override {
        if (!engine_) return;
        QMetaObject::invokeMethod(engine_, [e = engine_] { delete e; }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }

    void play(channel ch, const QUrl& clip) override {
        if (engine_) QMetaObject::invokeMethod(engine_, [e = engine_, ch, clip] { e->play(ch, clip); }, Qt::QueuedConnection);
    }

    void set_muted(channel ch, bool muted) override {
        if (engine_) QMetaObject::invokeMethod(engine_, [e = engine_, ch, muted] { e->set_muted(ch, muted); }, Qt::QueuedConnection);
    }

private:
    QThread thread_;
    engine* engine_ = nullptr;  // lives on thread_, deleted there
};

}  // namespace

extern "C" Q_DECL_EXPORT ravi::qt::audio_backend* ravi_make_audio_backend() { return new players(); }
