/*
 * Converts between RGBA pictures and Theora video in an Ogg container. The decoder splits the
 * whole file into packets when it is constructed, then decodes one frame per `Next`; `Rewind`
 * starts over with a fresh codec context. The encoder writes the headers when it is constructed,
 * holds back the latest frame given to `Add`, and completes the file in `Finish`. In both classes
 * a private state owns the library's objects and releases them.
 */
#include "engine/video/theora.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include <ogg/ogg.h>
#include <theora/theoradec.h>
#include <theora/theoraenc.h>

#include "engine/base/error.h"

namespace Engine {
namespace {

// Adding a half makes the cast round to nearest: 28.6 becomes 29. The clamp must come before the
// cast, since converting a float outside the byte's range is undefined.
std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

/// Full-range colours, the same both ways, so that a clip shows what was filmed.
void ToPicture(const th_ycbcr_buffer planes, const th_info& info, Picture& picture) {
    const int width = static_cast<int>(info.pic_width);
    const int height = static_cast<int>(info.pic_height);
    // A picture that already fits is reused, so playing a clip into the same one allocates only
    // once.
    if (picture.width != width || picture.height != height || picture.channels != 4) {
        picture = Picture::Blank(width, height);
    }
    for (int row = 0; row < height; ++row) {
        const int y = row + static_cast<int>(info.pic_y);
        // The visible picture may sit inside a larger coded frame, so the row starts at the
        // picture's offset.
        const std::uint8_t* luma = planes[0].data + y * planes[0].stride + info.pic_x;
        const std::uint8_t* blue = planes[1].data + (y / 2) * planes[1].stride + info.pic_x / 2;
        const std::uint8_t* red = planes[2].data + (y / 2) * planes[2].stride + info.pic_x / 2;
        // Theora's rows go down the picture, and ours up.
        std::uint8_t* out = &picture.bytes[picture.Offset(0, height - 1 - row)];
        for (int x = 0; x < width; ++x, out += 4) {
            const float l = luma[x];
            // Chroma is stored around 128, which means no colour. With luma 100, blue 128 and red
            // 228, `cb` is 0 and `cr` is 100, which gives the pixel 240, 29, 100.
            const float cb = static_cast<float>(blue[x / 2]) - 128;
            const float cr = static_cast<float>(red[x / 2]) - 128;
            out[0] = Byte(l + 1.402f * cr);
            out[1] = Byte(l - 0.344136f * cb - 0.714136f * cr);
            out[2] = Byte(l + 1.772f * cb);
            out[3] = 255;
        }
    }
}

}  // namespace

struct TheoraDecoder::State {
    // Also runs when the decoder's constructor throws, as the state is complete by then. The codec
    // context may still be null at that point.
    ~State() {
        if (decoder) th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    std::vector<std::vector<unsigned char>> packets;  ///< of the frames, after the headers
    // Index in `packets` of the frame that `Next` decodes.
    std::size_t next = 0;
};

// Feeds the file to Ogg in one piece, then goes from pages to packets. Headers are consumed on the
// way, while frames are only stored, which makes their count known without decoding.
TheoraDecoder::TheoraDecoder(std::string_view bytes) : _state(std::make_unique<State>()) {
    State& state = *_state;
    th_info_init(&state.info);
    th_comment_init(&state.comment);

    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));

    ogg_stream_state stream;
    bool hasStream = false;
    bool inHeaders = true;
    ogg_page page;
    while (ogg_sync_pageout(&sync, &page) == 1) {
        // The first page settles which stream is read. Pages with another serial number are
        // skipped below.
        if (!hasStream) {
            ogg_stream_init(&stream, ogg_page_serialno(&page));
            hasStream = true;
        }
        if (ogg_page_serialno(&page) != stream.serialno) continue;
        ogg_stream_pagein(&stream, &page);
        for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
            if (inHeaders) {
                // A positive result means a header was taken in. Zero means this packet is already
                // the first frame, so it must fall through and be stored.
                const int header = th_decode_headerin(&state.info, &state.comment, &state.setup, &packet);
                if (header > 0) continue;
                if (header < 0) break;
                inHeaders = false;
            }
            // Copied, because the packet points into the stream's own buffer, which later pages
            // overwrite.
            state.packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }
    if (hasStream) ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    // The setup comes with the last of the three headers; a video may have no frames after them.
    if (!state.setup) throw Error("the file holds no Theora video");
    Rewind();
}

TheoraDecoder::~TheoraDecoder() = default;

int TheoraDecoder::Width() const {
    return static_cast<int>(_state->info.pic_width);
}

int TheoraDecoder::Height() const {
    return static_cast<int>(_state->info.pic_height);
}

