#include "CompoundFile.h"

#include <fcntl.h>
#include <gsf/gsf.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "FileIdentity.h"
#include "FileSystem.h"

ECompoundFileError::~ECompoundFileError() = default;

namespace {

struct TGObjectUnref {
  void operator()(void* p) const {
    if (p) g_object_unref(p);
  }
};
template <class T>
using TGPtr = std::unique_ptr<T, TGObjectUnref>;

// Owns a GError and gives its text.
struct TGError {
  GError* E = nullptr;
  ~TGError() {
    if (E) g_error_free(E);
  }
  std::string Text() const { return E && E->message ? E->message : "unknown error"; }
};

[[noreturn]] void Fail(const std::string& Path, const std::string& What) {
  throw ECompoundFileError(Format("Compound file \"%s\": %s", Path, What));
}

// The stream of the last write that kept its bytes, and the file that write made.
struct TKeptStream {
  bool Valid = false;
  TFileIdentity File;
  std::string Name;
  std::string Data;
};

TKeptStream& Kept() {
  static TKeptStream kept;
  return kept;
}

}  // namespace

void WriteCompoundFile(const std::string& Path, const std::string& StreamName, std::string Data,
                       bool KeepBytes) {
  TKeptStream& kept = Kept();
  kept.Valid = false;
  kept.Data.clear();
  kept.Data.shrink_to_fit();
  // The container is laid out in memory and the file written in one go: libgsf's own
  // file sink adds a temporary file, its permissions, a sync and a rename to every
  // write, which for a small workbook cost more than the workbook.
  TGPtr<GsfOutput> sink(gsf_output_memory_new());
  if (!sink) Fail(Path, "cannot be created: out of memory");
  TGPtr<GsfOutfile> ole(gsf_outfile_msole_new(sink.get()));
  if (!ole) Fail(Path, "cannot start the container");
  TGPtr<GsfOutput> child(gsf_outfile_new_child(ole.get(), StreamName.c_str(), FALSE));
  if (!child) Fail(Path, "cannot add stream " + StreamName);
  bool ok = true;
  constexpr size_t kChunk = 1 << 20;
  for (size_t pos = 0; ok && pos < Data.size(); pos += kChunk) {
    size_t n = std::min(kChunk, Data.size() - pos);
    ok = gsf_output_write(child.get(), n, reinterpret_cast<const guint8*>(Data.data() + pos));
  }
  ok = gsf_output_close(child.get()) && ok;
  ok = gsf_output_close(GSF_OUTPUT(ole.get())) && ok;
  if (!gsf_output_is_closed(sink.get())) ok = gsf_output_close(sink.get()) && ok;
  if (!ok) {
    const GError* e = gsf_output_error(sink.get());
    Fail(Path, std::string("cannot be written: ") + (e && e->message ? e->message : "write error"));
  }
  const auto* bytes =
      reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get())));
  const size_t size = size_t(gsf_output_size(sink.get()));
  // Written over the old bytes and then cut to size, through the file-system seam: a file
  // emptied first, or replaced by a rename, is flushed to disk when it closes (ext4
  // guards both that way), which is a sync per workbook. The workbook is scratch, made
  // anew before every read, so a write cut short loses nothing.
  if (const std::string why = OverwriteWholeFile(Path, bytes, size); !why.empty())
    Fail(Path, "cannot be written: " + why);
  if (KeepBytes && TFileIdentity::Of(Path, kept.File)) {
    kept.Name = StreamName;
    kept.Data = std::move(Data);
    kept.Valid = true;
  }
}

std::string ReadCompoundStream(const std::string& Path, const std::vector<std::string>& Names) {
  if (TKeptStream& kept = Kept(); kept.Valid) {
    TFileIdentity now;
    if (TFileIdentity::Of(Path, now) && now == kept.File)
      for (const std::string& want : Names)
        if (strcasecmp(kept.Name.c_str(), want.c_str()) == 0) {
          kept.Valid = false;
          return std::move(kept.Data);
        }
  }
  TGError err;
  TGPtr<GsfInput> source(gsf_input_stdio_new(Path.c_str(), &err.E));
  if (!source) Fail(Path, "cannot be opened: " + err.Text());
  TGError err2;
  TGPtr<GsfInfile> ole(gsf_infile_msole_new(source.get(), &err2.E));
  if (!ole) Fail(Path, "is not an OLE2 compound file: " + err2.Text());
  int count = gsf_infile_num_children(ole.get());
  TGPtr<GsfInput> stream;
  for (const std::string& want : Names) {
    for (int i = 0; i < count && !stream; ++i) {
      const char* name = gsf_infile_name_by_index(ole.get(), i);
      if (name && strcasecmp(name, want.c_str()) == 0) stream.reset(gsf_infile_child_by_index(ole.get(), i));
    }
    if (stream) break;
  }
  if (!stream) {
    std::string list;
    for (const std::string& n : Names) list += (list.empty() ? "" : ", ") + n;
    Fail(Path, "holds no stream " + list);
  }
  gsf_off_t size = gsf_input_size(stream.get());
  if (size < 0) Fail(Path, "stream size unknown");
  std::string data(static_cast<size_t>(size), '\0');
  constexpr gsf_off_t kChunk = 1 << 20;
  for (gsf_off_t pos = 0; pos < size; pos += kChunk) {
    gsf_off_t n = std::min(kChunk, size - pos);
    if (!gsf_input_read(stream.get(), static_cast<size_t>(n), reinterpret_cast<guint8*>(data.data() + pos)))
      Fail(Path, "stream is truncated");
  }
  return data;
}
