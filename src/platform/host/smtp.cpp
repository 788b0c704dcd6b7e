/*
 * Builds a mail of a text and a picture and sends it with libcurl. SendBySmtp first prepares the
 * address, recipients, headers and parts, then hands them to a session as options; the network is
 * used only by the final curl_easy_perform. Check turns a failed step into a MailError with a
 * readable sentence. The curl objects are held by smart pointers, so they are freed when such an
 * error is thrown midway.
 */
#include "platform/host/smtp.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "platform/core/clock.h"

namespace gridwright {
namespace {

// The release function is part of the type, so the deleter holds no data.
template <auto release>
struct Releaser {
  void operator()(auto* owned) const { release(owned); }
};
using Session = std::unique_ptr<CURL, Releaser<curl_easy_cleanup>>;
using Url = std::unique_ptr<CURLU, Releaser<curl_url_cleanup>>;
using Lines = std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>>;
using Parts = std::unique_ptr<curl_mime, Releaser<curl_mime_free>>;

std::string Explain(CURLcode failure) {
  switch (failure) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
      return "The mail server cannot be reached.";
    case CURLE_OPERATION_TIMEDOUT:
      return "The mail server did not answer in time.";
    case CURLE_USE_SSL_FAILED:
      return "The mail server offers no encryption.";
    case CURLE_PEER_FAILED_VERIFICATION:
      return "The mail server's certificate is not trusted.";
    case CURLE_LOGIN_DENIED:
      return "The mail server refused the login.";
    default:
      // Failures without a sentence of their own get libcurl's text, which lacks the full stop.
      return fmt::format("{}.", curl_easy_strerror(failure));
  }
}

void Check(CURLcode result) {
  if (result != CURLE_OK) throw MailError(Explain(result));
}

Url UrlOf(const MailSettings& settings) {
  Url url(curl_url());
  const auto set = [&url](CURLUPart part, const std::string& text) {
    if (curl_url_set(url.get(), part, text.c_str(), 0) != CURLUE_OK) {
      throw MailError("The mail server's name is not valid.");
    }
  };
  set(CURLUPART_SCHEME, "smtp");
  set(CURLUPART_HOST, settings.server);
  set(CURLUPART_PORT, std::to_string(settings.port));
  return url;
}

// A line break would let its text add headers or commands of its own.
std::string OneLine(std::string text) {
  // Taking the byte as unsigned keeps UTF-8 intact: bytes from 128 up would be negative in a
  // signed char and turn into spaces. A carriage return and line feed become two spaces.
  std::ranges::replace_if(text, [](unsigned char byte) { return byte < ' '; }, ' ');
  return text;
}

Lines LinesOf(std::initializer_list<std::string> texts) {
  curl_slist* list = nullptr;
  // The list copies each text, so the temporary from OneLine may go at once.
  for (const std::string& text : texts) list = curl_slist_append(list, OneLine(text).c_str());
  return Lines(list);
}

// The part belongs to `parts`, so the returned pointer must not be freed or outlive it. The bytes
// are copied with an explicit size, which lets a picture contain zero bytes, and base64 carries
// them as plain text.
curl_mimepart* AddPart(const Parts& parts, std::string_view bytes, const char* type) {
  curl_mimepart* const part = curl_mime_addpart(parts.get());
  Check(curl_mime_data(part, bytes.data(), bytes.size()));
  Check(curl_mime_type(part, type));
  Check(curl_mime_encoder(part, "base64"));
  return part;
}

}  // namespace

void SendBySmtp(const MailSettings& settings, const MailMessage& message) {
  const Url url = UrlOf(settings);
  const Lines recipients = LinesOf({settings.recipient});
  const Lines headers =
      LinesOf({"Date: " + LocalTimeText("%a, %d %b %Y %H:%M:%S %z"), "From: " + settings.account,
               "To: " + settings.recipient, "Subject: " + message.subject});

  // The session keeps pointers to the address and the lists, not copies. They are declared before
  // it and so are destroyed after it.
  const Session session(curl_easy_init());
  // This always throws, since the code passed is not CURLE_OK; the lines below can count on a
  // session.
  if (!session) Check(CURLE_FAILED_INIT);
  const Parts parts(curl_mime_init(session.get()));
  AddPart(parts, message.body, "text/plain; charset=utf-8");
  Check(curl_mime_filename(AddPart(parts, message.picture, "image/png"),
                           OneLine(message.pictureName).c_str()));

  // curl_easy_setopt is variadic and converts nothing, so each value must already have the type
  // its option expects: long for numbers, a char pointer for text. Text is copied, which is why a
  // temporary from OneLine will do.
  const auto set = [&session](CURLoption option, auto value) {
    Check(curl_easy_setopt(session.get(), option, value));
  };
  set(CURLOPT_CURLU, url.get());
  set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  // Left unset, libcurl keeps its default certificate authorities; a file given here is used in
  // place of its default one.
  if (!settings.trustedCertificates.empty()) {
    set(CURLOPT_CAINFO, settings.trustedCertificates.c_str());
  }
  set(CURLOPT_USERNAME, settings.account.c_str());
  set(CURLOPT_PASSWORD, settings.password.c_str());
  set(CURLOPT_MAIL_FROM, OneLine(settings.account).c_str());
  set(CURLOPT_MAIL_RCPT, recipients.get());
  set(CURLOPT_HTTPHEADER, headers.get());
  set(CURLOPT_MIMEPOST, parts.get());
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeout.count()));
#if CURL_AT_LEAST_VERSION(7, 87, 0)
  // Otherwise a name look-up that hangs is waited for, whatever the timeout.
  set(CURLOPT_QUICK_EXIT, 1L);
#endif
  Check(curl_easy_perform(session.get()));
}

}  // namespace gridwright
