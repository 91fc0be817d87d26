#include "platform/dbus/LibnotifyPoster.h"

#include <dlfcn.h>
#include <libnotify/notify.h>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

// libnotify (and GLib beneath it), loaded when the first notification is posted rather than
// with the program: a start shows none, and the library with GLib, GIO and the picture loader
// is a good part of what a start would load. The functions called, by their own names.
struct Notify {
  gboolean (*init)(const char*);
  void (*uninit)();
  NotifyNotification* (*notification_new)(const char*, const char*, const char*);
  void (*set_app_name)(NotifyNotification*, const char*);
  void (*add_action)(NotifyNotification*, const char*, const char*, NotifyActionCallback, gpointer, GFreeFunc);
  gboolean (*show)(NotifyNotification*, GError**);
  gboolean (*close)(NotifyNotification*, GError**);
  void (*error_free)(GError*);
  void (*object_unref)(gpointer);
  gulong (*signal_connect_data)(gpointer, const gchar*, GCallback, gpointer, GClosureNotify, GConnectFlags);
  guint (*signal_handlers_disconnect_matched)(gpointer, GSignalMatchType, guint, GQuark, GClosure*, gpointer, gpointer);
  gboolean (*main_context_iteration)(GMainContext*, gboolean);
};

template <typename F>
bool Find(void* handle, const char* name, F* out) {
  *out = reinterpret_cast<F>(dlsym(handle, name));
  return *out != nullptr;
}

// Null when the library is not there (the notification then says so).
const Notify* Library() {
  static const Notify* lib = []() -> const Notify* {
    void* h = dlopen("libnotify.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!h) return nullptr;
    static Notify n{};
    // GLib's functions are found through libnotify's own dependencies.
    bool ok = Find(h, "notify_init", &n.init) && Find(h, "notify_uninit", &n.uninit) &&
              Find(h, "notify_notification_new", &n.notification_new) &&
              Find(h, "notify_notification_set_app_name", &n.set_app_name) &&
              Find(h, "notify_notification_add_action", &n.add_action) &&
              Find(h, "notify_notification_show", &n.show) && Find(h, "notify_notification_close", &n.close) &&
              Find(h, "g_error_free", &n.error_free) && Find(h, "g_object_unref", &n.object_unref) &&
              Find(h, "g_signal_connect_data", &n.signal_connect_data) &&
              Find(h, "g_signal_handlers_disconnect_matched", &n.signal_handlers_disconnect_matched) &&
              Find(h, "g_main_context_iteration", &n.main_context_iteration);
    return ok ? &n : nullptr;  // the library stays loaded for the rest of the process
  }();
  return lib;
}

}  // namespace

struct LibnotifyPoster::Impl {
  LibnotifyPoster* owner = nullptr;
  std::string appName;
  std::string icon;
  bool inited = false;
  std::vector<NotifyNotification*> shown;
  std::vector<NotificationRequest> clicks;
};

namespace {

struct ActionData {
  LibnotifyPoster::Impl* impl;
  NotificationRequest request;
};

void OnDefaultAction(NotifyNotification*, char*, gpointer user) {
  auto* data = static_cast<ActionData*>(user);
  data->impl->clicks.push_back(data->request);
}

void FreeActionData(gpointer user) { delete static_cast<ActionData*>(user); }

void OnClosed(NotifyNotification* n, gpointer user) {
  auto* impl = static_cast<LibnotifyPoster::Impl*>(user);
  auto it = std::find(impl->shown.begin(), impl->shown.end(), n);
  if (it != impl->shown.end()) {
    impl->shown.erase(it);
    Library()->object_unref(n);
  }
}

}  // namespace

LibnotifyPoster::LibnotifyPoster(std::string appName, std::string iconName) : impl_(std::make_unique<Impl>()) {
  impl_->owner = this;
  impl_->appName = std::move(appName);
  impl_->icon = std::move(iconName);
}

LibnotifyPoster::~LibnotifyPoster() {
  CloseAll();
  if (impl_->inited) Library()->uninit();
}

bool LibnotifyPoster::Post(const NotificationRequest& request, std::string* why) {
  const Notify* lib = Library();
  if (!lib) {
    *why = "libnotify is not installed";
    return false;
  }
  if (!impl_->inited) {
    impl_->inited = lib->init(impl_->appName.c_str());
    if (!impl_->inited) {
      *why = "libnotify could not start";
      return false;
    }
  }
  NotifyNotification* n = lib->notification_new(request.title.c_str(), request.body.c_str(),
                                                impl_->icon.empty() ? nullptr : impl_->icon.c_str());
  lib->set_app_name(n, impl_->appName.c_str());
  lib->add_action(n, "default", "Open", NOTIFY_ACTION_CALLBACK(OnDefaultAction), new ActionData{impl_.get(), request},
                  FreeActionData);
  lib->signal_connect_data(n, "closed", G_CALLBACK(OnClosed), impl_.get(), nullptr, static_cast<GConnectFlags>(0));
  GError* error = nullptr;
  if (!lib->show(n, &error)) {
    *why = error && error->message ? error->message : "the notification server did not answer";
    if (error) lib->error_free(error);
    lib->object_unref(n);
    return false;
  }
  impl_->shown.push_back(n);
  return true;
}

void LibnotifyPoster::CloseAll() {
  auto shown = std::move(impl_->shown);
  impl_->shown.clear();
  for (auto* n : shown) {  // only posted ones: the library is loaded
    const Notify* lib = Library();
    lib->signal_handlers_disconnect_matched(n, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, impl_.get());
    lib->close(n, nullptr);
    lib->object_unref(n);
  }
  impl_->clicks.clear();
}

void LibnotifyPoster::Pump() {
  if (!impl_->inited) return;
  // The bus's signals (a click, a close) are dispatched by GLib's default main context.
  for (int i = 0; i < 64 && Library()->main_context_iteration(nullptr, FALSE); ++i) {}
  auto clicks = std::move(impl_->clicks);
  impl_->clicks.clear();
  for (auto& c : clicks)
    if (onClicked) onClicked(c);
}

}  // namespace platform
