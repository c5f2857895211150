#include "core/transport/FtpUpload.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>

#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/model/ModelCodes.h"
#include "core/text/TextCut.h"

namespace qndv {

UploadProgress::~UploadProgress() = default;

namespace {

constexpr std::size_t kBlockSize = 4096;
constexpr std::size_t kErrorTextLimit = 1023;
// A printer that takes less than a byte a second, or leaves a command unanswered, for
// this long has stopped taking the job: end with an error instead of waiting for ever.
constexpr long kStallSeconds = 30;

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using FileHandle = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsAsciiAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/// The host as a URL writes it: an IPv6 literal in brackets, its zone index escaped.
/// False for anything that is neither a host name nor an address, so that no text the
/// user typed can change the rest of the URL.
bool UrlHost(std::string host, std::string& urlHost) {
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  const bool ipv6 = host.find(':') != std::string::npos;
  const bool valid = !host.empty() && std::all_of(host.begin(), host.end(), [&](char c) {
    return IsAsciiAlnum(c) || c == '.' || c == '-' || c == '_' || (ipv6 && (c == ':' || c == '%'));
  });
  if (!valid) return false;
  if (!ipv6) {
    urlHost = host;
    return true;
  }
  const std::size_t zone = host.find('%');
  urlHost = "[" + host.substr(0, zone);
  if (zone != std::string::npos) urlHost += "%25" + host.substr(zone + 1);
  urlHost += "]";
  return true;
}

bool HasControlByte(const std::string& text) {
  return std::any_of(text.begin(), text.end(),
                     [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

std::string Escaped(CURL* curl, const std::string& part) {
  std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(curl, part.data(), static_cast<int>(part.size())), &curl_free);
  return escaped ? escaped.get() : "";
}

std::string UploadUrl(CURL* curl, const std::string& urlHost, const UploadRequest& request) {
  std::string url = "ftp://" + urlHost + ":" + std::to_string(request.port) + "/";
  if (!request.remoteDirectory.empty()) url += Escaped(curl, request.remoteDirectory) + "/";
  return url + Escaped(curl, request.remoteFile);
}

/// What libcurl's callbacks share with the upload.
struct Transfer {
  Transfer(std::FILE* f, UploadProgress& p, std::uint64_t s) : file(f), progress(p), size(s) {}

  std::FILE* file;
  UploadProgress& progress;
  std::uint64_t size;
  bool started = false;
  bool cancelled = false;
  bool readFailed = false;
  std::string lastReply;  ///< the printer's last reply line
  bool printerAnswered = false;
};

void StartOnce(Transfer& t) {
  if (t.started) return;
  t.started = true;
  t.progress.Start(t.size, kBlockSize);
}

/// Hands libcurl the next block of the job file. 0 only at the end of the file; Cancel
/// and read errors abort, and the upload tells them apart by the flags.
std::size_t ReadBlock(char* buffer, std::size_t size, std::size_t count, void* data) {
  Transfer& t = *static_cast<Transfer*>(data);
  StartOnce(t);
  if (t.progress.IsCancelled()) {
    t.cancelled = true;
    return CURL_READFUNC_ABORT;
  }
  // libcurl's upload buffer is never below 16 KB, so a whole block always fits.
  const std::size_t got = std::fread(buffer, 1, std::min(size * count, kBlockSize), t.file);
  if (got == 0 && std::ferror(t.file)) {
    t.readFailed = true;
    return CURL_READFUNC_ABORT;
  }
  if (got > 0) t.progress.Step();
  return got;
}

/// Lets Cancel end the upload while the printer is slow to connect, answer or take data.
int WatchCancel(void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  Transfer& t = *static_cast<Transfer*>(data);
  if (!t.progress.IsCancelled()) return 0;
  t.cancelled = true;
  return 1;
}

/// libcurl passes every reply line of the control connection here.
std::size_t KeepReply(char* text, std::size_t size, std::size_t count, void* data) {
  Transfer& t = *static_cast<Transfer*>(data);
  t.printerAnswered = true;
  t.lastReply.assign(text, size * count);
  while (!t.lastReply.empty() && (t.lastReply.back() == '\n' || t.lastReply.back() == '\r')) {
    t.lastReply.pop_back();
  }
  return size * count;
}

std::string CutErrorText(const std::string& text) {
  std::string cut = CutToBytes(text, kErrorTextLimit);
  while (!cut.empty() && (cut.back() == '\n' || cut.back() == '\r')) cut.pop_back();
  return cut;
}

/// libcurl 7.88 complains that inet_ntop failed whenever it listens for the printer's
/// data connection in active mode, harmlessly, and its error buffer keeps the first
/// complaint: any later failure would be explained by that one.
bool IsListenNoise(const std::string& detail) {
  return detail.rfind("sa_addr inet_ntop() failed", 0) == 0;
}

/// libcurl's text for the failure, its details and the printer's error reply, a line
/// each. The first line is what the send driver matches: a printer that never said a
/// word before the time ran out could not be reached, as one that refused the
/// connection, so both carry libcurl's text for the latter.
std::string FailureText(CURLcode code, const std::string& detail, const Transfer& t) {
  if (code == CURLE_OPERATION_TIMEDOUT && !t.printerAnswered) code = CURLE_COULDNT_CONNECT;
  std::string text = curl_easy_strerror(code);
  if (!detail.empty() && detail != text && !IsListenNoise(detail)) text += "\n" + detail;
  if (!t.lastReply.empty() && (t.lastReply[0] == '4' || t.lastReply[0] == '5')) {
    text += "\n" + t.lastReply;
  }
  return CutErrorText(text);
}

void SetOptions(CURL* curl, const std::string& url, const UploadRequest& request, Transfer& t,
                char* detail) {
  const long connectMs = static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(request.connectTimeout).count());
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(curl, CURLOPT_USERNAME, request.userName.c_str());
  curl_easy_setopt(curl, CURLOPT_PASSWORD, request.password.c_str());
  // Printers sit on the local network: a proxy would only get in the way of the data
  // connection's mode.
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
  curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(t.size));
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadBlock);
  curl_easy_setopt(curl, CURLOPT_READDATA, &t);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, KeepReply);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, WatchCancel);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
  // Only the Alder wants passive mode; the others connect back to us (EPRT/PORT) at the
  // address of the control connection.
  curl_easy_setopt(curl, CURLOPT_FTPPORT, IsAlder(request.modelCode) ? nullptr : "-");
  // A missing queue folder is the user's to fix, not ours to create.
  curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS,
                   static_cast<long>(CURLFTP_CREATE_DIR_NONE));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
  curl_easy_setopt(curl, CURLOPT_ACCEPTTIMEOUT_MS, connectMs);
  curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, kStallSeconds);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  // We run on a worker thread: no alarm signals for name resolution.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
}

}  // namespace

