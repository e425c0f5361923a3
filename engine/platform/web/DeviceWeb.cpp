// The browser's answers to the device services: the browser's own idea of being online, a new
// tab (or the mail program) for a link, and the browser's description of itself.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "engine/platform/DeviceSystem.h"

namespace {

EM_JS(int, pofito_online, (), { return (typeof navigator === 'undefined' || navigator.onLine) ? 1 : 0; });

EM_JS(void, pofito_open_url, (const char* url), {
    var address = UTF8ToString(url);
    if (address.indexOf('mailto:') === 0) window.location.href = address;
    else window.open(address, '_blank', 'noopener');
});

// A string the page gives back, copied into our memory (the caller frees it).
EM_JS(char*, pofito_user_agent, (), {
    var text = (typeof navigator !== 'undefined' && navigator.userAgent) ? navigator.userAgent : 'browser';
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

std::string userAgent() {
    char* p = pofito_user_agent();
    std::string s = p ? p : "";
    std::free(p);
    return s;
}

}  // namespace

namespace engine::platform {

bool systemNetworkUp() { return pofito_online() != 0; }
void systemOpenUrl(const std::string& url) { pofito_open_url(url.c_str()); }
std::string systemDeviceModel() { return "Web browser"; }
std::string systemOsName() { return userAgent(); }

}  // namespace engine::platform