double TheoraDecoder::FramesPerSecond() const {
    const th_info& info = _state->info;
    // A rate is a fraction, such as 30000/1001 for about 29.97. A zero denominator gives 0 instead
    // of a division by zero.
    return info.fps_denominator == 0 ? 0 : static_cast<double>(info.fps_numerator) / info.fps_denominator;
}

int TheoraDecoder::FrameCount() const {
    return static_cast<int>(_state->packets.size());
}

// Frames build on those before them, so going back needs a new context. The setup is kept for
// this, as allocating a context does not use it up. If allocation fails the pointer is null, and
// the destructor does not free the old context twice.
void TheoraDecoder::Rewind() {
    State& state = *_state;
    if (state.decoder) th_decode_free(state.decoder);
    state.decoder = th_decode_alloc(&state.info, state.setup);
    if (!state.decoder) throw Error("the Theora video cannot be decoded");
    state.next = 0;
}

// Pass the same picture on every call: a repeated frame relies on what the picture already holds.
// An empty picture is filled even then.
bool TheoraDecoder::Next(Picture& picture) {
    State& state = *_state;
    if (state.next >= state.packets.size()) return false;
    std::vector<unsigned char>& bytes = state.packets[state.next];
    ogg_packet packet{};
    packet.packet = bytes.data();
    packet.bytes = static_cast<long>(bytes.size());
    packet.b_o_s = 0;
    packet.e_o_s = state.next + 1 == state.packets.size();
    // The three headers were packets 0 to 2, so frame 0 is packet 3.
    packet.packetno = static_cast<ogg_int64_t>(state.next + 3);
    // Ogg's mark for a position that is not known.
    packet.granulepos = -1;
    // Moved on before decoding, so that after an error the next call goes on with the following
    // frame. The error message subtracts the one again, and counts frames from 0.
    ++state.next;
    const int result = th_decode_packetin(state.decoder, &packet, nullptr);
    // A repeated frame leaves the picture as it was.
    if (result == TH_DUPFRAME && !picture.bytes.empty()) return true;
    if (result != 0 && result != TH_DUPFRAME) throw Error("frame {} of the Theora video is damaged", state.next - 1);
    th_ycbcr_buffer planes;
    // The planes point into the decoder's memory and hold only until the next packet goes in, so
    // they are converted at once.
    th_decode_ycbcr_out(state.decoder, planes);
    ToPicture(planes, state.info, picture);
    return true;
}