bool UploadJobFile(const UploadRequest& request, UploadProgress& progress, std::string& errorText) {
  errorText.clear();
  std::string urlHost;
  if (!UrlHost(request.host, urlHost)) {
    errorText = CutErrorText(Resources().Format(res::kUploadHostInvalid, {request.host}));
    return false;
  }
  if (HasControlByte(request.userName) || HasControlByte(request.password)) {
    errorText = CutErrorText(Resources().Get(res::kUploadLoginInvalid));
    return false;
  }
  FileHandle file(std::fopen(request.localFile.c_str(), "rb"), &std::fclose);
  struct stat st {};
  if (!file || ::fstat(::fileno(file.get()), &st) != 0 || !S_ISREG(st.st_mode)) {
    errorText = CutErrorText(Resources().Format(res::kUploadFileUnreadable, {request.localFile}));
    return false;
  }
  InitCurlOnce();
  // Declared before the handle: libcurl still reports the farewell reply while it
  // cleans up.
  Transfer t(file.get(), progress, static_cast<std::uint64_t>(st.st_size));
  char detail[CURL_ERROR_SIZE] = "";
  CurlHandle curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    errorText = curl_easy_strerror(CURLE_FAILED_INIT);
    return false;
  }
  const std::string url = UploadUrl(curl.get(), urlHost, request);
  SetOptions(curl.get(), url, request, t, detail);

  const CURLcode code = curl_easy_perform(curl.get());
  if (t.cancelled && code == CURLE_ABORTED_BY_CALLBACK) return true;
  if (t.readFailed) {
    errorText = CutErrorText(Resources().Format(res::kUploadFileUnreadable, {request.localFile}));
    return false;
  }
  if (code != CURLE_OK) {
    errorText = FailureText(code, detail, t);
    return false;
  }
  StartOnce(t);  // an empty file never asks for a block
  progress.Complete();
  return true;
}

}  // namespace qndv
