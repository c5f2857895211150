#pragma once

#include <functional>
#include <string>

namespace qndv::platform {

/// Hands `url` to the desktop's default handler (`xdg-open URL`, started without a shell)
/// and returns as soon as the handler has started: the browser is the user's, not ours.
/// False when the handler cannot be started, or for an empty `url` or one that begins
/// with '-' (the handler would take it for an option).
bool OpenUrl(const std::string& url);

/// What OpenUrl does instead of starting the handler: tests open no browser.
using UrlOpener = std::function<bool(const std::string& url)>;
/// Replaces the handler; an empty function restores it.
void SetUrlOpenerForTesting(UrlOpener opener);

}  // namespace qndv::platform
