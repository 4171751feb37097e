/*
 * Routes typed text to the one focused sink, dropping it when there is none, and keeps the
 * installed device running only while a sink has the focus. Neither pointer is owned, so a sink
 * must be blurred before it is deleted.
 */
#include "engine/text_input.h"

namespace eng::text_input {
namespace {

TextInputDevice* g_device = nullptr;
TextSink* g_focus = nullptr;

}  // namespace

void InstallDevice(TextInputDevice* device) {
    if (g_device && g_focus) g_device->Stop();
    g_device = device;
    if (g_device) {
        if (g_focus) g_device->Start();
        else g_device->Stop();
    }
}

void Focus(TextSink* sink) {
    const bool was = g_focus != nullptr;
    g_focus = sink;
    if (!g_device) return;
    // Moving the focus straight between two fields neither stops nor restarts the device.
    if (sink && !was) g_device->Start();
    if (!sink && was) g_device->Stop();
}

void Blur(TextSink* sink) {
    if (sink && g_focus == sink) Focus(nullptr);
}

TextSink* Focused() { return g_focus; }

void Typed(const std::string& utf8) {
    if (g_focus) g_focus->Insert(utf8);
}
void Composing(const std::string& utf8) {
    if (g_focus) g_focus->Compose(utf8);
}
void Backspace() {
    if (g_focus) g_focus->Erase();
}
void Enter() {
    if (g_focus) g_focus->Confirm();
}

}  // namespace eng::text_input
