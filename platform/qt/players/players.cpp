// The sound players: every channel's clip decoded into memory (on a worker,
// not in the tap that asked for it) and mixed into one low-level PCM output
// (QAudioSink), which is open only while something audible plays. The mix
// is written to it (push mode): in pull mode Qt 6.4's PulseAudio output asks
// only for whole 20 ms periods and can stall for good short of one. Built as
// the module that qt_audio opens on the first sound.
#include <algorithm>
#include <array>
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
#include <QThreadPool>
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

class players final : public QObject, public ravi::qt::audio_backend {
public:
    players() {
        mix_.set_looping(channel::src_bg, true);  // whether it loops is the channel's
        rest_.setSingleShot(true);
        connect(&rest_, &QTimer::timeout, this, [this] {
            if (!mix_.audible()) rest();
        });
        connect(&feed_, &QTimer::timeout, this, [this] { feed(); });
        decoder_.setMaxThreadCount(1);
        decoder_.setExpiryTimeout(2000);  // the worker goes once the clips are decoded
    }

    ~players() override {
        decoder_.waitForDone();
        rest();
    }

    void play(channel ch, const QUrl& url) override {
        if (!output()) return;  // no sound output: nothing to decode for
        const quint64 mine = ++asked_[at(ch)];
        if (clip_ptr kept = cached(url)) {
            mix_.play(ch, std::move(kept));
            wake();
            return;
        }
        mix_.play(ch, nullptr);  // the old clip stops now, the new one starts once decoded
        const QByteArray bytes = clip_bytes(url);
        decoder_.start([this, ch, mine, url, bytes] {
            std::string why = "no such clip";
            clip_ptr pcm = bytes.isEmpty() ? nullptr
                                           : ravi::sound::decode_vorbis(bytes.constData(), size_t(bytes.size()), &why);
            QMetaObject::invokeMethod(this, [this, ch, mine, url, pcm = std::move(pcm), why = std::move(why)] {
                decoded(ch, mine, url, pcm, why);
            }, Qt::QueuedConnection);
        });
    }

    void set_muted(channel ch, bool muted) override {
        mix_.set_muted(ch, muted);
        if (mix_.audible()) wake();
        else if (muted) rest();  // silent at once, not after what the output holds
    }

private:
    QAudioSink* output() {
        if (sink_ || no_output_) return sink_.get();
        QAudioFormat f;
        f.setSampleRate(mixer::rate);
        f.setChannelCount(1);
        f.setSampleFormat(QAudioFormat::Int16);
        const QAudioDevice dev = QMediaDevices::defaultAudioOutput();
        if (dev.isNull() || !dev.isFormatSupported(f)) {
            no_output_ = true;
            qCWarning(audio_log) << "audio: no sound output" << dev.description() << "- the game stays silent";
            return nullptr;
        }
        sink_ = std::make_unique<QAudioSink>(dev, f);
        // A closed output (the sound server went away) takes its writer with it.
        connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State) {
            if (sink_->state() != QAudio::StoppedState || !out_) return;
            out_ = nullptr;
            feed_.stop();
        });
        return sink_.get();
    }

    // The output plays the mix, from where it is.
    void wake() {
        if (!sink_ || !mix_.audible()) return;
        rest_.stop();
        if (!out_) {
            // Asked again each time: an open output keeps as its size what
            // the server granted, which only ever shrinks.
            sink_->setBufferSize(buffer_ms * bytes_per_ms);
            out_ = sink_->start();
            if (!out_) {
                if (!told_) qCWarning(audio_log) << "audio: the sound output did not start, error" << sink_->error();
                told_ = true;
                return;
            }
            // What the output really holds decides how often it is written to.
            const qsizetype held = sink_->bufferSize() > 0 ? sink_->bufferSize() : buffer_ms * bytes_per_ms;
            feed_.setInterval(std::max<int>(20, int(held / bytes_per_ms / 3)));
        }
        feed();
        if (!feed_.isActive()) feed_.start();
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

    static size_t at(channel ch) { return static_cast<size_t>(ch); }

    clip_ptr cached(const QUrl& url) {
        for (auto it = cache_.begin(); it != cache_.end(); ++it) {
            if (it->first != url) continue;
            cache_.splice(cache_.begin(), cache_, it);
            return it->second;
        }
        return nullptr;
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

    void decoded(channel ch, quint64 ticket, const QUrl& url, const clip_ptr& pcm, const std::string& why) {
        if (!pcm) {
            qCWarning(audio_log) << "audio:" << url.toString() << why.c_str();
            return;
        }
        keep(url, pcm);
        if (ticket != asked_[at(ch)]) return;  // the channel was asked for a later clip meanwhile
        mix_.play(ch, pcm);
        wake();
    }

    void keep(const QUrl& url, const clip_ptr& pcm) {
        if (cached(url)) return;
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
    }

    mixer mix_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* out_ = nullptr;  // the output's own, while it is open
    std::vector<int16_t> chunk_;
    QTimer feed_;
    QTimer rest_;
    std::list<std::pair<QUrl, clip_ptr>> cache_;  // newest first
    std::array<quint64, ravi::channel_count> asked_{};  // each channel's latest clip asked for
    bool no_output_ = false;
    bool told_ = false;
    QThreadPool decoder_;  // last: it goes (waiting for its work) before what that work reports to
};

}  // namespace

extern "C" Q_DECL_EXPORT ravi::qt::audio_backend* ravi_make_audio_backend() { return new players(); }
