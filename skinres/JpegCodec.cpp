#include "JpegCodec.h"

#include "PixelRows.h"

#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <jpeglib.h>

namespace {

// libjpeg reports fatal errors by calling error_exit, which must not
// return; it jumps back to the function that started the work, whose
// cleanup releases everything the job holds.
struct CJpegError {
    jpeg_error_mgr Manager;
    jmp_buf Resume;
};

void JpegErrorExit(j_common_ptr info)
{
    longjmp(reinterpret_cast<CJpegError*>(info->err)->Resume, 1);
}

// Warnings would go to stderr, which a GUI program does not have.
void JpegDropMessage(j_common_ptr)
{
}

jpeg_error_mgr* AttachErrorManager(CJpegError* error)
{
    jpeg_std_error(&error->Manager);
    error->Manager.error_exit = JpegErrorExit;
    error->Manager.output_message = JpegDropMessage;
    return &error->Manager;
}

// Everything a read holds lives here, not in locals, so that it is still
// known after a jump from the error exit.
struct CJpegReadJob {
    jpeg_decompress_struct Info;
    CJpegError Error;
    FILE* File;
    unsigned char* Rgb;
};

void CloseReadJob(CJpegReadJob* job)
{
    // Safe on a zeroed object too: destroy does nothing without a pool.
    jpeg_destroy_decompress(&job->Info);
    if (job->File != nullptr)
        fclose(job->File);
    job->File = nullptr;
}

// Opens the file and reads its header; false for a file that this library
// will not decode. Must run under the caller's setjmp.
bool StartReadJob(CJpegReadJob* job, const char* path)
{
    job->Info.err = AttachErrorManager(&job->Error);
    jpeg_create_decompress(&job->Info);
    job->File = fopen(path, "rb");
    if (job->File == nullptr)
        return false;
    jpeg_stdio_src(&job->Info, job->File);
    jpeg_read_header(&job->Info, TRUE);
    if (!JpegDimensionsAllowed(job->Info.image_width, job->Info.image_height))
        return false;
    switch (job->Info.jpeg_color_space) {
    case JCS_GRAYSCALE:
        job->Info.out_color_space = JCS_GRAYSCALE;
        return true;
    case JCS_YCbCr:
    case JCS_RGB:
        job->Info.out_color_space = JCS_RGB;
        return true;
    case JCS_CMYK:
    case JCS_YCCK:
        // libjpeg turns YCCK into CMYK; CMYK into RGB is ours.
        job->Info.out_color_space = JCS_CMYK;
        return true;
    default:
        return false;
    }
}

// Adobe writes CMYK inverted (255 = no ink), as nearly every CMYK JPEG is.
void CmykRowToRgb(const JSAMPLE* in, unsigned char* out, size_t width, bool inverted)
{
    for (size_t x = 0; x < width; ++x, in += 4, out += 3) {
        unsigned k = inverted ? in[3] : 255u - in[3];
        for (int c = 0; c < 3; ++c) {
            unsigned ink = inverted ? in[c] : 255u - in[c];
            out[c] = static_cast<unsigned char>(ink * k / 255u);
        }
    }
}

void SampleRowToRgb(const jpeg_decompress_struct& info, const JSAMPLE* in, unsigned char* out)
{
    size_t width = info.output_width;
    switch (info.output_components) {
    case 1:
        for (size_t x = 0; x < width; ++x, out += 3)
            out[0] = out[1] = out[2] = in[x];
        break;
    case 3:
        memcpy(out, in, width * 3);
        break;
    default:
        CmykRowToRgb(in, out, width, info.saw_Adobe_marker);
        break;
    }
}

bool DecodeRows(CJpegReadJob* job)
{
    jpeg_decompress_struct& info = job->Info;
    jpeg_start_decompress(&info);
    size_t size;
    if (!JpegDimensionsAllowed(info.output_width, info.output_height)
        || !Pixel_MulSize(static_cast<size_t>(info.output_width) * 3, info.output_height, &size))
        return false;
    job->Rgb = static_cast<unsigned char*>(malloc(size));
    if (job->Rgb == nullptr)
        return false;
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * info.output_components, 1);
    size_t rowBytes = static_cast<size_t>(info.output_width) * 3;
    while (info.output_scanline < info.output_height) {
        if (jpeg_read_scanlines(&info, row, 1) != 1)
            return false;
        SampleRowToRgb(info, row[0], job->Rgb + (info.output_scanline - 1) * rowBytes);
    }
    jpeg_finish_decompress(&info);
    return true;
}