struct TheoraEncoder::State {
    // The members start out zeroed, so this also works when the constructor throws before it has
    // set them up.
    ~State() {
        if (encoder) th_encode_free(encoder);
        ogg_stream_clear(&stream);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    // Without `flush`, Ogg hands out a page only once enough data has gathered; with it, a
    // part-filled page comes out too. The page's memory belongs to the stream, so it is appended
    // before the next page is asked for.
    void TakePages(bool flush) {
        ogg_page page;
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            file.append(reinterpret_cast<const char*>(page.header), page.header_len);
            file.append(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    // Encodes what the planes hold now. The packets must be drained before the next frame goes in,
    // and `last` lets the encoder mark the final one as the end of the stream.
    void Encode(bool last) {
        if (th_encode_ycbcr_in(encoder, planes) != 0) throw Error("Theora refused a frame");
        for (ogg_packet packet; th_encode_packetout(encoder, last ? 1 : 0, &packet) > 0;) {
            ogg_stream_packetin(&stream, &packet);
        }
        TakePages(false);
    }

    th_info info{};
    th_comment comment{};
    th_enc_ctx* encoder = nullptr;
    ogg_stream_state stream{};
    // Points into the three vectors below, which must not be resized once the constructor has set
    // them up.
    th_ycbcr_buffer planes{};
    std::vector<std::uint8_t> luma, blue, red;
    bool hasPending = false;  ///< a frame waits, so that the last can be marked as such
    bool finished = false;
    std::string file;
};

TheoraEncoder::TheoraEncoder(int width, int height, int framesPerSecond, int quality)
    : _state(std::make_unique<State>()) {
    if (width <= 0 || height <= 0 || framesPerSecond <= 0)
        throw Error("a video of {} by {} pixels at {} frames a second", width, height, framesPerSecond);
    State& state = *_state;
    th_info_init(&state.info);
    th_comment_init(&state.comment);
    th_info& info = state.info;
    // Theora codes whole blocks of 16 by 16 pixels, so the frame is rounded up: 1080 becomes 1088,
    // while 1920 stays. The true size goes into the picture fields, so that players can crop.
    info.frame_width = static_cast<ogg_uint32_t>((width + 15) & ~15);
    info.frame_height = static_cast<ogg_uint32_t>((height + 15) & ~15);
    info.pic_width = static_cast<ogg_uint32_t>(width);
    info.pic_height = static_cast<ogg_uint32_t>(height);
    info.fps_numerator = static_cast<ogg_uint32_t>(framesPerSecond);
    info.fps_denominator = 1;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = TH_PF_420;
    info.quality = std::clamp(quality, 0, 63);
    info.keyframe_granule_shift = 6;
    state.encoder = th_encode_alloc(&info);
    if (!state.encoder) throw Error("Theora cannot make a video of {} by {} pixels", width, height);
    // The file has a single stream, so any fixed serial number will do.
    ogg_stream_init(&state.stream, 1);

    ogg_packet packet;
    // The first header has a page of its own.
    if (th_encode_flushheader(state.encoder, &state.comment, &packet) <= 0) throw Error("Theora made no header");
    ogg_stream_packetin(&state.stream, &packet);
    state.TakePages(true);
    while (th_encode_flushheader(state.encoder, &state.comment, &packet) > 0)
        ogg_stream_packetin(&state.stream, &packet);
    // Ends the header pages, so that the first frame begins on a page of its own, as Theora in Ogg
    // requires.
    state.TakePages(true);

    const int frameWidth = static_cast<int>(info.frame_width);
    const int frameHeight = static_cast<int>(info.frame_height);
    state.luma.assign(static_cast<std::size_t>(frameWidth * frameHeight), 0);
    // Each chroma plane has half the width and half the height, hence a quarter of the samples.
    // They start at 128, which is no colour.
    state.blue.assign(static_cast<std::size_t>(frameWidth * frameHeight / 4), 128);
    state.red.assign(state.blue.size(), 128);
    state.planes[0] = {frameWidth, frameHeight, frameWidth, state.luma.data()};
    state.planes[1] = {frameWidth / 2, frameHeight / 2, frameWidth / 2, state.blue.data()};
    state.planes[2] = {frameWidth / 2, frameHeight / 2, frameWidth / 2, state.red.data()};
}

TheoraEncoder::~TheoraEncoder() = default;

// Checks the frame before touching anything, so a refused one leaves the video as it was. An
// accepted one stays in the planes until the next `Add` or `Finish` encodes it.
void TheoraEncoder::Add(const Picture& frame) {
    State& state = *_state;
    if (state.finished) throw Error("the video is finished");
    const int width = static_cast<int>(state.info.pic_width);
    const int height = static_cast<int>(state.info.pic_height);
    if (frame.width != width || frame.height != height || frame.channels != 4) {
        throw Error("a frame of {} by {} in a video of {} by {}", frame.width, frame.height, width, height);
    }
    // The planes still hold the previous frame, which must be encoded before it is overwritten. It
    // is not the last, since another has come.
    if (std::exchange(state.hasPending, true)) state.Encode(false);
    const int stride = state.planes[0].stride;
    const int chromaStride = state.planes[1].stride;
    // Chroma is averaged over blocks of 2 by 2 pixels. At an odd edge fewer pixels fall into a
    // block, so they are counted instead of dividing by 4.
    std::vector<int> blueSums(state.blue.size()), redSums(state.red.size()), counts(state.blue.size());
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* in = &frame.bytes[frame.Offset(0, height - 1 - row)];
        for (int x = 0; x < width; ++x, in += 4) {
            const float r = in[0], g = in[1], b = in[2];
            const float l = 0.299f * r + 0.587f * g + 0.114f * b;
            state.luma[static_cast<std::size_t>(row * stride + x)] = Byte(l);
            const auto chroma = static_cast<std::size_t>((row / 2) * chromaStride + x / 2);
            // Undoes the decoder's formulas, whose factors must match these. A grey pixel has `b`
            // equal to `l` and gives 128.
            blueSums[chroma] += static_cast<int>(std::lround((b - l) / 1.772f + 128));
            redSums[chroma] += static_cast<int>(std::lround((r - l) / 1.402f + 128));
            ++counts[chroma];
        }
    }
    // The margin that pads the frame to whole blocks stays grey.
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // No pixel of the picture falls into this block, and dividing by its count would fail.
        if (counts[i] == 0) continue;
        state.blue[i] = static_cast<std::uint8_t>(std::clamp(blueSums[i] / counts[i], 0, 255));
        // Pure red comes to about 255.5 and may round to 256, which would wrap to 0 in a byte
        // without the clamp.
        state.red[i] = static_cast<std::uint8_t>(std::clamp(redSums[i] / counts[i], 0, 255));
    }
}

// Encodes the frame still waiting as the last one. If none was added, the file holds just the
// headers. The text is moved out, so keep the result of the first call.
std::string TheoraEncoder::Finish() {
    State& state = *_state;
    if (!std::exchange(state.finished, true) && state.hasPending) state.Encode(true);
    // `Encode` leaves a part-filled page behind, which would be missing from the file without this
    // flush.
    state.TakePages(true);
    return std::move(state.file);
}

}  // namespace Engine
