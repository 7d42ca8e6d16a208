#include "core/PngPhoto.h"

#include <QCoreApplication>
#include <QFileDevice>

#include <png.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("PngPhoto", text);
}

// libpng's messages are short English phrases ("IDAT: CRC error"); they are kept as
// the reason, after words of our own.
QString reason(const png_image& image)
{
    const QString said = QString::fromLatin1(image.message).trimmed();
    return said.isEmpty() ? tr("the picture data is damaged") : said;
}

} // namespace

struct PngPhoto::State {
    png_image image {};
    FILE* stream = nullptr;
    bool begun = false;

    ~State()
    {
        if (begun)
            png_image_free(&image);
        if (stream)
            std::fclose(stream);
    }
};

bool PngPhoto::hasSignature(QFileDevice& file)
{
    static constexpr unsigned char signature[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    const QByteArray head = file.peek(sizeof signature);
    return head.size() == qsizetype(sizeof signature)
        && std::memcmp(head.constData(), signature, sizeof signature) == 0;
}

Result<PngPhoto> PngPhoto::open(QFileDevice& file)
{
    auto state = std::make_unique<State>();
    // A stream of its own over the same open file, so nothing is looked up by name again.
    const int descriptor = ::dup(file.handle());
    if (descriptor < 0 || !(state->stream = ::fdopen(descriptor, "rb"))) {
        const int error = errno; // before close() can change it
        if (descriptor >= 0)
            ::close(descriptor);
        return Failure(tr("cannot read it: %1").arg(QString::fromLocal8Bit(std::strerror(error))));
    }
    std::rewind(state->stream);
    state->image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_stdio(&state->image, state->stream))
        return Failure(tr("cannot decode it: %1").arg(reason(state->image)));
    state->begun = true;
    return PngPhoto(std::move(state));
}

PngPhoto::PngPhoto(std::unique_ptr<State> state)
    : m_state(std::move(state))
{
}

PngPhoto::PngPhoto(PngPhoto&&) noexcept = default;
PngPhoto& PngPhoto::operator=(PngPhoto&&) noexcept = default;
PngPhoto::~PngPhoto() = default;

QSize PngPhoto::size() const
{
    return QSize(int(m_state->image.width), int(m_state->image.height));
}

int PngPhoto::storedBitsPerPixel() const
{
    // Qt's reader would hold such a picture at 16 bits a channel, with four channels.
    return (m_state->image.format & PNG_FORMAT_FLAG_LINEAR) ? 64 : 32;
}

Result<QImage> PngPhoto::read()
{
    if (!m_state || !m_state->begun)
        return Failure(tr("cannot decode it: the picture was already read"));
    png_image& image = m_state->image;
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    QImage pixels(size(), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (pixels.isNull())
        return Failure(
            tr("cannot decode it: not enough memory for %1 x %2 pixels").arg(image.width).arg(image.height));
    // Both formats are blue, green, red, alpha in memory on a little-endian machine
    // and alpha, red, green, blue on a big-endian one; libpng fills the alpha of an
    // opaque picture with 255, as RGB32 wants.
    // Pictures of 16 bits a channel are taken as stored the way they are shown (as
    // editors and cameras write them), not as linear light.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    image.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    // finish_read releases libpng's state whether it succeeds or not.
    m_state->begun = false;
    if (!png_image_finish_read(&image, nullptr, pixels.bits(), png_int_32(pixels.bytesPerLine()), nullptr))
        return Failure(tr("cannot decode it: %1").arg(reason(image)));
    return pixels;
}