// The error exit lands on this setjmp, while the job's work runs below it.
bool RunReadJob(CJpegReadJob* job, const char* path, bool decode)
{
    if (setjmp(job->Error.Resume) != 0)
        return false;
    return StartReadJob(job, path) && (!decode || DecodeRows(job));
}

struct CJpegWriteJob {
    jpeg_compress_struct Info;
    CJpegError Error;
    FILE* File;
    unsigned char* Grey;
    int Components;
};

// Integer weights over 1000, so the cut-off fraction is exact.
unsigned char* MakeGreyRows(const unsigned char* rgb, size_t pixels)
{
    unsigned char* grey = static_cast<unsigned char*>(malloc(pixels));
    if (grey == nullptr)
        return nullptr;
    for (size_t i = 0; i < pixels; ++i, rgb += 3)
        grey[i] = static_cast<unsigned char>((299u * rgb[0] + 587u * rgb[1] + 114u * rgb[2]) / 1000u);
    return grey;
}

} // namespace

bool JpegDimensionsAllowed(size_t width, size_t height)
{
    return width > 0 && height > 0 && width <= JPEG_MAX_SIDE && height <= JPEG_MAX_SIDE
        && width * height <= JPEG_MAX_PIXELS;
}

bool ReadJpegDimensions(const char* path, int* width, int* height)
{
    CJpegReadJob job;
    memset(&job, 0, sizeof job);
    bool ok = RunReadJob(&job, path, false);
    if (ok) {
        *width = static_cast<int>(job.Info.image_width);
        *height = static_cast<int>(job.Info.image_height);
    }
    CloseReadJob(&job);
    return ok;
}

unsigned char* ReadJpegToRgb(const char* path, int* width, int* height)
{
    *width = 0;
    *height = 0;
    CJpegReadJob job;
    memset(&job, 0, sizeof job);
    bool ok = RunReadJob(&job, path, true);
    CloseReadJob(&job);
    if (!ok) {
        free(job.Rgb);
        return nullptr;
    }
    *width = static_cast<int>(job.Info.output_width);
    *height = static_cast<int>(job.Info.output_height);
    return job.Rgb;
}

int WriteRgbToJpegFile(const char* path, const unsigned char* rgb, int width, int height,
                       int colour, int quality)
{
    if (rgb == nullptr || width <= 0 || height <= 0 || !JpegDimensionsAllowed(width, height))
        return 0;
    CJpegWriteJob job;
    memset(&job, 0, sizeof job);
    job.Components = colour ? 3 : 1;
    if (!colour) {
        job.Grey = MakeGreyRows(rgb, static_cast<size_t>(width) * height);
        if (job.Grey == nullptr)
            return 0;
    }
    if (setjmp(job.Error.Resume) != 0) {
        jpeg_destroy_compress(&job.Info);
        if (job.File != nullptr) {
            fclose(job.File);
            remove(path);
        }
        free(job.Grey);
        return 0;
    }
    job.Info.err = AttachErrorManager(&job.Error);
    jpeg_create_compress(&job.Info);
    job.File = fopen(path, "wb");
    if (job.File == nullptr) {
        jpeg_destroy_compress(&job.Info);
        free(job.Grey);
        return 0;
    }
    jpeg_stdio_dest(&job.Info, job.File);
    job.Info.image_width = static_cast<JDIMENSION>(width);
    job.Info.image_height = static_cast<JDIMENSION>(height);
    job.Info.input_components = job.Components;
    job.Info.in_color_space = job.Components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&job.Info);
    jpeg_set_quality(&job.Info, quality, TRUE);
    jpeg_start_compress(&job.Info, TRUE);
    const unsigned char* rows = job.Grey != nullptr ? job.Grey : rgb;
    size_t rowBytes = static_cast<size_t>(width) * job.Components;
    while (job.Info.next_scanline < job.Info.image_height) {
        // libjpeg takes rows as non-const but only reads them.
        JSAMPROW row = const_cast<JSAMPROW>(rows + job.Info.next_scanline * rowBytes);
        jpeg_write_scanlines(&job.Info, &row, 1);
    }
    jpeg_finish_compress(&job.Info);
    bool closed = fclose(job.File) == 0;
    jpeg_destroy_compress(&job.Info);
    free(job.Grey);
    if (!closed) {
        remove(path);
        return 0;
    }
    return 1;
}
