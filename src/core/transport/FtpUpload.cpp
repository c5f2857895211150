#include "core/transport/FtpUpload.h"

#include <curl/curl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <set>

#include "core/model/ModelCodes.h"
#include "core/text/TextCut.h"
#include "core/transport/WaitLimits.h"

namespace qndv {

UploadProgress::~UploadProgress() = default;

namespace {

// Progress counts steps of this many bytes; the bytes themselves travel in blocks of
// kBlockSize, which keeps the copy as cheap as libcurl's own tool.
constexpr std::uint32_t kStepSize = 4096;
constexpr long kBlockSize = 1024 * 1024;
constexpr std::size_t kDetailLimit = 1023;
// A printer that takes less than a byte a second, or leaves a command unanswered, for
// this long has stopped taking the job: end with an error instead of waiting for ever.
constexpr long kStallSeconds = 30;

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using MultiHandle = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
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
  std::uint64_t bytesRead = 0;
  std::uint64_t stepsReported = 0;
  bool started = false;
  bool cancelled = false;
  bool readFailed = false;
  bool printerAnswered = false;
  std::set<curl_socket_t> sockets;  ///< the open sockets of this transfer
};

void StartOnce(Transfer& t) {
  if (t.started) return;
  t.started = true;
  t.progress.Start(t.size, kStepSize);
}

/// Hands libcurl the next block of the job file. 0 only at the end of the file; a read
/// error aborts. On Cancel the transfer pauses, and the upload breaks it off.
std::size_t ReadBlock(char* buffer, std::size_t size, std::size_t count, void* data) {
  Transfer& t = *static_cast<Transfer*>(data);
  StartOnce(t);
  if (t.cancelled || t.progress.IsCancelled()) {
    t.cancelled = true;
    return CURL_READFUNC_PAUSE;
  }
  const std::size_t got = std::fread(buffer, 1, size * count, t.file);
  if (got == 0 && std::ferror(t.file)) {
    t.readFailed = true;
    return CURL_READFUNC_ABORT;
  }
  t.bytesRead += got;
  const std::uint64_t steps = (t.bytesRead + kStepSize - 1) / kStepSize;
  if (steps > t.stepsReported) {
    t.progress.Advance(steps - t.stepsReported);
    t.stepsReported = steps;
  }
  return got;
}

/// libcurl passes every reply line of the control connection here.
std::size_t NoteReply(char*, std::size_t size, std::size_t count, void* data) {
  static_cast<Transfer*>(data)->printerAnswered = true;
  return size * count;
}

int KeepSocket(void* data, curl_socket_t fd, curlsocktype) {
  static_cast<Transfer*>(data)->sockets.insert(fd);
  return CURL_SOCKOPT_OK;
}

int CloseSocket(void* data, curl_socket_t fd) {
  static_cast<Transfer*>(data)->sockets.erase(fd);
  return ::close(fd);
}

/// Makes every open socket of the transfer end with a reset instead of an orderly close:
/// an FTP data connection that closes in order tells the printer the file is complete.
void BreakOff(const Transfer& t) {
  const linger reset{1, 0};
  for (curl_socket_t fd : t.sockets) ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
}

/// libcurl 7.88 complains that inet_ntop failed whenever it listens for the printer's
/// data connection in active mode, harmlessly, and its error buffer keeps the first
/// complaint: any later failure would be explained by that one.
bool IsListenNoise(const std::string& detail) {
  return detail.rfind("sa_addr inet_ntop() failed", 0) == 0;
}

/// libcurl's own text for the failure, as one line.
std::string DetailLine(CURLcode code, const std::string& detail) {
  std::string line =
      !detail.empty() && !IsListenNoise(detail) ? detail : std::string(curl_easy_strerror(code));
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return CutToBytes(line, kDetailLimit);
}

/// The kind of failure that a result code of libcurl stands for.
UploadStatus StatusOf(CURLcode code, const Transfer& t) {
  switch (code) {
    case CURLE_OK:
      return UploadStatus::kSent;
    case CURLE_LOGIN_DENIED:
      return UploadStatus::kLoginRefused;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
      return UploadStatus::kUnreachable;
    case CURLE_OPERATION_TIMEDOUT:
      // A printer that never said a word could not be reached, as one that refused.
      return t.printerAnswered ? UploadStatus::kTransferBroken : UploadStatus::kUnreachable;
    case CURLE_REMOTE_ACCESS_DENIED:  // CWD refused: no queue folder of that name
      return UploadStatus::kQueueFolderMissing;
    case CURLE_UPLOAD_FAILED:  // STOR refused
      return UploadStatus::kRemoteNameRefused;
    case CURLE_READ_ERROR:
      return UploadStatus::kLocalFileUnreadable;
    default:
      return UploadStatus::kTransferBroken;
  }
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
  curl_easy_setopt(curl, CURLOPT_UPLOAD_BUFFERSIZE, kBlockSize);
  curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
  curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(t.size));
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadBlock);
  curl_easy_setopt(curl, CURLOPT_READDATA, &t);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, NoteReply);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(curl, CURLOPT_SOCKOPTFUNCTION, KeepSocket);
  curl_easy_setopt(curl, CURLOPT_SOCKOPTDATA, &t);
  curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, CloseSocket);
  curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, &t);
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

