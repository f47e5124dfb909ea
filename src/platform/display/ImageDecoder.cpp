/*
 * Decodes picture bytes with a gdk-pixbuf loader and copies the pixels into a premultiplied
 * bitmap. A callback notes the declared size and stops oversized pictures early. Each failure
 * returns null with a reason in error, which is left untouched on success.
 */
#include "platform/display/ImageDecoder.h"

#include "platform/display/PixelOps.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace platform::display {

namespace {

// Takes over the GError and frees it, so the text is copied first. A null failure yields the
// fallback.
std::string takeMessage(GError* failure, const char* fallback) {
    std::string message = failure && failure->message ? failure->message : fallback;
    if (failure) {
        g_error_free(failure);
    }
    return message;
}

// Filled by sizePrepared through a pointer while the loader runs, so it must live as long as data
// is being fed in.
struct DeclaredSize {
    int width = 0;
    int height = 0;
    bool tooLarge = false;
};

// Called once the header is read, before any pixel memory is taken; a size of 0 × 0 makes the
// format's reader give up there.
void sizePrepared(GdkPixbufLoader* loader, gint width, gint height, gpointer data) {
    auto* declared = static_cast<DeclaredSize*>(data);
    declared->width = width;
    declared->height = height;
    if (width > ImageDecoder::MAX_SIDE || height > ImageDecoder::MAX_SIDE) {
        declared->tooLarge = true;
        gdk_pixbuf_loader_set_size(loader, 0, 0);
    }
}

std::string tooLargeMessage(const DeclaredSize& declared) {
    return "the picture declares " + std::to_string(declared.width) + " x " +
           std::to_string(declared.height) + " pixels, more than " + std::to_string(ImageDecoder::MAX_SIDE) +
           " on a side";
}

} // namespace

BitmapDataPtr ImageDecoder::decode(const std::vector<std::uint8_t>& bytes, std::string& error) {
    if (bytes.empty()) {
        error = "no picture data";
        return nullptr;
    }
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    DeclaredSize declared;
    // Has to be connected before the first write, which may already read the header.
    g_signal_connect(loader, "size-prepared", G_CALLBACK(sizePrepared), &declared);
    GError* failure = nullptr;
    const bool written = gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), &failure);
    if (!written || declared.tooLarge) {
        // Called even when the size message wins, because it also frees the error.
        const std::string reason = takeMessage(failure, "the picture data cannot be read");
        error = declared.tooLarge ? tooLargeMessage(declared) : reason;
        gdk_pixbuf_loader_close(loader, nullptr);
        g_object_unref(loader);
        return nullptr;
    }
    // Closing finishes the decoding, so truncated data can fail only here, and the size may be
    // reported this late too.
    if (!gdk_pixbuf_loader_close(loader, &failure) || declared.tooLarge) {
        const std::string reason = takeMessage(failure, "the picture data ends too early");
        error = declared.tooLarge ? tooLargeMessage(declared) : reason;
        g_object_unref(loader);
        return nullptr;
    }
    // The loader owns this pixbuf, so it is released only after the pixels are copied.
    GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
    if (!pixbuf || gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || gdk_pixbuf_get_n_channels(pixbuf) < 3) {
        error = "the picture has no 8-bit colour pixels";
        g_object_unref(loader);
        return nullptr;
    }
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const int rowstride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
    auto bitmap = std::make_shared<BitmapData>(width, height, true, 0);
    {
        const BitmapData::PixelWrite target = bitmap->writePixels();
        for (int y = 0; y < height; ++y) {
            // Rows can be padded beyond width × channels, hence the stride. The cast keeps the
            // product from overflowing int.
            const guchar* source = pixels + static_cast<std::ptrdiff_t>(y) * rowstride;
            std::uint32_t* line = target.row(y);
            for (int x = 0; x < width; ++x) {
                const guchar* p = source + x * channels;
                // Three-channel pictures carry no alpha and become opaque.
                const std::uint32_t alpha = channels == 4 ? p[3] : 0xFF;
                // Packs alpha, red, green, blue from the top byte down: red 255 at alpha 128 is
                // 0x80FF0000 before premultiplying.
                line[x] = PixelOps::premultiply((alpha << 24) | (std::uint32_t(p[0]) << 16) |
                                                (std::uint32_t(p[1]) << 8) | p[2]);
            }
        }
    }
    g_object_unref(loader);
    return bitmap;
}

} // namespace platform::display