/// Runs the transfer, asking for Cancel between short waits. CURLE_OK, libcurl's
/// failure, or CURLE_ABORTED_BY_CALLBACK with `t.cancelled` set once the transfer was
/// broken off.
CURLcode Perform(CURL* curl, Transfer& t) {
  MultiHandle multi(curl_multi_init(), &curl_multi_cleanup);
  if (!multi || curl_multi_add_handle(multi.get(), curl) != CURLM_OK) return CURLE_FAILED_INIT;
  CURLcode code = CURLE_OK;
  for (;;) {
    int running = 0;
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
      code = CURLE_FAILED_INIT;
      break;
    }
    if (running == 0) {
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
        if (message->msg == CURLMSG_DONE) code = message->data.result;
      }
      break;
    }
    if (t.cancelled || t.progress.IsCancelled()) {
      t.cancelled = true;
      BreakOff(t);
      code = CURLE_ABORTED_BY_CALLBACK;
      break;
    }
    curl_multi_poll(multi.get(), nullptr, 0, WaitLimits::kSliceMs, nullptr);
  }
  curl_multi_remove_handle(multi.get(), curl);
  return code;
}

}  // namespace

UploadResult UploadJobFile(const UploadRequest& request, UploadProgress& progress) {
  UploadResult result;
  std::string urlHost;
  if (!UrlHost(request.host, urlHost)) {
    result.status = UploadStatus::kInvalidHost;
    return result;
  }
  if (HasControlByte(request.userName) || HasControlByte(request.password)) {
    result.status = UploadStatus::kInvalidLogin;
    return result;
  }
  FileHandle file(std::fopen(request.localFile.c_str(), "rb"), &std::fclose);
  struct stat st {};
  if (!file || ::fstat(::fileno(file.get()), &st) != 0 || !S_ISREG(st.st_mode)) {
    result.status = UploadStatus::kLocalFileUnreadable;
    return result;
  }
  result.bytesTotal = static_cast<std::uint64_t>(st.st_size);
  InitCurlOnce();
  // Declared before the handle: libcurl still reports the farewell reply and closes its
  // sockets while it cleans up.
  Transfer t(file.get(), progress, result.bytesTotal);
  char detail[CURL_ERROR_SIZE] = "";
  CurlHandle curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    result.status = UploadStatus::kTransferBroken;
    result.detail = curl_easy_strerror(CURLE_FAILED_INIT);
    return result;
  }
  const std::string url = UploadUrl(curl.get(), urlHost, request);
  SetOptions(curl.get(), url, request, t, detail);

  const CURLcode code = Perform(curl.get(), t);
  curl_off_t sent = 0;
  if (curl_easy_getinfo(curl.get(), CURLINFO_SIZE_UPLOAD_T, &sent) == CURLE_OK && sent > 0) {
    result.bytesSent = static_cast<std::uint64_t>(sent);
  }
  if (t.cancelled && code == CURLE_ABORTED_BY_CALLBACK) {
    result.status = UploadStatus::kCancelled;
    return result;
  }
  if (t.readFailed) {
    result.status = UploadStatus::kLocalFileUnreadable;
    return result;
  }
  result.status = StatusOf(code, t);
  if (code != CURLE_OK) {
    result.detail = DetailLine(code, detail);
    return result;
  }
  StartOnce(t);  // an empty file never asks for a block
  progress.Complete();
  return result;
}

}  // namespace qndv
